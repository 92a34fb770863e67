// Where each byte stands on the grid, kept by the generator as it writes words, so that an attempt
// looks only at the cells that hold one of its word's letters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "grid/CellSet.h"

class LetterIndex {
 public:
  // Indexes every cell of the 20 by 20 array that is not empty.
  void Rebuild();
  // After ClearGrid: no cell holds anything.
  void Clear() { cellsOf_ = {}; }
  // The cells a word has just been written to, each under its byte.
  void AddWord(std::int32_t x, std::int32_t y, const std::string& word, std::int32_t direction);
  // Every cell that holds one of the word's bytes (and possibly a few more: a cell is never
  // taken out, so callers test the cell itself).
  CellSet CellsHoldingAnyOf(const std::string& word) const;

 private:
  std::array<CellSet, 256> cellsOf_{};
};
