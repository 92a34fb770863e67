// What a sheet takes from the built crossword: numbers in reading order with one number for a
// cell that starts two words, an entry for every word (two words with one clue stay two), the
// key's letters through the national letters, and the details line.
#include <gtest/gtest.h>

#include "sheet/SheetCrossword.h"
#include "support/TestSupport.h"
#include "words/NationalLetters.h"

// Entries show as the sheet prints them when a check fails.
void PrintTo(const SheetEntry& e, std::ostream* out) {
  *out << e.Number << ". " << e.Clue.toStdString() << " (" << e.Length << ") "
       << e.Answer.toStdString();
}

namespace {

class SheetCrosswordTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
};

void Place(int index, const char* clue, const char* answer, int x, int y, std::int32_t direction) {
  PlacedWords[index] = {clue, answer, x, y, direction};
  PlacedCount = std::max(PlacedCount, index + 1);
}

TEST_F(SheetCrosswordTest, NumbersEntriesAndNationalLetters) {
  // The Polish letter Ł, as the pair's charset.nor gives it: L is 163 in Central European.
  FontCharset = 238;
  LetterMap['L' - 'A'] = 163;
  GridFromPicture(
      "....kot\n"
      "......\n"
      "dog...\n"
      "o..Lad\n"
      "t.....\n"
      "......\n"
      "......\n");
  // Placed out of reading order: the numbers follow the cells, not the order of placing.
  Place(0, "order", "Lad", 3, 3, Horizontal);
  Place(1, "animal", "dog", 0, 2, Horizontal);
  Place(2, "animal", "dot", 0, 2, Vertical);
  Place(3, "cat", "kot", 4, 0, Horizontal);
  const SheetCrossword sheet = TakeCrossword({});
  EXPECT_EQ(sheet.Size, 7);
  EXPECT_EQ(sheet.Number[4][0], 1);
  EXPECT_EQ(sheet.Number[0][2], 2);  // across and down from one cell: one number
  EXPECT_EQ(sheet.Number[3][3], 3);
  EXPECT_EQ(sheet.Number[1][2], 0);
  EXPECT_EQ(sheet.Across, (std::vector<SheetEntry>{{1, "cat", 3, "kot"},
                                                   {2, "animal", 3, "dog"},
                                                   {3, "order", 3, "ład"}}));
  EXPECT_EQ(sheet.Down, (std::vector<SheetEntry>{{2, "animal", 3, "dot"}}));
  EXPECT_EQ(sheet.Letter[3][3], "Ł");
  EXPECT_EQ(sheet.Letter[4][3], "A");
  EXPECT_TRUE(sheet.LetterCell[0][4]);
  EXPECT_FALSE(sheet.LetterCell[1][3]);
}

TEST_F(SheetCrosswordTest, DetailsLine) {
  struct Row {
    SheetDescription Description;
    const char* Line;
  };
  const Row rows[] = {
      {{{}, "en-pl", {"nouns", "food"}, 3}, "English → Polish · 15 × 15 · nouns, food · seed 3"},
      {{{}, "de-en", {"nouns"}, {}}, "German → English · 15 × 15 · nouns"},
      // A folder of the player's own names no languages.
      {{{}, "pt", {"nouns"}, 0}, "15 × 15 · nouns · seed 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Line);
    EXPECT_EQ(DetailsLine(row.Description, 15), QString(row.Line));
  }
}

}  // namespace
