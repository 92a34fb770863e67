// The grid primitives: clearing, the fit test and writing, at the grid's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/Grid.h"
#include "support/TestSupport.h"

namespace {

class GridPrimitives : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    ClearGrid();
  }
};

struct FitCase {
  const char* name;
  int x, y;
  std::string word;
  int kind;
  bool fits;
};

TEST_F(GridPrimitives, WordFitsOnEmptyGridAtTheEdges) {
  const std::string nine(9, 'a'), ten(10, 'a');
  const std::vector<FitCase> cases = {
      // The bound is strict: the last column and row are never reached.
      {"9 across from column 0", 0, 0, nine, Horizontal, true},
      {"9 down from row 0", 0, 0, nine, Vertical, true},
      {"10 across", 0, 0, ten, Horizontal, false},
      {"10 down", 0, 0, ten, Vertical, false},
      {"9 across from column 1", 1, 0, nine, Horizontal, false},
      {"9 down from row 1", 0, 1, nine, Vertical, false},
      {"unknown kind runs across", 0, 0, nine, 99, true},
      {"unknown kind bound across", 1, 0, nine, 99, false},
      // Starts outside the grid never fit, even for an empty word.
      {"empty word outside", -1, 0, "", Horizontal, false},
      {"empty word at n", 10, 0, "", Vertical, false},
      {"empty word inside", 3, 3, "", Horizontal, true},
      // The single-cell test: outside the grid counts as free.
      {"single left", -1, 0, "", SingleCell, true},
      {"single above", 0, -1, "", SingleCell, true},
      {"single right", 10, 0, "", SingleCell, true},
      {"single below", 0, 10, "", SingleCell, true},
      {"single inside", 4, 4, "", SingleCell, true},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WordFits(c.x, c.y, c.word, c.kind), c.fits);
  }
}

TEST_F(GridPrimitives, WordFitsAgainstLettersAndBlockedCells) {
  GridFromPicture(
      "..c.......\n"
      "..#.......\n"
      "....\xe4.....\n"
      "..........\n"
      "..........\n"
      "..........\n"
      "..........\n"
      "..........\n"
      "..........\n"
      "\t.........\n");
  EXPECT_TRUE(WordFits(0, 0, "arc", Horizontal));   // same letter
  EXPECT_FALSE(WordFits(0, 0, "art", Horizontal));  // different letter
  EXPECT_FALSE(WordFits(2, 0, "cow", Vertical));    // runs into a blocked cell
  EXPECT_TRUE(WordFits(4, 0, "ab\xe4", Vertical));  // bytes compared unsigned
  EXPECT_FALSE(WordFits(4, 0, "abc", Vertical));
  EXPECT_TRUE(WordFits(2, 1, "", SingleCell));   // blocked counts as free
  EXPECT_FALSE(WordFits(2, 0, "", SingleCell));  // a letter does not
  EXPECT_FALSE(WordFits(0, 9, "", SingleCell));  // nor a tab, the end of an answer
}

TEST_F(GridPrimitives, PlaceWordWritesItsDirectionOnly) {
  PlaceWord(2, 0, "cat", Vertical, 0);
  PlaceWord(1, 1, "oak", Horizontal, 1);
  EXPECT_EQ(Grid[2][1].Solution, 'a');
  EXPECT_EQ(Grid[2][1].DownIndex, 0);    // the crossing keeps its vertical word
  EXPECT_EQ(Grid[2][1].AcrossIndex, 1);  // and gains the horizontal one
  EXPECT_EQ(Grid[1][1].DownIndex, -1);
  EXPECT_EQ(Grid[3][1].Solution, 'k');
  Grid[3][1].Entered = 'x';
  PlaceWord(3, 1, "k", Horizontal, 2);
  EXPECT_EQ(Grid[3][1].Entered, 'x');  // the player's letter is never touched
}

TEST_F(GridPrimitives, SetBlockedOnlyOnEmptyCellsInside) {
  PlaceWord(0, 0, "ab", Horizontal, 0);
  PlaceWord(0, 0, "", SingleCell, 5);
  PlaceWord(4, 4, "", SingleCell, 5);
  PlaceWord(4, 4, "", SingleCell, 5);
  PlaceWord(-1, 0, "", SingleCell, 5);
  PlaceWord(10, 0, "", SingleCell, 5);
  EXPECT_EQ(PictureOfGrid().substr(0, 11), "ab........\n");
  EXPECT_EQ(Grid[4][4].Solution, Blocked);
  EXPECT_EQ(Grid[4][4].AcrossIndex, -1);
  EXPECT_EQ(Grid[0][0].AcrossIndex, 0);
}

TEST_F(GridPrimitives, PlaceWordOutsideTheGridWritesNothing) {
  PlaceWord(-1, 3, "abc", Horizontal, 0);
  PlaceWord(3, 10, "abc", Vertical, 0);
  // A caller that skipped the fit test still cannot write past the grid.
  PlaceWord(8, 0, "abcdef", Horizontal, 0);
  GridSize = 20;
  PlaceWord(18, 19, "abcdef", Horizontal, 0);
  GridSize = 10;
  int letters = 0;
  for (const auto& column : Grid)
    for (const Cell& cell : column) letters += HoldsLetter(cell);
  EXPECT_EQ(letters, 2 + 2);
}

TEST_F(GridPrimitives, ClearGridResetsAll400CellsButKeepsTheTable) {
  GridSize = 20;
  PlaceWord(0, 19, "abcdefghijklmnopqrs", Horizontal, 39);
  Grid[19][19].Entered = 'z';
  PlacedWords[0].Clue = "kept";
  PlacedCount = 40;
  ClearGrid();
  GridSize = 10;
  for (const auto& column : Grid)
    for (const Cell& cell : column) {
      EXPECT_EQ(cell.Entered, 0);
      EXPECT_EQ(cell.Solution, 0);
      EXPECT_EQ(cell.AcrossIndex, -1);
      EXPECT_EQ(cell.DownIndex, -1);
    }
  EXPECT_EQ(PlacedCount, 0);
  EXPECT_EQ(PlacedWords[0].Clue, "kept");
}

}  // namespace
