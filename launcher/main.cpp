// verbamesh: starts the game on one language pair, in the player's own word-list folder of that
// pair.
#include <QCoreApplication>

#include "launcher/Interruption.h"
#include "launcher/Launcher.h"
#include "text/Translation.h"

int main(int argc, char* argv[]) {
  WatchInterruptions();
  QCoreApplication application(argc, argv);
  InstallWindowTranslation(application, PathProgramTranslationFolders());
  return RunLauncher(QCoreApplication::arguments());
}
