// The word pool: dictionary pairs read from *.dic files, and the selected category files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The next word of a line: a run of bytes between spaces, hyphens and line feeds (a run of those
// counts as one cut). Empty when none is left; rest keeps what follows the word.
std::string_view NextToken(std::string_view& rest);

// The pair a line gives: its first word the clue, its second the answer; rest keeps the words
// after them, which the pool ignores.
Words SplitPair(std::string_view& rest);

// Appends the pairs of one file to the pool; false if the file does not open.
bool ReadDictionary(const std::string& name);

// "<PoolCount> words", the caption of the word-count label.
std::string WordCountText();

// Back to the state of program start.
void ResetWordPoolState();
