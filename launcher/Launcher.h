// The launcher's run: answers --help, --version and --list, or fills the player's folder of the
// pair and starts the game there in the launcher's place.
#pragma once

#include <QStringList>

// The exit status when the game does not start; a started game replaces the launcher.
int RunLauncher(const QStringList& arguments);
