// A temporary file beside the target, renamed over it once complete.
#include "wordtool/SafeWrite.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/RenameNoReplace.h"
#include "wordtool/ToolError.h"

namespace {

// Puts bytes on disk so that the target's name leads to its old content or to the complete new
// one. ReplaceFile leaves this to QSaveFile, while StagedFile splits it in two: the constructor
// writes and syncs a temporary file in the target's own folder, and Commit renames it. In between,
// a caller can stage further files. Failure builds its message from errno, so nothing that changes
// errno may run between the failed call and it.
ToolError Failure(const std::string& what) { return {2, what + ": " + std::strerror(errno)}; }

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  // write may take fewer bytes than it was given, so each round goes on from done; a call
  // interrupted by a signal is simply repeated.
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

void ReplaceFile(const std::filesystem::path& target, const std::string& bytes) {
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(target.string())));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit())
    throw ToolError(2, "cannot write " + target.string() + ": " + file.errorString().toStdString());
}

StagedFile::StagedFile(std::filesystem::path target, const std::string& bytes)
    : target_(std::move(target)) {
  const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
  temporary_ = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
  // mkstemp opens with O_CREAT | O_EXCL: a name that exists, a link among them, is never opened.
  const int fd = ::mkstemp(temporary_.data());
  if (fd < 0) {
    committed_ = true;  // nothing to remove
    throw Failure("cannot create a temporary file in " + folder.string());
  }
  // The mask can only be read by setting it, so it is put back at once. mkstemp creates the file
  // as 0600; with a mask of 022 the fchmod below makes it 0644, like a file created the ordinary
  // way.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const bool written = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close may change errno, so the error of an earlier step is kept for the message.
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    if (!written) errno = writeErrno;
    ToolError failure = Failure("cannot write " + temporary_);
    ::unlink(temporary_.c_str());
    committed_ = true;
    throw failure;
  }
}

StagedFile::~StagedFile() {
  if (!committed_) ::unlink(temporary_.c_str());
}

void StagedFile::Commit(bool replace) {
  const bool renamed = replace ? std::rename(temporary_.c_str(), target_.c_str()) == 0
                               : RenameNoReplace(temporary_, target_.string());
  if (!renamed) {
    if (errno == EEXIST) throw ToolError(1, target_.string() + " exists; --force replaces it");
    throw Failure("cannot rename " + temporary_ + " to " + target_.string());
  }
  committed_ = true;
}
