// Copy-once with a record that is written before any copy is put into place.
//
// The record (.shipped-files) holds every name the folder has been given; .shipped-pending holds
// the names of the copies not yet in place, written before the record. A start that stops, or finds
// the disk full, leaves names recorded but not in place, and the pending file tells the next start
// to copy them rather than take them for lists the player deleted.
#include "launcher/FillFolder.h"

#include <QDir>
#include <QFile>
#include <optional>

#include "launcher/FileSteps.h"
#include "launcher/Messages.h"

namespace {

// Far more names than a pair ships; a larger file is no record of them.
constexpr qsizetype RecordCapacity = qsizetype{64} * 1024;

std::optional<QStringList> ReadNames(const QString& path) {
  const std::optional<QByteArray> text = ReadRegularFile(path, RecordCapacity);
  if (!text || text->size() > RecordCapacity) return std::nullopt;
  QStringList names;
  for (const QByteArray& line : text->split('\n'))
    if (!line.isEmpty()) names.push_back(QString::fromUtf8(line));
  return names;
}

QByteArray Lines(const QStringList& names) {
  QByteArray text;
  for (const QString& name : names) text += name.toUtf8() + '\n';
  return text;
}

}  // namespace

void FillFolder(const QString& shipped, const QString& folder) {
  const QString record = folder + QStringLiteral("/.shipped-files");
  const QString pendingFile = folder + QStringLiteral("/.shipped-pending");
  RemoveLeftovers(folder);

  QStringList known;
  if (EntryExists(record)) {
    const std::optional<QStringList> names = ReadNames(record);
    if (!names) {
      Warn(QCoreApplication::translate("Launcher", "cannot read %1; no shipped file is copied")
               .arg(record));
      return;
    }
    known = *names;
  }
  const QStringList pending = ReadNames(pendingFile).value_or(QStringList());

  // A name recorded and pending was recorded by a start that did not put its copy into place.
  QStringList added;
  QStringList toCopy;
  const QDir from(shipped);
  for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
    const bool there = EntryExists(folder + u'/' + name);
    if (known.contains(name)) {
      if (pending.contains(name) && !there) toCopy.push_back(name);
      continue;
    }
    added.push_back(name);
    // A file the player already has under the name stays theirs.
    if (!there) toCopy.push_back(name);
  }
  if (toCopy.isEmpty() && added.isEmpty()) {
    if (EntryExists(pendingFile)) QFile::remove(pendingFile);
    return;
  }

  if ((!toCopy.isEmpty() && !WriteOwn(pendingFile, Lines(toCopy))) ||
      (!added.isEmpty() && !WriteOwn(record, Lines(known + added)))) {
    for (const QString& name : toCopy)
      Warn(QCoreApplication::translate("Launcher",
                                       "cannot copy %1 into %2; the game starts without it")
               .arg(name, folder));
    if (toCopy.isEmpty())
      Warn(QCoreApplication::translate("Launcher", "cannot record the copied files in %1")
               .arg(record));
    return;
  }
  // The copies are made from the last pending name to the first, and each one in place is struck
  // off the end of the pending file: cutting a file needs no space on a full disk. After a copy
  // that fails the rest wait for the next start, so that nothing in place stays pending.
  qsizetype pendingSize = Lines(toCopy).size();
  while (!toCopy.isEmpty()) {
    const QString name = toCopy.back();
    if (!CopyNew(from.filePath(name), folder + u'/' + name)) break;
    pendingSize -= name.toUtf8().size() + 1;
    QFile::resize(pendingFile, pendingSize);
    toCopy.pop_back();
  }
  for (const QString& name : toCopy)
    Warn(QCoreApplication::translate("Launcher",
                                     "cannot copy %1 into %2; the game starts without it")
             .arg(name, folder));
  if (toCopy.isEmpty()) QFile::remove(pendingFile);
}
