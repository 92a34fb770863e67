// How the pool builds: the game's own generator at every size, over a fixed set of seeds, each
// build cancelled through its message pump once it runs past a bound.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Seeds 1 to 10: the same builds on every run and every machine.
inline constexpr int TrialSeeds = 10;
// Attempts (message pumps) after which a build is cancelled. Lists that build well need a few
// thousand; lists that build for minutes need hundreds of millions.
inline constexpr long long TrialBound = 500'000;

// Attempts that all the builds of one check take at most together, so that a folder of many lists
// that build slowly is still checked within a second or two. The shipped lists take a third of it.
inline constexpr long long CheckBuildBudget = 8'000'000;

enum class TrialVerdict { Quick, SlowAtTimes, Slow, TooFewPairs, NotMeasured };

struct TrialVerdictName {
  TrialVerdict Verdict;
  const char* Name;  // as --json writes it
};

// Every verdict once, in the order the manual lists them.
inline constexpr std::array<TrialVerdictName, 5> TrialVerdictNames = {{
    {TrialVerdict::Quick, "quick"},
    {TrialVerdict::SlowAtTimes, "slow-at-times"},
    {TrialVerdict::Slow, "slow"},
    {TrialVerdict::TooFewPairs, "too-few-pairs"},
    {TrialVerdict::NotMeasured, "not-measured"},
}};
static_assert([] {
  for (std::size_t i = 0; i < TrialVerdictNames.size(); ++i)
    if (static_cast<std::size_t>(TrialVerdictNames[i].Verdict) != i) return false;
  return true;
}());

struct SizeTrial {
  std::int32_t Size = 0;
  int Run = 0;  // builds made; fewer than TrialSeeds once the 90th percentile lay past the bound
  int Finished = 0;  // of those, the builds that placed every word within the bound
  std::optional<long long> MedianAttempts;        // none when not every seed was run or it lay past
  std::optional<long long> Percentile90Attempts;  // none when past the bound
  std::int32_t PairsNeeded = 0;                   // the word target of the size
  TrialVerdict Verdict = TrialVerdict::Quick;
};

struct PoolTrials {
  std::vector<SizeTrial> Sizes;
  long long Attempts = 0;  // over all builds
  double Seconds = 0;      // the builds' time
};

// Builds from the pool as it stands, at every size a player can choose, taking the attempts out of
// budget; a size the budget does not cover is not measured. Leaves the grid cleared.
PoolTrials TryBuilds(long long& budget);

const char* NameOf(TrialVerdict verdict);

// The one-line verdict of a size, with times at the given rate of attempts a second.
std::string VerdictLine(const SizeTrial& trial, double attemptsPerSecond);

// Milliseconds that a number of attempts takes at the rate.
double Milliseconds(long long attempts, double attemptsPerSecond);
