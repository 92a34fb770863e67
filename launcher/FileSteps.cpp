// Copies, own files and renames that never replace an entry of the player's.
#include "launcher/FileSteps.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/Interruption.h"
#include "text/RenameNoReplace.h"

namespace {

// A copy in the making: .NAME.copy-XXXXXX; the launcher's own files while they are replaced, where
// the file system cannot make unnamed files: .shipped-files.XXXXXX and the like.
const QRegularExpression leftoverName(
    QStringLiteral(R"(^\..+\.copy-[A-Za-z0-9]{6}$|^\.shipped-(files|pending)\.[A-Za-z0-9]{6}$)"));

QFileDevice::Permissions ReadWriteForAll() {
  const mode_t mask = umask(0);
  umask(mask);
  const mode_t mode = 0666 & ~mask;
  QFileDevice::Permissions permissions;
  if (mode & S_IRUSR) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (mode & S_IWUSR) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (mode & S_IRGRP) permissions |= QFileDevice::ReadGroup;
  if (mode & S_IWGRP) permissions |= QFileDevice::WriteGroup;
  if (mode & S_IROTH) permissions |= QFileDevice::ReadOther;
  if (mode & S_IWOTH) permissions |= QFileDevice::WriteOther;
  return permissions;
}

bool CopyContent(QFile& in, QFile& out) {
  constexpr qint64 chunk = qint64{64} * 1024;
  while (true) {
    const QByteArray bytes = in.read(chunk);
    if (bytes.isEmpty()) return in.atEnd() && out.flush();
    if (out.write(bytes) != bytes.size()) return false;
  }
}

}  // namespace

bool EntryExists(const QString& path) {
  struct stat status {};
  return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool IsSymLink(const QString& path) {
  struct stat status {};
  return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qsizetype limit) {
  const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::optional<QByteArray> text;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    QByteArray bytes(limit + 1, '\0');
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) got = -1;
        break;
      }
      got += n;
    }
    if (got >= 0) text = bytes.first(got);
  }
  close(fd);
  return text;
}

bool CopyNew(const QString& from, const QString& to) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QFileInfo place(to);
  QTemporaryFile out(place.path() + QStringLiteral("/.") + place.fileName() +
                     QStringLiteral(".copy-XXXXXX"));
  if (!out.open()) return false;
  SetFileInMaking(out.fileName());
  // The copy is on the disk before its name is, so a power cut leaves no empty list in place.
  const bool made =
      CopyContent(in, out) && out.setPermissions(ReadWriteForAll()) && fsync(out.handle()) == 0 &&
      link(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(to).constData()) == 0;
  out.remove();
  SetFileInMaking(QString());
  return made;
}

bool WriteOwn(const QString& path, const QByteArray& text) {
  // QSaveFile writes to the target of a link; the launcher's file replaces the link instead.
  if (IsSymLink(path) && !QFile::remove(path)) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
         file.write(text) == text.size() && file.commit();
}

bool RenameNew(const QString& from, const QString& to) {
  return RenameNoReplace(QFile::encodeName(from).toStdString(),
                         QFile::encodeName(to).toStdString());
}

void RemoveLeftovers(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
    if (leftoverName.match(name).hasMatch()) QFile::remove(dir.filePath(name));
}
