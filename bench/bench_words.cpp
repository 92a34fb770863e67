// Reading a dictionary of 1000 lines into the pool, and the duplicate report over 1000 pairs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "words/WordLoading.h"
#include "words/WordPool.h"

namespace {

constexpr int PairCount = 1000;
// Every hundredth pair repeats the answer of the pair before it.
constexpr int DuplicateEvery = 100;

std::string ClueOf(int i) { return "clue" + std::to_string(i); }
std::string AnswerOf(int i) {
  // The last index of each hundred takes the answer before it: 98 and 99 both give "antwort98",
  // while their clues still differ. Over 1000 pairs that makes 10 duplicates, none of them
  // overlapping.
  const int answer = i % DuplicateEvery == DuplicateEvery - 1 ? i - 1 : i;
  return "antwort" + std::to_string(answer);
}

void BM_ReadDictionary(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "verbamesh-bench-1000.dic";
  {
    // The stream lives in its own block, so the file is flushed and closed before the first read.
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < PairCount; ++i) out << ClueOf(i) << " - " << AnswerOf(i) << "\r\n";
  }
  for (auto _ : state) {
    // Each pass starts from an empty pool, so the count checked after the loop is that of the last
    // pass alone.
    PoolCount = 0;
    benchmark::DoNotOptimize(ReadDictionary(file.string()));
  }
  if (PoolCount != PairCount) state.SkipWithError("the file did not give 1000 pairs");
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * PairCount,
                         benchmark::Counter::kIsRate);
  std::filesystem::remove(file);
}
BENCHMARK(BM_ReadDictionary)->Unit(benchmark::kMicrosecond);

// Counts the boxes instead of showing them.
class CountingWordListWindow : public WordListWindow {
 public:
  void MessageBox(const std::string&, const std::string&) override { ++boxes; }
  void ShowMessage(const std::string&) override { ++boxes; }
  void SetWordCountCaption(const std::string&) override {}
  long long boxes = 0;
};

void BM_ReportDuplicates(benchmark::State& state) {
  PoolCount = 0;
  // Fills the pool directly, without a file, so PairCount must not exceed PoolCapacity.
  for (int i = 0; i < PairCount; ++i) WordPool[PoolCount++] = {ClueOf(i), AnswerOf(i)};
  CountingWordListWindow window;
  for (auto _ : state) ReportDuplicates(window);
  // The window counts on through all iterations, hence the division: 1000 / 100 gives 10 boxes a
  // report.
  const long long perReport = window.boxes / static_cast<long long>(state.iterations());
  if (perReport != PairCount / DuplicateEvery) state.SkipWithError("unexpected number of boxes");
  state.counters["boxes/report"] = benchmark::Counter(static_cast<double>(perReport));
  // Each unordered pair counts once, 1000 * 999 / 2 = 499500 a report; the cast comes first, so
  // the whole product is computed in double.
  state.counters["pairs compared/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * PairCount * (PairCount - 1) / 2,
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportDuplicates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
