// Reads a file as the word lists are written: carriage returns dropped wherever they stand, a
// byte 26 ends the file, and a line is taken at most 79 bytes at a time.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

inline constexpr int LineBufferSize = 80;

class LineReader {
 public:
  enum class OpenResult { Opened, NoRegularFile, Unreadable };

  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  // Only a regular file (or a link to one) is opened, and the open never waits. NoRegularFile
  // when nothing of that name is a regular file: no such file, a directory, a FIFO, a socket, a
  // device, a dangling link or a link loop. Unreadable when a regular file is there but refuses
  // to open (no permission).
  OpenResult Open(const std::string& name);

  // The next line: up to and including its line feed, at most LineBufferSize - 1 bytes.
  // Empty at the end of the file. A zero byte ends the line's text where it stands, as it would
  // in a C string; the rest of the line is still consumed.
  std::string_view ReadLine();

  // Takes no more than this many bytes of the file (carriage returns and the line feeds
  // included); what lies beyond is ignored as if the file ended there.
  void LimitTo(long long bytes) { limit_ = bytes; }

  // True once a read failed for another reason than the end of the file.
  bool Failed() const { return failed_; }

  // True once the end of the file or a byte 26 was reached. A line that starts with a zero byte
  // ends the reading before that.
  bool Ended() const { return ended_; }

  // The line of the file, counted from 1, on which the piece ReadLine returned last began.
  int LineNumber() const { return pieceLine_; }

 private:
  int NextByte();

  std::FILE* file_ = nullptr;
  bool ended_ = false;
  bool failed_ = false;
  int lineFeeds_ = 0;
  long long taken_ = 0;
  long long limit_ = -1;  // none
  int pieceLine_ = 0;
  char buffer_[LineBufferSize] = {};
};
