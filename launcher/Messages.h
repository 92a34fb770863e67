// The launcher's messages on standard error and the texts it prints, in the player's language.
#pragma once

#include <QCoreApplication>
#include <QString>

// One line on standard error, after the program's name.
void Warn(const QString& text);
// Text on standard output as it stands.
void Print(const QString& text);

// Every text of the launcher is translated in the context "Launcher", as
// QCoreApplication::translate("Launcher", "...") where it is used, so that lupdate finds it.
