// The program's generator against its plain reference: for every seed the same grid, placed-word
// table, clue list, window calls and pump count.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "reference/BuildComparison.h"
#include "reference/GeneratorPools.h"
#include "reference/ReferenceGenerator.h"
#include "support/TestSupport.h"

namespace {

enum class PoolKind { GermanNouns, ShortAnswers, TabEndings, NeverCompleting };

struct Comparison {
  PoolKind pool;
  int size;
  unsigned firstSeed;
  unsigned seeds;
};

// A pool that never completes is compared over its first 10,000 attempts.
constexpr long long NeverCompletingCancelPump = 10000;

class GeneratorAgainstReference : public ::testing::TestWithParam<Comparison> {};

TEST_P(GeneratorAgainstReference, SameBuildForEverySeed) {
  const Comparison& c = GetParam();
  ResetAllState();
  WordPairs pool;
  long long cancelAt = 0;
  switch (c.pool) {
    case PoolKind::GermanNouns: {
      const NamedPool nouns = GermanNounsPool();
      RecordProperty("pool", nouns.name);
      pool = nouns.pairs;
      break;
    }
    case PoolKind::ShortAnswers: pool = ShortAnswerPool(); break;
    case PoolKind::TabEndings: pool = TabEndingPool(); break;
    case PoolKind::NeverCompleting:
      pool = NeverCompletingPool(c.size);
      cancelAt = NeverCompletingCancelPump;
      break;
  }
  for (unsigned seed = c.firstSeed; seed < c.firstSeed + c.seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto program = OutcomeOf(BuildCrossword, pool, c.size, seed, cancelAt);
    const auto reference = OutcomeOf(ReferenceBuildCrossword, pool, c.size, seed, cancelAt);
    ASSERT_EQ(FirstDifference(program, reference), "");
    // Each build ran as its pool promises: finished, or cancelled with an empty table.
    ASSERT_EQ(PlacedCount, c.pool == PoolKind::NeverCompleting ? 0 : WordTarget);
  }
}

// 200 seeds per pool and size, cut into parts that CTest runs side by side: the reference is slow
// by design, most of all where the grid fills up and the builds restart often.
std::vector<Comparison> Comparisons() {
  constexpr unsigned SeedCount = 200;
  auto partsOf = [](PoolKind pool, int size) -> unsigned {
    if (pool == PoolKind::GermanNouns || pool == PoolKind::TabEndings) return 8;
    if (pool == PoolKind::NeverCompleting) return size == 20 ? 8 : size == 15 ? 4 : 2;
    return 1;
  };
  std::vector<Comparison> out;
  for (PoolKind pool : {PoolKind::GermanNouns, PoolKind::ShortAnswers, PoolKind::TabEndings,
                        PoolKind::NeverCompleting})
    for (const int size : GridSizes) {
      const unsigned part = SeedCount / partsOf(pool, size);
      for (unsigned first = 1; first <= SeedCount; first += part)
        out.push_back({pool, size, first, part});
    }
  return out;
}

const char* PoolName(PoolKind pool) {
  switch (pool) {
    case PoolKind::GermanNouns: return "GermanNouns";
    case PoolKind::ShortAnswers: return "ShortAnswers";
    case PoolKind::TabEndings: return "TabEndings";
    case PoolKind::NeverCompleting: return "NeverCompleting";
  }
  return "?";
}

std::string NameOf(const Comparison& c) {
  return std::string(PoolName(c.pool)) + "_" + std::to_string(c.size) + "_seeds" +
         std::to_string(c.firstSeed) + "to" + std::to_string(c.firstSeed + c.seeds - 1);
}

// ctest's listing and a failure message show the case by its name, not as a byte dump.
void PrintTo(const Comparison& c, std::ostream* out) { *out << NameOf(c); }

std::string ComparisonName(const ::testing::TestParamInfo<Comparison>& info) {
  return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratorAgainstReference, ::testing::ValuesIn(Comparisons()),
                         ComparisonName);

// The size chooser is not held back during a build: every test of the plain scan reads GridSize
// afresh, so the next attempt works on the new size, and so must the program's generator.
TEST(GeneratorAgainstReferenceOnSizeChange, NextAttemptUsesTheNewSize) {
  struct Change {
    int from, to;
    long long atPump;
  };
  const WordPairs pool = GermanNounsPool().pairs;
  for (const Change change : {Change{20, 10, 150}, Change{10, 20, 30}, Change{15, 20, 400}}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("from " + std::to_string(change.from) + " to " + std::to_string(change.to) +
                   ", seed " + std::to_string(seed));
      auto resize = [change](long long pump) {
        if (pump == change.atPump) GridSize = change.to;
      };
      const auto program = OutcomeOf(BuildCrossword, pool, change.from, seed, 5000, resize);
      const auto reference =
          OutcomeOf(ReferenceBuildCrossword, pool, change.from, seed, 5000, resize);
      ASSERT_EQ(FirstDifference(program, reference), "");
    }
  }
}

// A guard stands only on an empty or a blocked cell. A cell holding a byte from 1 to 9, here the
// tab that ends "ab\t", is a word's cell. Were it free, "ab" would be laid over the front of
// "ab\t" with its last guard on the tab: the cells of a and b would pass to the new word, and the
// older one would keep nothing but its tab, which is drawn as no letter.
TEST(GuardRule, NoGuardOnTheTabThatEndsAWord) {
  auto emptyRows = [](int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += "..........\n";
    return rows;
  };
  struct Generator {
    const char* name;
    void (*build)(BuildWindow&);
  };
  for (const Generator g :
       {Generator{"program", BuildCrossword}, Generator{"reference", ReferenceBuildCrossword}}) {
    SCOPED_TRACE(g.name);
    ResetAllState();
    GridFromPicture(
        "ab\t#......\n"
        ".#........\n" +
        emptyRows(8));
    for (int x = 0; x < 3; ++x) Grid[x][0].AcrossIndex = 0;
    PlacedWords[0] = {"first", "ab\t", 0, 0, Horizontal};
    PlacedCount = 1;
    LoadPool(WordPairs(10, {"second", "ab"}));

    // The second word is placed at the first attempt; the build is stopped at the next.
    std::string picture;
    std::vector<int> firstWordCells;
    FakeBuildWindow window;
    window.onPump = [&](long long pump) {
      if (pump != 2) return;
      picture = PictureOfGrid();
      for (int x = 0; x < 3; ++x) firstWordCells.push_back(Grid[x][0].AcrossIndex);
      CancelBuild = 1;
    };
    g.build(window);
    EXPECT_EQ(picture,
              "ab\t#......\n"
              "b#........\n"
              "#.........\n" +
                  emptyRows(7));
    EXPECT_EQ(firstWordCells, (std::vector<int>{0, 0, 0}));
  }
}

}  // namespace
