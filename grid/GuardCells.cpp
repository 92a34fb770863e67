// The guard cells of a word.
#include "grid/GuardCells.h"

#include "grid/Grid.h"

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
