// Cells and pixels: the outline and centre of a cell, and the cell under a pointer position.
#include <gtest/gtest.h>

#include "app/GridGeometry.h"
#include "support/TestSupport.h"

namespace {

class GridGeometry : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
};

TEST_F(GridGeometry, CellRectAndCentreForEverySize) {
  struct Row {
    int n, x, y;
    PixelRect rect;
    PixelPoint centre;
  };
  const Row rows[] = {
      // The outline of cell 0 on 30 and 72; the last cell's right outline on 450, off the bitmap.
      {10, 0, 0, {30, 30, 73, 73}, {51, 51}},
      {10, 9, 9, {408, 408, 451, 451}, {429, 429}},
      {10, 3, 7, {156, 324, 199, 367}, {177, 345}},
      {15, 0, 0, {30, 30, 59, 59}, {44, 44}},
      {15, 14, 14, {422, 422, 451, 451}, {436, 436}},
      // 21 x + 40.5, truncated.
      {20, 0, 0, {30, 30, 52, 52}, {40, 40}},
      {20, 19, 19, {429, 429, 451, 451}, {439, 439}},
      {20, 5, 12, {135, 282, 157, 304}, {145, 292}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "n=" << row.n << " cell " << row.x << "," << row.y);
    GridSize = row.n;
    EXPECT_EQ(CellRect(row.x, row.y), row.rect);
    EXPECT_EQ(CellCentre(row.x, row.y), row.centre);
  }
}

TEST_F(GridGeometry, NeighboursShareTheirOutline) {
  for (const int n : GridSizes) {
    GridSize = n;
    for (int x = 0; x + 1 < n; ++x) EXPECT_EQ(CellRect(x, 0).Right - 1, CellRect(x + 1, 0).Left);
  }
}

TEST_F(GridGeometry, LetterOriginCentresTheText) {
  GridSize = 10;
  EXPECT_EQ(LetterOrigin(0, 0, 15, 19), (PixelPoint{51 - 7, 51 - 9}));
  EXPECT_EQ(LetterOrigin(9, 9, 0, 0), (PixelPoint{429, 429}));
}

TEST_F(GridGeometry, CellAtIsTheInverseOfCellRect) {
  struct Row {
    int n, px, py;
    std::optional<CellPosition> cell;
  };
  const Row rows[] = {
      // The grid's first line and the margins belong to no cell.
      {10, 30, 50, std::nullopt},
      {10, 50, 30, std::nullopt},
      {10, 10, 10, std::nullopt},
      {10, -5, 50, std::nullopt},
      // A column runs from after its left outline up to and including its right one.
      {10, 31, 31, CellPosition{0, 0}},
      {10, 72, 72, CellPosition{0, 0}},
      {10, 73, 31, CellPosition{1, 0}},
      {10, 114, 31, CellPosition{1, 0}},
      {10, 409, 450, CellPosition{9, 9}},
      {10, 451, 100, std::nullopt},
      {20, 51, 52, CellPosition{0, 1}},
      {20, 449, 449, CellPosition{19, 19}},
      {15, 58, 59, CellPosition{0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "n=" << row.n << " at " << row.px << "," << row.py);
    GridSize = row.n;
    EXPECT_EQ(CellAt(row.px, row.py), row.cell);
  }
}

TEST_F(GridGeometry, CellAtFindsEveryCellInsideItsOutline) {
  for (const int n : GridSizes) {
    GridSize = n;
    for (int x = 0; x < n; ++x) {
      const PixelRect r = CellRect(x, x);
      EXPECT_EQ(CellAt(r.Left + 1, r.Top + 1), (CellPosition{x, x}));
      EXPECT_EQ(CellAt(r.Right - 1, r.Bottom - 1), (CellPosition{x, x}));
    }
  }
}

TEST_F(GridGeometry, PressedLineCountsARightOutlineWithTheNextCell) {
  struct Row {
    int n, pixel, line;
  };
  const Row rows[] = {
      // Inside a cell and on its left outline: that cell.
      {10, 100, 1},
      {10, 114, 2},
      // The right outline of column 2 (hover: column 2) already counts as column 3.
      {10, 156, 3},
      {10, 155, 2},
      // The outline after the last column gives n, one past the grid.
      {10, 450, 10},
      // Left of the grid the quotient truncates toward zero: -1 * 10 / 420 is 0, not -1.
      {10, 29, 0},
      {10, -420, -10},
      {20, 51, 1},
      {15, 58, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "n=" << row.n << " pixel " << row.pixel);
    GridSize = row.n;
    EXPECT_EQ(PressedLine(row.pixel), row.line);
  }
}

}  // namespace
