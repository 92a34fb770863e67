// Text-mode line reading over a byte stream.
#include "words/LineReader.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

LineReader::~LineReader() {
  if (file_) std::fclose(file_);
}

LineReader::OpenResult LineReader::Open(const std::string& name) {
  file_ = std::fopen(name.c_str(), "rb");
  if (!file_) return errno == ENOENT ? OpenResult::Missing : OpenResult::Unreadable;
  struct stat info {};
  if (fstat(fileno(file_), &info) != 0 || S_ISDIR(info.st_mode)) {
    std::fclose(file_);
    file_ = nullptr;
    return OpenResult::Unreadable;
  }
  return OpenResult::Opened;
}

int LineReader::NextByte() {
  while (!ended_) {
    const int c = std::fgetc(file_);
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
