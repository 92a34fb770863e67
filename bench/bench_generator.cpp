// BuildCrossword against its plain reference at the three sizes: builds, attempts and restarts
// per second, and how many times faster the program's generator is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/QuietBuildWindow.h"
#include "grid/Random.h"
#include "reference/GeneratorPools.h"
#include "reference/ReferenceGenerator.h"

namespace {

// A window whose pump does nothing; it counts pumps (one per attempt) and clue-list clears (one
// at the start and one per restart).
class SilentBuildWindow : public QuietBuildWindow {
 public:
  void ClearClues() override { ++clears; }
  void ProcessMessages() override { ++pumps; }

  long long pumps = 0;
  long long clears = 0;
};

// Every iteration builds once for each of these seeds, so both generators do the same work.
constexpr unsigned SeedCount = 16;

const NamedPool& Nouns() {
  static const NamedPool pool = GermanNounsPool();
  return pool;
}

template <void (*Build)(BuildWindow&)>
void BuildOverSeeds(benchmark::State& state) {
  LoadPool(Nouns().pairs);
  const int size = static_cast<int>(state.range(0));
  long long attempts = 0, restarts = 0, builds = 0;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= SeedCount; ++seed) {
      GridSize = size;
      SeedRandom(seed);
      ClearGrid();
      SilentBuildWindow window;
      Build(window);
      attempts += window.pumps;
      restarts += window.clears - 1;
      ++builds;
    }
  }
  state.SetLabel(Nouns().name);
  state.counters["builds/s"] = benchmark::Counter(builds, benchmark::Counter::kIsRate);
  state.counters["attempts/s"] = benchmark::Counter(attempts, benchmark::Counter::kIsRate);
  state.counters["restarts/build"] = benchmark::Counter(static_cast<double>(restarts) / builds);
  state.counters["attempts/build"] = benchmark::Counter(static_cast<double>(attempts) / builds);
}

void BM_BuildCrossword(benchmark::State& state) { BuildOverSeeds<BuildCrossword>(state); }
void BM_ReferenceBuildCrossword(benchmark::State& state) {
  BuildOverSeeds<ReferenceBuildCrossword>(state);
}

// Every size the player can choose.
void AtEverySize(benchmark::internal::Benchmark* benchmark) {
  for (const std::int32_t size : GridSizes) benchmark->Arg(size);
}

BENCHMARK(BM_BuildCrossword)->Apply(AtEverySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceBuildCrossword)->Apply(AtEverySize)->Unit(benchmark::kMillisecond);

// The console report, followed by the program's speed over the reference's at each size.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto found = run.counters.find("attempts/s");
      if (found != run.counters.end()) attemptsPerSecond_[run.benchmark_name()] = found->second;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* size : {"10", "15", "20"}) {
      const auto program = attemptsPerSecond_.find(std::string("BM_BuildCrossword/") + size);
      const auto reference =
          attemptsPerSecond_.find(std::string("BM_ReferenceBuildCrossword/") + size);
      if (program == attemptsPerSecond_.end() || reference == attemptsPerSecond_.end()) continue;
      std::printf(
          "size %s: BuildCrossword makes %.1f times as many attempts per second as the reference\n",
          size, program->second / reference->second);
    }
  }

 private:
  std::map<std::string, double> attemptsPerSecond_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colours only on a terminal, so that a report sent to a file stays plain text.
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
