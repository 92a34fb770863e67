// The placed words that the pointer and the clue list look through, and the clues of the words
// through a cell.
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "grid/Grid.h"

// The first WordTarget entries of the table, in table order, never more than the table holds:
// after a complete build exactly the placed words.
inline std::span<const MatrWords> SearchedWords() {
  const std::int32_t count = std::clamp<std::int32_t>(WordTarget, 0, MaxPlacedWords);
  return {PlacedWords.data(), static_cast<std::size_t>(count)};
}

struct CellClues {
  std::string Across;  // empty when no horizontal word runs through the cell
  std::string Down;
};

// A blocked or empty cell has the indices -1 and so no clues.
inline CellClues CluesThrough(const Cell& cell) {
  CellClues clues;
  const std::span<const MatrWords> words = SearchedWords();
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (static_cast<std::int32_t>(k) == cell.AcrossIndex) clues.Across = words[k].Clue;
    if (static_cast<std::int32_t>(k) == cell.DownIndex) clues.Down = words[k].Clue;
  }
  return clues;
}
