// Judging the player's letters: the completion test, the wrong letters Check marks and Solve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/Grid.h"
#include "play/Judging.h"
#include "support/TestSupport.h"
#include "words/NationalLetters.h"

namespace {

class RecordingBox : public CompletionWindow {
 public:
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    solvedAtMessage.push_back(Solved);
  }
  std::vector<std::string> messages;
  std::vector<std::uint8_t> solvedAtMessage;
};

// Entered letters from rows of text: '.' none, any other byte the letter.
void EnteredFromPicture(const std::string& picture) {
  int x = 0, y = 0;
  for (const char c : picture) {
    if (c == '\n') {
      ++y;
      x = 0;
      continue;
    }
    Grid[x++][y].Entered = c == '.' ? 0 : static_cast<std::uint8_t>(c);
  }
}

class Judging : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  RecordingBox box;
};

TEST_F(Judging, AGridWithoutLetterCellsIsComplete) {
  GridFromPicture(
      "#..\n"
      "...\n"
      "..#\n");
  EnteredFromPicture(
      "x..\n"
      ".y.\n"
      "...\n");  // letters on empty and blocked cells do not matter
  CheckCompleted(box);
  EXPECT_EQ(box.messages, std::vector<std::string>{"Congratulations, you solved the puzzle!"});
  EXPECT_EQ(box.solvedAtMessage, std::vector<std::uint8_t>{0});  // set after the box is dismissed
  EXPECT_EQ(Solved, 1);
}

TEST_F(Judging, CongratulatesOnlyWhenEveryLetterIsRightAndOnlyOnce) {
  GridFromPicture(
      "cat\n"
      "#.A\n"
      "...\n");
  EnteredFromPicture(
      "ca.\n"
      "..A\n");
  CheckCompleted(box);  // one letter missing
  EnteredFromPicture(
      "cat\n"
      "..a\n");
  CheckCompleted(box);  // a plain letter where the national one belongs
  EXPECT_TRUE(box.messages.empty());
  EXPECT_EQ(Solved, 0);

  EnteredFromPicture(
      "cat\n"
      "..A\n");
  CheckCompleted(box);
  CheckCompleted(box);
  EXPECT_EQ(box.messages.size(), 1u);

  Solved = 0;  // as New does after a build
  CheckCompleted(box);
  EXPECT_EQ(box.messages.size(), 2u);
}

TEST_F(Judging, OnlyTheSquareInUseCounts) {
  GridSize = 20;
  ClearGrid();
  Grid[2][2] = {'d', 'd', 0, -1};
  Grid[15][3] = {'x', 'o', 0, -1};  // wrong, beyond column 9
  GridSize = 10;
  EXPECT_TRUE(GridComplete());
  EXPECT_TRUE(CheckMarks().empty());
  GridSize = 20;
  EXPECT_FALSE(GridComplete());
  EXPECT_EQ(CheckMarks(), (std::vector<CheckMark>{{15, 3, 'X'}}));
  GridSize = 10;
  CheckCompleted(box);
  EXPECT_EQ(box.messages.size(), 1u);
}

TEST_F(Judging, CheckMarksWrongLettersInDisplayForm) {
  LetterMap['A' - 65] = 196;
  LetterMap['O' - 65] = 214;
  GridFromPicture(
      "cAt#\n"
      "o..d\n"
      "g.ok\n"
      "..O.\n");
  EnteredFromPicture(
      "cat.\n"    // (1,0): plain a where the national A belongs
      "x.zd\n"    // (0,1): wrong; (2,1): a letter on an empty cell is not judged
      "..Ok\n"    // (2,2): national O where the plain o belongs; (0,2) empty: never marked
      "..O.\n");  // right national letter
  // Columns outer, rows inner.
  EXPECT_EQ(CheckMarks(), (std::vector<CheckMark>{{0, 1, 'X'}, {1, 0, 'A'}, {2, 2, 214}}));
  EXPECT_EQ(Solved, 0);

  EnteredFromPicture(
      "cAt.\n"
      "o..d\n"
      "..ok\n"
      "..O.\n");
  EXPECT_TRUE(CheckMarks().empty());
}

TEST_F(Judging, RevealSolutionFillsLetterCellsOfTheSquareAndSilencesTheTest) {
  GridFromPicture(
      "ab#\n"
      "..c\n"
      "...\n");
  EnteredFromPicture(
      "xq.\n"
      "z..\n");
  Grid[1][2].Entered = 'm';        // a letter on a blocked cell stays
  Grid[7][7] = {'y', 'n', 0, -1};  // outside the 3 by 3 square in use
  RevealSolution();
  EXPECT_EQ(Grid[0][0].Entered, 'a');
  EXPECT_EQ(Grid[1][0].Entered, 'b');
  EXPECT_EQ(Grid[2][1].Entered, 'c');
  EXPECT_EQ(Grid[0][1].Entered, 'z');  // empty cell keeps what it had
  EXPECT_EQ(Grid[1][2].Entered, 'm');
  EXPECT_EQ(Grid[7][7].Entered, 'y');
  EXPECT_EQ(Solved, 1);
  CheckCompleted(box);
  EXPECT_TRUE(box.messages.empty());
}

}  // namespace
