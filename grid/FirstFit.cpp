// The first-fit scan and the fit test of a start with its guard cells.
#include "grid/FirstFit.h"

#include "grid/Grid.h"

// Finds where a word can go. FindFirstStart visits the candidate cells in scan order and works
// back from each matching letter to a start; StartFits accepts it only if WordFits passes for the
// word and for each cell from GuardCells.
GuardCellList GuardCells(const Start& s, std::int32_t length) {
  if (s.direction == Vertical)
    return {{{s.x, s.y + length},
             {s.x, s.y - 1},
             {s.x - 1, s.y + 1},
             {s.x + 1, s.y + 1},
             {s.x - 1, s.y - 1},
             {s.x + 1, s.y - 1}}};
  return {{{s.x + length, s.y},
           {s.x - 1, s.y},
           {s.x + 1, s.y - 1},
           {s.x + 1, s.y + 1},
           {s.x - 1, s.y - 1},
           {s.x - 1, s.y + 1}}};
}

bool StartFits(const Start& s, const std::string& word) {
  if (!WordFits(s.x, s.y, word, s.direction)) return false;
  for (const auto& [gx, gy] : GuardCells(s, static_cast<std::int32_t>(word.size())))
    if (!WordFits(gx, gy, word, SingleCell)) return false;
  return true;
}

bool FindFirstStart(const std::string& word, const CellSet& candidates, Start& found) {
  const std::int32_t length = static_cast<std::int32_t>(word.size());
  return candidates.FindFirst([&](std::int32_t x, std::int32_t y) {
    const std::uint8_t solution = Grid[x][y].Solution;
    if (solution == Blocked) return false;
    for (std::int32_t k = 0; k < length; ++k) {
      // Once a word is placed, an empty cell no longer counts by itself: the cell must hold the
      // byte of letter k.
      const bool candidate = solution == static_cast<std::uint8_t>(word[k]) ||
                             (solution == 0 && PlacedCount == 0);
      if (!candidate) continue;
      // Stepping back k puts letter k on this cell: x = 7 with k = 2 starts at x = 5. WordFits
      // rejects a negative start.
      for (const Start s : {Start{x - k, y, Horizontal}, Start{x, y - k, Vertical}}) {
        if (StartFits(s, word)) {
          found = s;
          return true;
        }
      }
    }
    return false;
  });
}
