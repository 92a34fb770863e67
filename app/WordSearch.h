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

// A blocked or empty cell has the indices -1 and so no clues; nor has an index beyond the
// searched words.
inline CellClues CluesThrough(const Cell& cell) {
  const std::span<const MatrWords> words = SearchedWords();
  auto clueOf = [&words](std::int32_t index) {
    const bool searched = index >= 0 && static_cast<std::size_t>(index) < words.size();
    return searched ? words[static_cast<std::size_t>(index)].Clue : std::string();
  };
  return {clueOf(cell.AcrossIndex), clueOf(cell.DownIndex)};
}
