// Where a word starts, and the six guard cells around it that must hold no letter.
#pragma once

#include <array>
#include <cstdint>

struct Start {
  std::int32_t X;
  std::int32_t Y;
  std::int32_t Direction;
};

using GuardCellList = std::array<std::array<std::int32_t, 2>, 6>;

// After its last letter, before its first, both sides of its second letter, and the two
// diagonals before its first letter, in the order in which they are set blocked.
GuardCellList GuardCells(const Start& s, std::int32_t length);
