// Text-mode line reading over a byte stream.
#include "words/LineReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

LineReader::~LineReader() {
  if (file_) std::fclose(file_);
}

namespace {

// A name that is gone, or is no regular file, reads as no file at all; anything else that keeps
// a file from opening (a folder without search permission too) as a file that cannot be read.
LineReader::OpenResult Refusal(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENXIO:  // a socket
    case ENAMETOOLONG: return LineReader::OpenResult::NoRegularFile;
    default: return LineReader::OpenResult::Unreadable;
  }
}

}  // namespace

LineReader::OpenResult LineReader::Open(const std::string& name) {
  // The type is looked at before the open, so no device is ever opened (opening some has effects
  // of its own), and again on the open file, in case another file took the name in between. The
  // open does not wait: a FIFO would block it until some writer came along.
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) return Refusal(errno);
  if (!S_ISREG(info.st_mode)) return OpenResult::NoRegularFile;
  const int descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return Refusal(errno);
  auto refuse = [descriptor](OpenResult result) {
    close(descriptor);
    return result;
  };
  if (fstat(descriptor, &info) != 0) return refuse(OpenResult::Unreadable);
  if (!S_ISREG(info.st_mode)) return refuse(OpenResult::NoRegularFile);
  // O_NONBLOCK stays: reading a regular file never waits anyway, and a file that only looks like
  // one (the kernel's message stream in /proc) then fails instead of waiting for more.
  file_ = fdopen(descriptor, "rb");
  if (!file_) return refuse(OpenResult::Unreadable);
  return OpenResult::Opened;
}

int LineReader::NextByte() {
  while (!ended_) {
    if (limit_ >= 0 && taken_ >= limit_) {
      ended_ = true;
      break;
    }
    const int c = std::fgetc(file_);
    ++taken_;
    if (c == EOF) {
      if (std::ferror(file_)) failed_ = true;
      ended_ = true;
    } else if (c == 26) {
      ended_ = true;  // Ctrl-Z ends a text file
    } else if (c != '\r') {
      return c;
    }
  }
  return EOF;
}

std::string_view LineReader::ReadLine() {
  std::memset(buffer_, 0, sizeof buffer_);
  if (!file_) return {};
  pieceLine_ = lineFeeds_ + 1;
  int length = 0;
  while (length < LineBufferSize - 1) {
    const int c = NextByte();
    if (c == EOF) break;
    buffer_[length++] = static_cast<char>(c);
    if (c == '\n') {
      ++lineFeeds_;
      break;
    }
  }
  // An all-zero buffer reads as empty, so a line whose first byte is 0 ends the reading.
  return {buffer_, std::strlen(buffer_)};
}
