// Reading charset.nor and the display rule of stored letters.
#include "words/NationalLetters.h"

#include <cctype>
#include <string_view>

#include "words/LineReader.h"

// Holds the letter map and character set that ReadCharset fills from charset.nor and DisplayLetter
// looks up. ReadCharset overwrites only the letters the file names, so entries of an earlier
// reading stay unless ResetNationalLetterState runs first.
std::array<std::uint8_t, LetterCount> LetterMap{};
std::uint8_t FontCharset = 0;

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops the result on purpose of the carry-over: text without a number leaves the holder as it
// was.
void ReadNumber(std::string_view text, std::uint8_t& holder) { ReadCharsetNumber(text, holder); }

}  // namespace

bool ReadCharsetNumber(std::string_view text, std::uint8_t& holder) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return false;
  std::uint8_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    value = static_cast<std::uint8_t>(value * 10 + (text[i] - '0'));
  holder = negative ? static_cast<std::uint8_t>(-value) : value;
  return true;
}

void ReadCharset() {
  LineReader reader;
  switch (reader.Open("charset.nor")) {
    case LineReader::OpenResult::NoRegularFile: return;  // as if there were no file
    case LineReader::OpenResult::Unreadable: throw CharsetError("charset.nor cannot be read");
    case LineReader::OpenResult::Opened: break;
  }
  reader.LimitTo(CharsetReadLimit);

  // A first line without a number gives character set 0, which later lines then carry over.
  std::uint8_t number = 0;
  ReadNumber(reader.ReadLine(), number);
  FontCharset = number;

  for (;;) {
    const std::string_view line = reader.ReadLine();
    // An empty line of the file still holds its line feed and does not stop the loop.
    if (line.empty()) break;
    const unsigned char letter = static_cast<unsigned char>(line[0]);
    ReadNumber(line.substr(1), number);
    if (letter >= 'A' && letter <= 'Z') LetterMap[letter - 'A'] = number;
  }
  // Thrown after the loop, so the entries read until then are already in the map.
  if (reader.Failed()) throw CharsetError("charset.nor could not be read to its end");
}

std::uint8_t DisplayLetter(std::uint8_t code) {
  // Codes 97 to 127 become 65 to 95 without passing through the map: 97 gives a plain 65, while 65
  // itself gives the first map entry.
  if (code >= 97 && code <= 127) return static_cast<std::uint8_t>(code - 32);
  if (code >= 65 && code <= 90) return LetterMap[code - 65];
  return code;
}

void ResetNationalLetterState() {
  LetterMap = {};
  FontCharset = 0;
}
