// National letters: uppercase A to Z in an answer stand for the letters that charset.nor names,
// drawn in the font character set it gives.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

inline constexpr int LetterCount = 26;

// How much of charset.nor is read: a first line and 26 letter lines take a few hundred bytes, so
// no real file comes near it, while a file that grows as it is read, or a huge one, still lets the
// window appear. The rest of a longer file is ignored.
inline constexpr long long CharsetReadLimit = 1 << 20;

extern std::array<std::uint8_t, LetterCount> LetterMap;  // index: letter code - 65
extern std::uint8_t FontCharset;

// Raised when charset.nor is a regular file that does not open or cannot be read to its end.
class CharsetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads charset.nor from the working directory. A missing file changes nothing, and so does one
// that is no regular file (a directory, a FIFO, a device, a dangling link, ...). Only the first
// CharsetReadLimit bytes count.
void ReadCharset();

// Reads an optionally signed decimal integer after optional white space, as the numbers of
// charset.nor are read. Only the low 8 bits of its value are kept, which also keeps a number of
// any length free of overflow. False, and holder unchanged, when no digit follows.
bool ReadCharsetNumber(std::string_view text, std::uint8_t& holder);

// The character code drawn for a stored letter code; 0 means draw nothing.
std::uint8_t DisplayLetter(std::uint8_t code);

void ResetNationalLetterState();
