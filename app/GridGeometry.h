// Cells and pixels of the paint box: where a cell is drawn, where its letter is centred, and which
// cell a pointer position hits. Shared by painting, entry mode, Check and the pointer handlers.
#pragma once

#include <cstdint>
#include <optional>

#include "grid/Grid.h"

inline constexpr int GridMargin = 30;  // the ruler strips left of and above the cells
inline constexpr int GridSpan = 420;   // the side of the square the cells share, for every size

struct PixelRect {
  int Left;
  int Top;
  int Right;
  int Bottom;
  bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
  int X;
  int Y;
  bool operator==(const PixelPoint&) const = default;
};

struct CellPosition {
  int X;
  int Y;
  bool operator==(const CellPosition&) const = default;
};

// The pixel column (or row) of the outline before cell i, 30 + (420 i) div n: the outline after
// cell i is the one before cell i + 1, so neighbouring cells share it.
inline int OutlineBefore(int i) { return GridMargin + GridSpan * i / GridSize; }

// Drawn with the rectangle rule, whose right and bottom edges are one past the outline.
inline PixelRect CellRect(int x, int y) {
  return {OutlineBefore(x), OutlineBefore(y), OutlineBefore(x + 1) + 1, OutlineBefore(y + 1) + 1};
}

inline PixelPoint CellCentre(int x, int y) {
  const double step = static_cast<double>(GridSpan) / GridSize;
  return {static_cast<int>(step * (x + 0.5) + GridMargin),
          static_cast<int>(step * (y + 0.5) + GridMargin)};
}

// The top-left corner of a text of the given extent centred on the cell.
inline PixelPoint LetterOrigin(int x, int y, int width, int height) {
  const PixelPoint centre = CellCentre(x, y);
  return {centre.X - width / 2, centre.Y - height / 2};
}

namespace detail {
// The first cell along one axis whose outline span holds the coordinate strictly inside.
inline std::optional<int> CellAlong(std::int32_t pixel) {
  for (int i = 0; i < GridSize; ++i)
    if (OutlineBefore(i) < pixel && pixel <= OutlineBefore(i + 1)) return i;
  return std::nullopt;
}
}  // namespace detail

// A cell takes the pixels after its left outline up to and including its right one: a shared
// outline belongs to the left or upper cell, and the grid's first line and the margins to none.
inline std::optional<CellPosition> CellAt(std::int32_t x, std::int32_t y) {
  const std::optional<int> column = detail::CellAlong(x);
  const std::optional<int> row = detail::CellAlong(y);
  if (!column || !row) return std::nullopt;
  return CellPosition{*column, *row};
}

// The column (or row) that a press on the pixel counts from, in the press's own arithmetic: the
// product before the division, which truncates toward zero. A press on a cell's right outline thus
// counts from the next column, although the hover gives that pixel to the cell on its left.
inline std::int32_t PressedLine(std::int32_t pixel) {
  return (pixel - GridMargin) * GridSize / GridSpan;
}
