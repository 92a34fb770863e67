// The window, the launcher and the sheets in the player's language: which translation the locale
// chooses, and the texts that the logic hands the window as English bytes, translated where the
// catalogue has them.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QCoreApplication;
class QTranslator;

// The languages to look for, best first, from the environment as gettext reads it: LANGUAGE (a
// colon-separated list) before the locale of messages, which LC_ALL, LC_MESSAGES and LANG give in
// that order. A locale of messages that is C or POSIX (or none) means English, LANGUAGE or not.
struct MessageEnvironment {
  QString Language, LcAll, LcMessages, Lang;
};
QStringList WindowLanguages(const MessageEnvironment& environment);
MessageEnvironment ProcessMessageEnvironment();

// The folders of the catalogues: beside the game in the build, share/verbamesh/translations of the
// installation, which holds the game in lib/verbamesh.
QStringList WindowTranslationFolders();
// The same folders as the programs on PATH (the launcher, the word-list tool) find them: beside the
// game in the build, whose app/ is next to their folders; from bin of the installation.
QStringList PathProgramTranslationFolders();

// Loads and installs the catalogue of the first language that has one, from the folders; none
// found leaves the window (or the launcher, or a sheet) in English. Qt's own catalogue of the
// language comes with it. The translator installed (the application owns it; deleting it removes
// both), or nullptr.
QTranslator* InstallWindowTranslation(QCoreApplication& application,
                                      const QStringList& folders = WindowTranslationFolders());

// An English text of the logic (a message or a caption) in the window's language. Numbers in it
// stand for %1, %2, ... of the catalogue's text. Without a translation: untranslated.
QString TranslatedMessage(const std::string& english, const QString& untranslated);
