// Choosing the pair, preparing its folder under the word-list folder's lock, and starting the game.
#include "launcher/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "launcher/CommandLine.h"
#include "launcher/FillFolder.h"
#include "launcher/ListsLock.h"
#include "launcher/Messages.h"
#include "launcher/PairNames.h"
#include "launcher/PlayerFolders.h"
#include "launcher/RememberedPair.h"
#include "launcher/Upgrade.h"

#ifndef VERBAMESH_VERSION
#error "the build names the version"
#endif

namespace {

int UsageError(const QString& fault) {
  Warn(fault);
  std::fprintf(
      stderr, "%s\n",
      QCoreApplication::translate("Launcher", "Try 'verbamesh --help'.").toLocal8Bit().constData());
  return 2;
}

// The pair the game starts on: the one asked for, else the one started last while it is a pair.
QString ChoosePair(const Command& command, const QString& last, const PairNames& pairs) {
  // Returned unchecked: RunLauncher refuses a given pair that does not exist, rather than falling
  // back to another.
  if (command.PairGiven) return command.Pair;
  QString first = QString::fromLatin1(FirstPair);
  if (last.isEmpty()) return first;
  if (pairs.IsPair(last)) return last;
  Warn(QCoreApplication::translate("Launcher", "the pair started last, '%1', is gone; starting %2")
           .arg(last, first));
  return first;
}

// Search permission lets the later chdir succeed, read permission lets the folder be listed;
// PrepareFolder passes over a folder lacking either for the shipped one.
bool CanEnter(const QString& folder) {
  return access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0;
}

// Makes and fills the player's folder of an installed pair, or names the shipped one when it
// cannot; mayWrite is false while another launcher holds the lock.
QString PrepareFolder(const QString& shipped, const QString& folder, const QString& pair,
                      bool mayWrite) {
  QString shippedFolder = shipped + u'/' + pair;
  // Another launcher may be halfway through filling the folder, so this one neither makes nor
  // fills it, and takes it only if it is already there and can be entered.
  if (!mayWrite) return QFileInfo(folder).isDir() && CanEnter(folder) ? folder : shippedFolder;
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
    Warn(QCoreApplication::translate(
             "Launcher", "cannot make %1; the game starts on the shipped word lists of %2")
             .arg(folder, pair));
    return shippedFolder;
  }
  if (!CanEnter(folder)) {
    Warn(QCoreApplication::translate(
             "Launcher", "cannot enter %1; the game starts on the shipped word lists of %2")
             .arg(folder, pair));
    return shippedFolder;
  }
  // FillFolder reports no result: it warns of a failed copy itself, and the game starts on the
  // folder with what it holds.
  FillFolder(shippedFolder, folder);
  return folder;
}

// The folder reaches the game solely as its working directory, since the argument list holds just
// the program's path. On success execv does not return, so everything after it handles a failure.
[[noreturn]] void StartGame(const QString& game, const QString& folder) {
  if (chdir(QFile::encodeName(folder).constData()) != 0) {
    Warn(QCoreApplication::translate("Launcher", "cannot enter %1").arg(folder));
    std::exit(2);
  }
  QByteArray path = QFile::encodeName(game);
  char* const arguments[] = {path.data(), nullptr};
  execv(path.constData(), arguments);
  // Saved at once, since translating and printing the message may change errno.
  const int error = errno;
  Warn(QCoreApplication::translate("Launcher", "cannot start %1: %2")
           .arg(game, QString::fromLocal8Bit(std::strerror(error))));
  // The shell's convention: 127 when the program is not found, 126 when it is there but cannot be
  // run.
  std::exit(error == ENOENT ? 127 : 126);
}

}  // namespace

int RunLauncher(const QStringList& arguments) {
  const Command command = ParseCommandLine(arguments);
  // Faults, help and version are answered before the player's folders are looked up, so they work
  // even with HOME unset.
  switch (command.What) {
    case Command::Action::Fault: return UsageError(command.Fault);
    case Command::Action::Help: Print(Usage()); return 0;
    case Command::Action::Version:
      Print(QStringLiteral("verbamesh %1\n").arg(QStringLiteral(VERBAMESH_VERSION)));
      return 0;
    case Command::Action::List:
    case Command::Action::Play: break;
  }

  // The program is prefix/bin/verbamesh, the game prefix/lib/verbamesh/verbamesh (the folders of
  // the installation, which a distribution may choose).
  const QString prefix =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" VERBAMESH_BIN_TO_PREFIX);
  const QString shipped = prefix + QStringLiteral("/" VERBAMESH_INSTALL_DATA);
  const PlayerFolders folders = FindPlayerFolders();
  if (folders.Lists.isEmpty()) {
    Warn(QCoreApplication::translate("Launcher", "HOME is not set, or not an absolute path"));
    return 2;
  }
  const PairNames pairs(shipped, folders.Lists);
  if (command.What == Command::Action::List) {
    Print(pairs.Listing());
    return 0;
  }

  // With no state folder the path stays empty, which switches off both reading the last pair here
  // and remembering the new one below.
  const QString stateFile =
      folders.State.isEmpty() ? QString() : folders.State + QStringLiteral("/language");
  const QString last = stateFile.isEmpty() ? QString() : ReadRememberedPair(stateFile);
  const QString pair = ChoosePair(command, last, pairs);
  if (command.PairGiven && !pairs.IsPair(pair)) {
    Warn(QCoreApplication::translate("Launcher", "there is no language pair '%1'; there are: %2")
             .arg(pair, pairs.Names()));
    return 2;
  }

  // The lock file lies in the word-list folder, which a first start makes.
  if (pairs.IsInstalled(pair)) QDir().mkpath(folders.Lists);
  // May wait about five seconds for another launcher; the upgrade and the filling below both get
  // !lock.Busy() as their leave to write.
  ListsLock lock(folders.Lists);
  if (lock.Busy())
    Warn(QCoreApplication::translate(
             "Launcher", "another start is filling %1; the game starts on the folder as it is")
             .arg(folders.Lists));
  const UpgradeOutcome upgrade = UpgradeFrom10(folders.Lists, !lock.Busy());
  QString folder = folders.Lists + u'/' + pair;
  // For FirstPair, a folder named by the upgrade wins over the pair's usual one, and nothing is
  // filled then. A pair of the player's own takes neither branch: its folder is used as it is.
  if (pair == QLatin1String(FirstPair) && !upgrade.ListsOf10.isEmpty()) {
    folder = upgrade.ListsOf10;
    Warn(QCoreApplication::translate("Launcher",
                                     "the game starts on the word lists of version 1.0 in %1")
             .arg(folder));
  } else if (pairs.IsInstalled(pair)) {
    folder = PrepareFolder(shipped, folder, pair, !lock.Busy());
  }
  // Must be explicit: execv and std::exit both leave without running the destructor of this local,
  // so the lock file would stay behind.
  lock.Release();
  // Done before StartGame, which does not return. An unchanged pair is not written again.
  if (!stateFile.isEmpty() && pair != last) RememberPair(stateFile, pair);
  StartGame(prefix + QStringLiteral("/" VERBAMESH_INSTALL_GAMEDIR "/verbamesh"), folder);
}
