// verbamesh-words on full lists: check of the shipped folder and of the same filled up to the
// pool's 1000 pairs, builds included; import of a spreadsheet of 1000 pairs into a new folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ShippedData.h"
#include "words/WordPool.h"
#include "wordtool/Check.h"
#include "wordtool/WordTool.h"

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

// A teacher's spreadsheet: a header row, semicolons, quoted fields, Polish answers with their
// national letters; 1000 pairs, imported into an empty folder, charset.nor and the key table
// included, from the command to the files in place.
void BM_ImportSpreadsheetOf1000Pairs(benchmark::State& state) {
  ScratchDirectory folder;
  const char* const stems[] = {"\"jab\u0142ko\"",      "r\u0119ka",
                               "\u0142\u00f3\u017cko", "\u017arebi\u0119",
                               "ga\u0142\u0105\u017a", "s\u0142o\u0144ce",
                               "\u015bnieg",           "chleb"};
  std::string sheet = "English;Polski\r\n";
  for (int n = 0; n < PoolCapacity; ++n)
    sheet += "word" + std::to_string(n) + ";" + stems[n % 8] +
             std::string(1, static_cast<char>('a' + n % 26)) +
             std::string(1, static_cast<char>('a' + n / 26 % 26)) + "\r\n";
  folder.Write("sheet.csv", sheet);
  std::filesystem::create_directory("pl");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove("pl/list.dic");
    std::filesystem::remove("pl/charset.nor");
    state.ResumeTiming();
    std::istringstream in;
    std::ostringstream out, err;
    if (RunWordTool({"import", "sheet.csv", "pl/list.dic"}, in, out, err) != 0)
      state.SkipWithError(err.str().c_str());
  }
  state.counters["pairs"] = PoolCapacity;
}
BENCHMARK(BM_ImportSpreadsheetOf1000Pairs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
