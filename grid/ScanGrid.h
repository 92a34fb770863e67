// The generator's quick view of the grid, kept in step with Grid as the build writes it: for each
// row and column, bit masks of its blocked cells, of its filled cells (which a word must match and
// a guard must not stand on), and of the cells holding each byte. With them the first-fit scan
// tests every start of a row or column at once with a few bit operations per letter of the word.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "grid/Grid.h"
#include "grid/GuardCells.h"

// A function built twice, for AVX2 and for the baseline, the one chosen when the program loads;
// only x86-64 has AVX2, and only the GNU C library chooses between builds.
#if defined(__x86_64__) && defined(__GLIBC__)
#define VERBAMESH_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#else
#define VERBAMESH_AVX2_CLONE
#endif

class ScanGrid {
 public:
  // Takes in the n by n square of Grid as it stands.
  void Rebuild(std::int32_t n);
  // The size the view was built for; it must be rebuilt when GridSize changes.
  std::int32_t Size() const { return size_; }

  // Takes in what PlaceWord has just written: the word's cells, and its guard cells.
  void NoteWord(const Start& s, const std::string& word);
  void NoteGuards(const Start& s, std::int32_t length);

  // The start the first-fit scan finds for the word: columns outer, rows inner, then the word's
  // letter positions; at a candidate cell the horizontal start before the vertical one.
  bool FindFirstStart(const std::string& word, Start& found) const;

 private:
  // Lines are the rows (bits over x) or the columns (bits over y), at index i + 1 for line i; bit
  // p + 1 of a mask stands for position p. So the lines and positions -1 and n, outside the grid,
  // have entries and bits that are never set. Each mask is an array over the lines, so that one
  // letter of a word is tested on every line at once.
  static constexpr int LineCount = MaxGridSize + 4;  // a multiple of 8 for the vector units
  using PerLine = std::array<std::uint32_t, LineCount>;
  struct Lines {
    PerLine BlockedCells{};  // Solution is Blocked
    PerLine Filled{};        // neither empty nor blocked: a word must match it, a guard avoid it
    std::array<PerLine, 256> Holding{};  // [byte]: the cells whose Solution is that byte
  };

  // The plain scan over every cell, with the fit test of one start at a time.
  bool ScanEveryCell(const std::string& word, Start& found) const;
  bool Fits(const Start& s, const std::string& word) const;
  // For every line, the starts at which the word fits and crosses a filled cell. Most of a
  // build's time is spent here, on arrays of 24 lines: processors with AVX2 take eight lines at a
  // step, the others run the baseline build.
  VERBAMESH_AVX2_CLONE PerLine CrossingStarts(const Lines& lines, const std::string& word) const;
  void NoteCell(std::int32_t x, std::int32_t y);
  bool Inside(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < size_ && y < size_;
  }

  std::int32_t size_ = 0;
  Lines rows_{};
  Lines columns_{};
  std::array<std::array<std::uint8_t, MaxGridSize>, MaxGridSize> noted_{};  // Solution as noted
};
