// The move of the lists of version 1.0 into the folder of their pair.
#include "launcher/Upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "launcher/FileSteps.h"
#include "launcher/ListsLock.h"
#include "launcher/Messages.h"
#include "words/WordLoading.h"

namespace {

const QString record = QStringLiteral(".shipped-files");

bool IsRealDir(const QString& path) { return !IsSymLink(path) && QFileInfo(path).isDir(); }

// Whether the top of the word-list folder holds a word list, as a folder made for version 1.0.
bool HasTopLists(const QDir& lists) {
  return !lists.entryList({QStringLiteral("*.dic")}, QDir::AllEntries | QDir::System).isEmpty();
}

QString ReadLink(const QString& path) {
  char target[4096];
  const ssize_t size = readlink(QFile::encodeName(path).constData(), target, sizeof target);
  return size > 0 && size < static_cast<ssize_t>(sizeof target)
             ? QFile::decodeName(QByteArray(target, size))
             : QString();
}

// The target a link gets one folder further down, so that it names the same file: empty when the
// link moves as it is (absolute, or naming a file of the same folder).
QString LinkOneDown(const QString& path) {
  if (!IsSymLink(path)) return {};
  const QString link = ReadLink(path);
  const QString inner = link.startsWith(QStringLiteral("./")) ? link.mid(2) : link;
  if (inner.startsWith(u'/') || !inner.contains(u'/')) return {};
  return QStringLiteral("../") + link;
}

// Moves the entry into the staging folder, where nothing has its name; folders stay. A link made
// anew one folder down is made before the old one goes, so a start that finds both finishes it.
bool StageEntry(const QString& entry, const QString& staging) {
  if (!EntryExists(entry) || QFileInfo(entry).isDir()) return true;
  const QString to = staging + u'/' + QFileInfo(entry).fileName();
  const QString oneDown = LinkOneDown(entry);
  bool moved = false;
  if (!EntryExists(to)) {
    moved = oneDown.isEmpty() ? RenameNew(entry, to)
                              : symlink(QFile::encodeName(oneDown).constData(),
                                        QFile::encodeName(to).constData()) == 0 &&
                                    QFile::remove(entry);
  } else if (!oneDown.isEmpty() && IsSymLink(to) && ReadLink(to) == oneDown) {
    moved = QFile::remove(entry);
  }
  if (!moved)
    Warn(QCoreApplication::translate("Launcher",
                                     "cannot move %1 into %2; the move goes on at the next start")
             .arg(entry, staging));
  return moved;
}

// The folder the game plays while the move is not finished: the staging folder once it holds the
// nouns, else the word-list folder.
QString Unfinished(const QString& lists, const QString& staging) {
  return IsRealDir(staging) && QFileInfo(staging + u'/' + QLatin1String(StartupDictionary)).isFile()
             ? staging
             : lists;
}

}  // namespace

UpgradeOutcome UpgradeFrom10(const QString& lists, bool mayWrite) {
  const QDir dir(lists);
  const QString target = dir.filePath(QString::fromLatin1(FirstPair));
  const QString staging = dir.filePath(QStringLiteral(".%1.upgrade").arg(FirstPair));
  if (EntryExists(target)) {
    if (IsRealDir(staging))
      Warn(QCoreApplication::translate(
               "Launcher", "the word lists of version 1.0 are in %1, as %2 exists already")
               .arg(staging, target));
    return {};
  }
  if (!QFileInfo(dir.filePath(record)).isFile() && !IsRealDir(staging) && !HasTopLists(dir))
    return {};
  if (!mayWrite) return {Unfinished(lists, staging)};

  if (IsSymLink(staging) || (EntryExists(staging) && !IsRealDir(staging)) ||
      (!EntryExists(staging) && !dir.mkdir(QFileInfo(staging).fileName()))) {
    Warn(
        QCoreApplication::translate("Launcher", "cannot move the word lists of version 1.0 into %1")
            .arg(target));
    return {Unfinished(lists, staging)};
  }
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& name : entries) {
    if (name == record || name == QLatin1String(ListsLockName)) continue;
    if (!StageEntry(dir.filePath(name), staging)) return {Unfinished(lists, staging)};
  }
  // The record moves last: while it is at the top, the folder is still one of version 1.0.
  if (!StageEntry(dir.filePath(record), staging)) return {Unfinished(lists, staging)};
  if (!RenameNew(staging, target)) {
    Warn(QCoreApplication::translate("Launcher",
                                     "cannot rename %1 to %2; the move goes on at the next start")
             .arg(staging, target));
    return {Unfinished(lists, staging)};
  }
  Warn(QCoreApplication::translate("Launcher", "the word lists of version 1.0 are now in %1")
           .arg(target));
  return {};
}
