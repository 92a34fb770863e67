// The crossword generator: invariants of finished builds, refusal, cancel and restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "support/TestSupport.h"
#include "words/WordPool.h"

namespace {

// Short answers over a few common letters, so that builds finish after few restarts.
Pairs ShortPool(int count, unsigned seed) {
  const std::string letters = "aeinorstl";
  Pairs pairs;
  unsigned state = seed;
  for (int i = 0; i < count; ++i) {
    std::string answer;
    state = state * 1103515245u + 12345u;
    const int length = 3 + static_cast<int>((state >> 16) % 4);
    for (int k = 0; k < length; ++k) {
      state = state * 1103515245u + 12345u;
      answer += letters[(state >> 16) % letters.size()];
    }
    pairs.emplace_back("clue" + std::to_string(i), answer);
  }
  return pairs;
}

bool LetterAt(int x, int y) { return InGrid(x, y) && HoldsLetter(Grid[x][y]); }

// Checks every promise a finished build makes about the grid and the table.
void ExpectFinishedBuild(const FakeBuildWindow& window) {
  const int n = GridSize;
  ASSERT_EQ(PlacedCount, WordTarget);
  ASSERT_EQ(WordTarget, n * n / 10);

  // Each word lies where its entry says, and every crossing agrees (a later word laid over an
  // earlier one may take over its cells' index, so a cell may name the later of the two).
  for (int i = 0; i < PlacedCount; ++i) {
    const MatrWords& word = PlacedWords[i];
    SCOPED_TRACE(word.Answer);
    ASSERT_TRUE(word.Direction == Horizontal || word.Direction == Vertical);
    const int length = static_cast<int>(word.Answer.size());
    for (int k = 0; k < length; ++k) {
      int x = word.X, y = word.Y;
      StepAlong(word.Direction, x, y, k);
      ASSERT_TRUE(InGrid(x, y));
      EXPECT_EQ(Grid[x][y].Solution, static_cast<std::uint8_t>(word.Answer[k]));
      const int index =
          word.Direction == Horizontal ? Grid[x][y].AcrossIndex : Grid[x][y].DownIndex;
      EXPECT_GE(index, i);
    }
    // The cell just after the last letter and the one before the first hold no letter.
    int ax = word.X, ay = word.Y, bx = word.X, by = word.Y;
    StepAlong(word.Direction, ax, ay, length);
    StepAlong(word.Direction, bx, by, -1);
    EXPECT_FALSE(LetterAt(ax, ay));
    EXPECT_FALSE(LetterAt(bx, by));
  }

  // Indices point at words that pass through the cell; letter cells have at least one.
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const Cell& cell = Grid[x][y];
      if (!HoldsLetter(cell)) {
        EXPECT_EQ(cell.AcrossIndex, -1);
        EXPECT_EQ(cell.DownIndex, -1);
        continue;
      }
      EXPECT_TRUE(cell.AcrossIndex >= 0 || cell.DownIndex >= 0);
      if (cell.AcrossIndex >= 0) {
        const MatrWords& w = PlacedWords[cell.AcrossIndex];
        EXPECT_EQ(w.Direction, Horizontal);
        EXPECT_EQ(w.Y, y);
        EXPECT_EQ(static_cast<std::uint8_t>(w.Answer[x - w.X]), cell.Solution);
      }
      if (cell.DownIndex >= 0) {
        const MatrWords& w = PlacedWords[cell.DownIndex];
        EXPECT_EQ(w.Direction, Vertical);
        EXPECT_EQ(w.X, x);
        EXPECT_EQ(static_cast<std::uint8_t>(w.Answer[y - w.Y]), cell.Solution);
      }
    }

  // The last row and column never hold a letter.
  for (int i = 0; i < n; ++i) {
    EXPECT_FALSE(LetterAt(n - 1, i));
    EXPECT_FALSE(LetterAt(i, n - 1));
  }

  // The first word starts at the top-left corner, across.
  EXPECT_EQ(PlacedWords[0].X, 0);
  EXPECT_EQ(PlacedWords[0].Y, 0);
  EXPECT_EQ(PlacedWords[0].Direction, Horizontal);

  // One clue per placed word, sorted.
  std::vector<std::string> clues(static_cast<std::size_t>(PlacedCount));
  std::transform(PlacedWords.begin(), PlacedWords.begin() + PlacedCount, clues.begin(),
                 [](const MatrWords& word) { return word.Clue; });
  std::sort(clues.begin(), clues.end());
  EXPECT_EQ(window.clues, clues);

  EXPECT_FALSE(window.progressVisible);
  EXPECT_FALSE(window.cancelVisible);
  EXPECT_FALSE(window.buildingVisible);
  EXPECT_EQ(window.progressMax, WordTarget);
  EXPECT_EQ(window.progressPosition, WordTarget);
  EXPECT_EQ(BuildRunning, 0);
}

class Generator : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
};

TEST_F(Generator, FinishedBuildsKeepEveryInvariant) {
  for (const int size : GridSizes) {
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("size " + std::to_string(size) + " seed " + std::to_string(seed));
      ResetAllState();
      SetPool(ShortPool(300, seed));
      GridSize = size;
      SeedRandom(seed);
      ClearGrid();
      FakeBuildWindow window;
      BuildCrossword(window);
      EXPECT_TRUE(window.messages.empty());
      EXPECT_TRUE(window.cancelFocused);
      ExpectFinishedBuild(window);
    }
  }
}

TEST_F(Generator, NoWordCrossesAnEarlierWordAtItsSecondLetter) {
  SetPool(ShortPool(300, 9));
  GridSize = 20;
  SeedRandom(9);
  ClearGrid();
  FakeBuildWindow window;
  BuildCrossword(window);
  ASSERT_EQ(PlacedCount, 40);
  for (int i = 0; i < PlacedCount; ++i) {
    const MatrWords& w = PlacedWords[i];
    int x = w.X, y = w.Y;
    StepAlong(w.Direction, x, y, 1);
    const Cell& second = Grid[x][y];
    // The crossing direction's index at a word's second letter stays free, or belongs to a
    // word laid exactly over it.
    const int other = w.Direction == Horizontal ? second.DownIndex : second.AcrossIndex;
    EXPECT_EQ(other, -1) << w.Answer;
  }
}

TEST_F(Generator, RefusesWithTooFewPairsAndChangesOnlyTheTarget) {
  SetPool(ShortPool(21, 4));
  GridSize = 15;
  ClearGrid();
  PlacedWords[0].Clue = "before";
  FakeBuildWindow window;
  window.clues = {"old clue"};
  BuildCrossword(window);
  EXPECT_EQ(window.messages, std::vector<std::string>{"Not enough words!"});
  EXPECT_EQ(WordTarget, 22);
  EXPECT_EQ(window.pumps, 0);
  EXPECT_EQ(window.clues, std::vector<std::string>{"old clue"});
  EXPECT_FALSE(window.progressVisible);
  EXPECT_EQ(PlacedCount, 0);
  EXPECT_EQ(PlacedWords[0].Clue, "before");
}

TEST_F(Generator, PoolOfExactlyTheTargetPlacesEveryPair) {
  const Pairs pool = ShortPool(22, 5);
  SetPool(pool);
  GridSize = 15;
  SeedRandom(5);
  ClearGrid();
  FakeBuildWindow window;
  BuildCrossword(window);
  ExpectFinishedBuild(window);
  std::multiset<std::string> placed, expected;
  for (int i = 0; i < PlacedCount; ++i) placed.insert(PlacedWords[i].Clue);
  for (const auto& pair : pool) expected.insert(pair.first);
  EXPECT_EQ(placed, expected);
}

TEST_F(Generator, CancelAtTheKthPumpLeavesAnEmptyGrid) {
  for (long long k : {1LL, 5LL, 30LL}) {
    SCOPED_TRACE(k);
    ResetAllState();
    SetPool(ShortPool(300, 6));
    GridSize = 20;
    SeedRandom(6);
    ClearGrid();
    FakeBuildWindow window;
    window.cancelAtPump = k;
    BuildCrossword(window);
    EXPECT_EQ(window.pumps, k);
    EXPECT_EQ(PlacedCount, 0);
    EXPECT_TRUE(window.clues.empty());
    std::string empty;
    for (int row = 0; row < 20; ++row) empty += std::string(20, '.') + "\n";
    EXPECT_EQ(PictureOfGrid(), empty);
    EXPECT_FALSE(window.progressVisible);
    EXPECT_FALSE(window.cancelVisible);
    EXPECT_FALSE(window.buildingVisible);
    EXPECT_EQ(CancelBuild, 1);
  }
}

TEST_F(Generator, RestartsAfter500FailedAttempts) {
  // Answers without a shared letter: the first word is placed and nothing can cross it.
  SetPool({{"c0", "abc"},
           {"c1", "def"},
           {"c2", "ghi"},
           {"c3", "jkl"},
           {"c4", "mno"},
           {"c5", "pqr"},
           {"c6", "stu"},
           {"c7", "vwx"},
           {"c8", "yz"},
           {"c9", "AB"}});
  GridSize = 10;
  SeedRandom(7);
  ClearGrid();
  FakeBuildWindow window;
  std::vector<std::pair<int, int>> seen;  // placed count and clue count at chosen pumps
  window.onPump = [&](long long pump) {
    if (pump == 2 || pump == 501 || pump == 502 || pump == 503)
      seen.emplace_back(PlacedCount, window.clues.size());
  };
  window.cancelAtPump = 503;
  BuildCrossword(window);
  // Pump 1 places the first word; pumps 2 to 501 are the 500 failures; the attempt of pump 502
  // restarts on an empty grid and places a first word again.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 1}, {1, 1}}));
  EXPECT_EQ(window.clueClears, 1 + 1 + 1);  // start, restart, cancel
}

TEST_F(Generator, PoolThatNeverFitsKeepsRestartingUntilCancel) {
  Pairs pool;
  for (int i = 0; i < 10; ++i) pool.emplace_back("c" + std::to_string(i), std::string(10 + i, 'a'));
  SetPool(pool);
  GridSize = 10;
  SeedRandom(8);
  ClearGrid();
  FakeBuildWindow window;
  window.cancelAtPump = 1503;
  BuildCrossword(window);
  EXPECT_EQ(PlacedCount, 0);
  // Restarts at pumps 501 and 1002 (each restarting attempt starts the count again), then Cancel.
  EXPECT_EQ(window.clueClears, 1 + 2 + 1);
}

TEST_F(Generator, SameSeedGivesTheSameCrossword) {
  SetPool(ShortPool(300, 10));
  GridSize = 15;
  auto build = [] {
    SeedRandom(42);
    ClearGrid();
    FakeBuildWindow window;
    BuildCrossword(window);
    return std::make_pair(PictureOfGrid(), window.clues);
  };
  EXPECT_EQ(build(), build());
}

}  // namespace
