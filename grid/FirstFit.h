// The generator's placement rules: a word's start, its six guard cells, the fit test at a start
// and the first-fit scan for a word.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "grid/CellSet.h"

struct Start {
  std::int32_t x;
  std::int32_t y;
  std::int32_t direction;
};

using GuardCellList = std::array<std::array<std::int32_t, 2>, 6>;

// The six cells around a word that must hold no letter: after its last letter, before its first,
// both sides of its second letter, and the two diagonals before its first letter.
GuardCellList GuardCells(const Start& s, std::int32_t length);

// WordFits at the start, and every guard cell free.
bool StartFits(const Start& s, const std::string& word);

// The first start of the scan (columns outer, rows inner, then the word's letter positions; the
// horizontal start before the vertical one) among the candidate cells. The candidates must hold
// every cell of the square in use that the scan would take as a candidate for the word; any
// others are passed over by the scan's own test.
bool FindFirstStart(const std::string& word, const CellSet& candidates, Start& found);
