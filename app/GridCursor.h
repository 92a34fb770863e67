// The keyboard's cell cursor on the grid: how the arrow keys move it and where it starts on a new
// crossword.
#pragma once

#include <cstdint>

#include "app/GridGeometry.h"
#include "grid/Grid.h"
#include "play/KeyCodes.h"

// One cell in the arrow's direction; the cursor stops at the edges of the square in use, and any
// other key leaves it where it is.
inline CellPosition MoveGridCursor(CellPosition cursor, std::uint16_t key) {
  switch (key) {
    case KeyCode::Left: --cursor.X; break;
    case KeyCode::Right: ++cursor.X; break;
    case KeyCode::Up: --cursor.Y; break;
    case KeyCode::Down: ++cursor.Y; break;
    default: break;
  }
  const auto inside = [](int i) {
    return i < 0 ? 0 : i >= GridSize ? GridSize - 1 : i;
  };
  return {inside(cursor.X), inside(cursor.Y)};
}

// The first letter cell in reading order, rows from the top and each row from the left; the
// top-left cell on a grid without letters.
inline CellPosition FirstLetterCell() {
  for (int y = 0; y < GridSize; ++y)
    for (int x = 0; x < GridSize; ++x)
      if (HoldsLetter(Grid[x][y])) return {x, y};
  return {0, 0};
}
