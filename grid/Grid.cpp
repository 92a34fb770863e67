// The grid primitives: clearing, the fit test and writing a word or a blocked marker.
#include "grid/Grid.h"

GridColumns Grid{};
std::array<MatrWords, MaxPlacedWords> PlacedWords{};
std::int32_t PlacedCount = 0;
std::int32_t GridSize = 10;
std::int32_t WordTarget = 10;

void ClearGrid() {
  // All 400 cells, not only the square in use, so a smaller build never inherits old letters.
  for (auto& column : Grid)
    for (Cell& cell : column) cell = Cell{0, 0, -1, -1};
  PlacedCount = 0;
}

bool WordFits(std::int32_t x, std::int32_t y, const std::string& word, std::int32_t kind) {
  if (kind == SingleCell) return !InGrid(x, y) || FreeForGuard(Grid[x][y]);  // outside is free
  if (!InGrid(x, y)) return false;

  // The bound is strict, so a word never reaches the last column or row.
  const std::int64_t length = static_cast<std::int64_t>(word.size());
  const std::int64_t start = kind == Vertical ? y : x;
  if (start + length >= GridSize) return false;

  for (std::int32_t i = 0; i < static_cast<std::int32_t>(length); ++i) {
    std::int32_t cx = x, cy = y;
    StepAlong(kind, cx, cy, i);
    const std::uint8_t solution = Grid[cx][cy].Solution;
    if (solution == Blocked) return false;
    if (solution != 0 && solution != static_cast<std::uint8_t>(word[i])) return false;
  }
  return true;
}

void PlaceWord(std::int32_t x, std::int32_t y, const std::string& word, std::int32_t kind,
               std::int32_t index) {
  if (!InGrid(x, y)) return;
  if (kind == SingleCell) {
    if (Grid[x][y].Solution == 0) Grid[x][y].Solution = Blocked;
    return;
  }
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(word.size()); ++i) {
    std::int32_t cx = x, cy = y;
    StepAlong(kind, cx, cy, i);
    // The caller has tested the fit; a word that would still run off the grid stops at its edge
    // rather than writing past the table.
    if (!InGrid(cx, cy)) return;
    Cell& cell = Grid[cx][cy];
    cell.Solution = static_cast<std::uint8_t>(word[i]);
    (kind == Vertical ? cell.DownIndex : cell.AcrossIndex) = index;
  }
}

void ResetGridState() {
  Grid = GridColumns{};
  PlacedWords = {};
  PlacedCount = 0;
  GridSize = 10;
  WordTarget = 10;
}
