// The word pool: dictionary pairs read from *.dic files, and the selected category files.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Words {
  std::string Clue;
  std::string Answer;  // in the letter encoding of the national letters
};

inline constexpr int PoolCapacity = 1000;
inline constexpr int CategoryCapacity = 100;

extern std::array<Words, PoolCapacity> WordPool;
extern std::int32_t PoolCount;
extern std::array<std::string, CategoryCapacity> Categories;
extern std::int32_t CategoryCount;

// Set by ReadDictionary when a line was left out because the pool was full; each load clears it.
extern bool PoolOverflowed;

// Appends the pairs of one file to the pool; false if the file does not open.
bool ReadDictionary(const std::string& name);

// "<PoolCount> words", the caption of the word-count label.
std::string WordCountText();

// Back to the state of program start.
void ResetWordPoolState();
