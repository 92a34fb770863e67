// National letters: uppercase A to Z in an answer stand for the letters that charset.nor names,
// drawn in the font character set it gives.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

inline constexpr int LetterCount = 26;

extern std::array<std::uint8_t, LetterCount> LetterMap;  // index: letter code - 65
extern std::uint8_t FontCharset;

// Raised when charset.nor is a regular file that does not open or cannot be read to its end.
class CharsetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads charset.nor from the working directory. A missing file changes nothing, and so does one
// that is no regular file (a directory, a FIFO, a device, a dangling link, ...).
void ReadCharset();

// The character code drawn for a stored letter code; 0 means draw nothing.
std::uint8_t DisplayLetter(std::uint8_t code);

void ResetNationalLetterState();
