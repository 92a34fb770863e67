// Builds of the pool with a window of our own that counts the pumps and cancels past the bound.
#include "wordtool/BuildTrials.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/QuietBuildWindow.h"
#include "grid/Random.h"

namespace {

// One window serves one build: TrySize makes a new one per seed, so pumps and refused start
// afresh, and reads both after BuildCrossword returns.
class TrialWindow : public QuietBuildWindow {
 public:
  void ShowMessage(const std::string&) override { refused = true; }  // "Not enough words!"
  explicit TrialWindow(long long bound) : bound_(bound) {}

  // The generator pumps once per attempt; Cancel is pressed once the bound is passed.
  void ProcessMessages() override {
    // The count goes up before the comparison, so a build that needs exactly bound_ pumps still
    // finishes. With a bound of 500,000 the 500,001st pump cancels; with a bound of 0 the very
    // first one does.
    if (++pumps > bound_) CancelBuild = 1;
  }

  long long pumps = 0;
  bool refused = false;

 private:
  long long bound_;
};

// The value at the given share of the sorted attempts by nearest rank.
long long AtShare(const std::vector<long long>& sorted, int percent) {
  // Adding 99 rounds the division up. For ten attempts 50 percent gives (500 + 99) / 100 = 5, the
  // fifth smallest, and 90 percent gives 999 / 100 = 9, the ninth. The list must not be empty,
  // because at least the first element is read.
  const auto rank = static_cast<std::size_t>((sorted.size() * percent + 99) / 100);
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

// An unfinished build counts as longer than any finished one.
constexpr long long PastBound = TrialBound + 1;

// Runs the seeds at one size and turns the attempts into a verdict. It adds its pumps to
// all.Attempts and takes them out of budget; the caller stores the returned trial in all.Sizes.
SizeTrial TrySize(std::int32_t n, PoolTrials& all, long long& budget) {
  SizeTrial trial;
  trial.Size = n;
  GridSize = n;
  std::vector<long long> attempts;
  // With 10 seeds this is 10 - 9 + 1 = 2: the 90th percentile is the ninth smallest value, so two
  // unfinished builds already push it past the bound.
  const int unfinishedPastPercentile = TrialSeeds - (TrialSeeds * 90 + 99) / 100 + 1;
  for (int seed = 1; seed <= TrialSeeds; ++seed) {
    ClearGrid();
    // Seeding before each build makes its outcome independent of the builds before it, so a seed
    // gives the same attempts whichever sizes or lists came first.
    SeedRandom(static_cast<std::uint32_t>(seed));
    // A spent budget still lets the generator say whether the pool is large enough.
    const long long bound = std::clamp(budget, 0LL, TrialBound);
    TrialWindow window(bound);
    BuildCrossword(window);
    // Taken before the refusal is looked at, because the early return for too few pairs needs this
    // number in its message.
    trial.PairsNeeded = WordTarget;
    if (window.refused) {
      trial.Verdict = TrialVerdict::TooFewPairs;
      return trial;
    }
    all.Attempts += window.pumps;
    // A cancelled build has pumped at least once more than its bound, so the budget can drop below
    // zero. With 300,000 left, a cancelled build leaves -1 or less, and the clamp turns that into
    // a bound of 0 for the next one.
    budget -= window.pumps;
    const bool finished = PlacedCount == WordTarget;
    // Only an unfinished build is in doubt here. One that finishes under a shortened bound is a
    // full result and is counted as usual.
    if (!finished && bound < TrialBound) {
      trial.Verdict = TrialVerdict::NotMeasured;  // cancelled by the budget, not by the bound
      break;
    }
    ++trial.Run;
    if (finished) ++trial.Finished;
    attempts.push_back(finished ? window.pumps : PastBound);
    if (trial.Run - trial.Finished >= unfinishedPastPercentile) break;  // the 90th is past already
  }
  ClearGrid();
  if (trial.Verdict == TrialVerdict::NotMeasured) return trial;
  std::sort(attempts.begin(), attempts.end());
  // Percentiles are taken only over the complete set of seeds. After an early stop both stay
  // empty, and the verdict becomes Slow.
  if (trial.Run == TrialSeeds) {
    const long long median = AtShare(attempts, 50);
    if (median != PastBound) trial.MedianAttempts = median;
    const long long p90 = AtShare(attempts, 90);
    if (p90 != PastBound) trial.Percentile90Attempts = p90;
  }
  // The list is sorted, so a known 90th percentile implies a known median. VerdictLine relies on
  // this when it dereferences both for Quick. One unfinished build in ten still gives Quick, since
  // it sorts behind the ninth value.
  trial.Verdict = trial.Percentile90Attempts ? TrialVerdict::Quick
                  : trial.MedianAttempts     ? TrialVerdict::SlowAtTimes
                                             : TrialVerdict::Slow;
  return trial;
}

// Works from the right: 1234567 becomes 1234,567 and then 1,234,567. The loop stops at position 0,
// so 500000 gets no leading comma. The value must not be negative, as a minus sign would be
// counted as a digit.
std::string Thousands(long long value) {
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string Time(long long attempts, double rate) {
  char text[32];
  const double ms = Milliseconds(attempts, rate);
  std::snprintf(text, sizeof text, ms < 1 ? "%.2f ms" : "%.1f ms", ms);
  return text;
}

}  // namespace

// The sizes share one budget in the order of GridSizes, so when it runs short it is the later
// sizes that go unmeasured.
PoolTrials TryBuilds(long long& budget) {
  PoolTrials all;
  // A steady clock never jumps when the system time is set, so the rate worked out from these
  // seconds stays meaningful.
  const auto start = std::chrono::steady_clock::now();
  for (const std::int32_t n : GridSizes) all.Sizes.push_back(TrySize(n, all, budget));
  all.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return all;
}

// The static_assert on TrialVerdictNames ties each entry to its enum value, so the fallback is
// reached only by a value outside the enum.
const char* NameOf(TrialVerdict verdict) {
  for (const TrialVerdictName& entry : TrialVerdictNames)
    if (entry.Verdict == verdict) return entry.Name;
  return "unknown";
}

double Milliseconds(long long attempts, double attemptsPerSecond) {
  // A rate of 0 means that no time was measured; the result is then 0 instead of a division by
  // zero. At 25 million attempts a second, 500,000 attempts give 20 ms.
  return attemptsPerSecond > 0 ? 1000.0 * static_cast<double>(attempts) / attemptsPerSecond : 0;
}

// The rate comes in as an argument because it is known only after all the builds of a check, so
// the line is put together when the result is written.
std::string VerdictLine(const SizeTrial& trial, double rate) {
  std::string size = std::to_string(trial.Size) + " x " + std::to_string(trial.Size) + ": ";
  const std::string bound = Thousands(TrialBound) + " attempts (" + Time(TrialBound, rate) + ")";
  switch (trial.Verdict) {
    case TrialVerdict::NotMeasured:
      return size + "not measured: the check's builds took the " + Thousands(CheckBuildBudget) +
             " attempts they may take together";
    case TrialVerdict::TooFewPairs:
      return size + "cannot build: \"Not enough words!\", it needs at least " +
             std::to_string(trial.PairsNeeded) + " pairs";
    case TrialVerdict::Quick:
      return size + "builds quickly: median " + Thousands(*trial.MedianAttempts) + " attempts (" +
             Time(*trial.MedianAttempts, rate) + "), 90 % within " +
             Thousands(*trial.Percentile90Attempts) + " (" +
             Time(*trial.Percentile90Attempts, rate) + ")" +
             (trial.Finished < trial.Run
                  ? "; " + std::to_string(trial.Run - trial.Finished) + " of " +
                        std::to_string(trial.Run) + " builds ran past " + bound
                  : "");
    case TrialVerdict::SlowAtTimes:
      return size + "builds slowly at times: median " + Thousands(*trial.MedianAttempts) +
             " attempts (" + Time(*trial.MedianAttempts, rate) + "), but " +
             std::to_string(trial.Run - trial.Finished) + " of " + std::to_string(trial.Run) +
             " builds ran past " + bound;
    case TrialVerdict::Slow:
      return size + "builds slowly: " + std::to_string(trial.Run - trial.Finished) + " of " +
             std::to_string(trial.Run) + " builds ran past " + bound +
             "; use shorter answers with common letters, more pairs, or a smaller grid";
  }
  return size;
}
