// The six guard cells of a word, for either direction.
#include "grid/GuardCells.h"

#include "grid/Grid.h"

// Computes the cells from the start and length alone, so some may lie off the grid and callers
// must check bounds: a horizontal word at (0, 4) gives (-1, 4).
GuardCellList GuardCells(const Start& s, std::int32_t length) {
  if (s.Direction == Vertical)
    return {{{s.X, s.Y + length},
             {s.X, s.Y - 1},
             {s.X - 1, s.Y + 1},
             {s.X + 1, s.Y + 1},
             {s.X - 1, s.Y - 1},
             {s.X + 1, s.Y - 1}}};
  return {{{s.X + length, s.Y},
           {s.X - 1, s.Y},
           {s.X + 1, s.Y - 1},
           {s.X + 1, s.Y + 1},
           {s.X - 1, s.Y - 1},
           {s.X - 1, s.Y + 1}}};
}
