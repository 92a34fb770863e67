// verbamesh-words check on a full folder: the shipped lists, and the same filled up to the pool's
// 1000 pairs, builds included.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "ShippedData.h"
#include "words/WordPool.h"
#include "wordtool/Check.h"

namespace {

void Check(benchmark::State& state) {
  CheckResult result;
  for (auto _ : state) result = CheckFolder(".");
  int pairs = 0;
  for (const BuildReport& report : result.Builds) pairs = std::max(pairs, report.Pairs);
  state.counters["pairs"] = pairs;
  state.counters["findings"] = static_cast<double>(result.Found.size());
  state.counters["attempts/s"] = result.AttemptsPerSecond;
}

void BM_CheckShippedFolder(benchmark::State& state) {
  ShippedDataDirectory folder;
  Check(state);
}
BENCHMARK(BM_CheckShippedFolder)->Unit(benchmark::kMillisecond);

// nouns.dic gets pairs of its own added until the folder holds exactly the pool's capacity.
void BM_CheckFullFolder(benchmark::State& state) {
  ShippedDataDirectory folder;
  int pairs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() != ".dic") continue;
    PoolCount = 0;
    ReadDictionary(entry.path().string());
    pairs += PoolCount;
  }
  std::ofstream nouns("nouns.dic", std::ios::binary | std::ios::app);
  for (int n = 0; pairs < PoolCapacity; ++n, ++pairs)
    nouns << "extra" << n << " - xtra" << static_cast<char>('a' + n % 26)
          << static_cast<char>('a' + n / 26) << "\n";
  nouns.close();
  Check(state);
}
BENCHMARK(BM_CheckFullFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
