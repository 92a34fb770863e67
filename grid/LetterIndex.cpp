// The index of letter positions on the grid.
#include "grid/LetterIndex.h"

#include "grid/Grid.h"

// Files each non-empty cell under its byte, so that a word's candidates are the union of its
// letters' sets. Rebuild reads the whole grid, and AddWord adds the cells of one more word.
void LetterIndex::Rebuild() {
  Clear();
  for (std::int32_t x = 0; x < MaxGridSize; ++x)
    for (std::int32_t y = 0; y < MaxGridSize; ++y)
      if (Grid[x][y].Solution != 0) cellsOf_[Grid[x][y].Solution].Insert(x, y);
}

void LetterIndex::AddWord(std::int32_t x, std::int32_t y, const std::string& word,
                          std::int32_t direction) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(word.size()); ++i) {
    std::int32_t cx = x, cy = y;
    StepAlong(direction, cx, cy, i);
    // Insert does not check its coordinates, so cells past the edge are skipped here.
    if (InGrid(cx, cy)) cellsOf_[static_cast<std::uint8_t>(word[i])].Insert(cx, cy);
  }
}

CellSet LetterIndex::CellsHoldingAnyOf(const std::string& word) const {
  CellSet cells;
  for (const char letter : word) cells |= cellsOf_[static_cast<std::uint8_t>(letter)];
  return cells;
}
