// A temporary file beside the target, renamed over it once complete.
#include "wordtool/SafeWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Renames without replacing: the kernel's no-replace rename, or a hard link where the file
// system has none.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

std::string WriteThroughTemporary(const std::filesystem::path& target, const std::string& bytes,
                                  bool replace) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp opens with O_CREAT | O_EXCL: a name that exists, a link among them, is never opened.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Failure("cannot create a temporary file in " + folder.string());
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const bool written = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    if (!written) errno = writeErrno;
    std::string failure = Failure("cannot write " + temporary);
    ::unlink(temporary.c_str());
    return failure;
  }
  const bool renamed = replace ? std::rename(temporary.c_str(), target.c_str()) == 0
                               : RenameNoReplace(temporary, target.string());
  if (!renamed) {
    std::string failure = errno == EEXIST
                              ? target.string() + " exists; --force replaces it"
                              : Failure("cannot rename " + temporary + " to " + target.string());
    ::unlink(temporary.c_str());
    return failure;
  }
  return {};
}
