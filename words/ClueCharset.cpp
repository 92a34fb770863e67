// Reading clues.nor: its first line only, through the bounded line reader of the word lists.
#include "words/ClueCharset.h"

#include "words/LineReader.h"
#include "words/NationalLetters.h"

std::optional<std::uint8_t> ReadClueCharset() {
  LineReader reader;
  if (reader.Open("clues.nor") != LineReader::OpenResult::Opened) return std::nullopt;
  std::uint8_t charset = 0;
  if (!ReadCharsetNumber(reader.ReadLine(), charset)) return std::nullopt;
  return charset;
}
