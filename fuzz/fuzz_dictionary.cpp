// Fuzzes the dictionary reader: the input is a .dic file, read into the pool, searched for
// duplicate pairs and built into a crossword that is cancelled after a bounded number of pumps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "support/TestSupport.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"

namespace {

// One restart after 500 failed attempts and a hundred attempts on the fresh grid. A build that
// never finishes costs a full scan per pump, so the bound sets the pace of the whole run.
constexpr long long PumpsBeforeCancel = 600;

// Counts the boxes instead of keeping them.
class CountingWindow : public WordListWindow {
 public:
  void MessageBox(const std::string&, const std::string& caption) override {
    FUZZ_CHECK(caption == "Duplicate words");
    ++boxes;
  }
  void ShowMessage(const std::string&) override { FUZZ_CHECK(false); }
  void SetWordCountCaption(const std::string&) override { FUZZ_CHECK(false); }
  long long boxes = 0;
};

// Pairs of entries that are equal by some key, counted another way than the double loop: from the
// runs of equal keys in sorted order. The keys are views of the pool's words, so a full pool costs
// a sort and no copies.
template <typename Key>
long long EqualPairs(Key key) {
  std::vector<decltype(key(WordPool[0]))> keys;
  keys.reserve(static_cast<std::size_t>(PoolCount));
  for (std::int32_t i = 0; i < PoolCount; ++i) keys.push_back(key(WordPool[i]));
  std::sort(keys.begin(), keys.end());
  long long pairs = 0;
  // An entry equal to the run of k before it makes k new pairs.
  for (std::size_t i = 1, run = 0; i < keys.size(); ++i) {
    run = keys[i] == keys[i - 1] ? run + 1 : 0;
    pairs += static_cast<long long>(run);
  }
  return pairs;
}

long long ExpectedDuplicatePairs() {
  using View = std::string_view;
  const long long sameClue = EqualPairs([](const Words& w) { return View(w.Clue); });
  const long long sameAnswer = EqualPairs([](const Words& w) { return View(w.Answer); });
  const long long sameBoth =
      EqualPairs([](const Words& w) { return std::make_pair(View(w.Clue), View(w.Answer)); });
  return sameClue + sameAnswer - sameBoth;
}

// What every token of a dictionary line is: at most one line buffer long, and free of the bytes
// that cut, end or are dropped from a line.
void CheckToken(const std::string& token) {
  FUZZ_CHECK(token.size() <= 79);
  FUZZ_CHECK(token.find_first_of(std::string_view(" -\n\r\x1a\0", 6)) == std::string::npos);
}

void CheckPool() {
  FUZZ_CHECK(PoolCount >= 0 && PoolCount <= PoolCapacity);
  FUZZ_CHECK(!PoolOverflowed || PoolCount == PoolCapacity);
  for (std::int32_t i = 0; i < PoolCount; ++i) {
    CheckToken(WordPool[i].Clue);
    CheckToken(WordPool[i].Answer);
    FUZZ_CHECK(!WordPool[i].Clue.empty() || WordPool[i].Answer.empty());
  }
}

// A build ends finished or cancelled, with its controls hidden and every placed word on the grid.
void CheckBuild(const FakeBuildWindow& window) {
  FUZZ_CHECK(!window.progressVisible && !window.cancelVisible && !window.buildingVisible);
  FUZZ_CHECK(BuildRunning == 0);
  FUZZ_CHECK(PlacedCount == 0 || PlacedCount == WordTarget);
  FUZZ_CHECK(static_cast<std::int32_t>(window.clues.size()) == PlacedCount);
  for (std::int32_t w = 0; w < PlacedCount; ++w) {
    const MatrWords& word = PlacedWords[w];
    const auto length = static_cast<std::int32_t>(word.Answer.size());
    FUZZ_CHECK(length >= 1);
    const std::int32_t start = word.Direction == Vertical ? word.Y : word.X;
    FUZZ_CHECK(InGrid(word.X, word.Y) && start + length < GridSize);
    for (std::int32_t i = 0; i < length; ++i) {
      std::int32_t x = word.X, y = word.Y;
      StepAlong(word.Direction, x, y, i);
      FUZZ_CHECK(Grid[x][y].Solution == static_cast<std::uint8_t>(word.Answer[i]));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static ScratchDirectory directory;  // the working directory of every run, removed at exit
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetAllState();
  {
    std::ofstream out("fuzz.dic", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  FUZZ_CHECK(ReadDictionary("fuzz.dic"));
  CheckPool();

  CountingWindow words;
  ReportDuplicates(words);
  // A box per pair up to the limit, then one box for all the others.
  const long long pairs = ExpectedDuplicatePairs();
  FUZZ_CHECK(words.boxes ==
             std::min(pairs, DuplicateBoxLimit) + (pairs > DuplicateBoxLimit ? 1 : 0));

  // The size follows the input's length, so that every grid size is reached.
  GridSize = 10 + 5 * static_cast<std::int32_t>(size % 3);
  SeedRandom(static_cast<std::uint32_t>(size));
  ClearGrid();
  FakeBuildWindow build;
  build.cancelAtPump = PumpsBeforeCancel;
  BuildCrossword(build);
  if (PoolCount < GridSize * GridSize / 10) {
    FUZZ_CHECK(build.messages.size() == 1 && build.messages[0] == "Not enough words!");
    FUZZ_CHECK(build.pumps == 0);
  } else {
    FUZZ_CHECK(build.messages.empty());
    FUZZ_CHECK(build.pumps <= PumpsBeforeCancel);
    CheckBuild(build);
  }
  ResetAllState();  // frees what the run allocated, so that no run looks like a leak
  return 0;
}
