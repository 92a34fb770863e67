// The placed words that the pointer and the clue list search, and the clues through a cell.
#include <gtest/gtest.h>

#include "app/WordSearch.h"
#include "support/TestSupport.h"

namespace {

class WordSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    // Distinct clues show which entry a lookup read, and entries past the target have text too, so
    // an empty result there comes from the bound.
    for (std::size_t k = 0; k < PlacedWords.size(); ++k)
      PlacedWords[k].Clue = "clue" + std::to_string(k);
  }
  void TearDown() override { ResetAllState(); }
};

TEST_F(WordSearch, CoversTheFirstWordTargetEntriesAndNeverMoreThanTheTable) {
  struct Row {
    std::int32_t target;
    std::size_t searched;
  };
  // The expected sizes follow a table of 40 entries: 41 is cut to 40, and -3 must give 0 instead
  // of wrapping to a huge unsigned size.
  for (const Row row :
       {Row{10, 10}, Row{40, 40}, Row{41, 40}, Row{1000, 40}, Row{0, 0}, Row{-3, 0}}) {
    SCOPED_TRACE(row.target);
    WordTarget = row.target;
    const std::span<const MatrWords> words = SearchedWords();
    EXPECT_EQ(words.size(), row.searched);
    // An empty span may hold any pointer, so the start is compared only when there are words.
    if (!words.empty()) {
      EXPECT_EQ(words.data(), PlacedWords.data());
    }
  }
}

TEST_F(WordSearch, CluesThroughACell) {
  WordTarget = 10;
  struct Row {
    const char* name;
    std::int32_t across, down;
    CellClues clues;
  };
  // With a target of 10, indices 0 to 9 name words; 10 is the first one past them and 39 the
  // table's last.
  const Row rows[] = {
      {"crossing", 3, 7, {"clue3", "clue7"}},
      {"horizontal only", 0, -1, {"clue0", ""}},
      {"vertical only", -1, 9, {"", "clue9"}},
      {"blocked or empty", -1, -1, {"", ""}},
      // An index past the words searched names no word.
      {"beyond the target", 10, 39, {"", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Cell cell;
    cell.AcrossIndex = row.across;
    cell.DownIndex = row.down;
    const CellClues clues = CluesThrough(cell);
    EXPECT_EQ(clues.Across, row.clues.Across);
    EXPECT_EQ(clues.Down, row.clues.Down);
  }
}

}  // namespace
