// BuildCrossword: fills the cleared grid with WordTarget words drawn from the pool.
//
// Every attempt still pumps the window, looks at CancelBuild, draws a pair and counts, exactly
// as the plain scan does; what is saved is the work of the scan itself, in ways that cannot change
// its answer (each is noted where it is made).
#include "grid/Generator.h"

#include <string>

#include "grid/Grid.h"
#include "grid/GuardCells.h"
#include "grid/Random.h"
#include "grid/ScanGrid.h"
#include "grid/WorkList.h"
#include "words/Translatable.h"
#include "words/WordPool.h"

std::uint8_t CancelBuild = 0;
std::uint8_t BuildRunning = 0;

namespace {

// What one build keeps besides the globals. The scan's view of the grid follows what the build
// writes: nothing else writes the solution letters while a build runs.
struct BuildState {
  explicit BuildState(std::int32_t poolSize) : Work(poolSize) { Scan.Rebuild(GridSize); }

  WorkList Work;
  ScanGrid Scan;
};

bool FindStartFor(std::int32_t entry, BuildState& build, Start& found) {
  // The outcome depends only on the grid, its size and the word: a word that failed fails again
  // until the next placement or restart, or a change of size.
  if (GridSize != build.Scan.Size()) {
    build.Scan.Rebuild(GridSize);
    build.Work.ForgetFailures();
  }
  if (build.Work.KnownToFail(entry)) return false;

  const std::string& word = build.Work.WorkAnswers(entry);
  // A word that fits nowhere is not scanned for: the scan would try every cell in vain.
  if (CanEverFit(word, GridSize) && build.Scan.FindFirstStart(word, found)) return true;
  build.Work.MarkFailed(entry);
  return false;
}

void Place(const Start& s, std::int32_t entry, BuildState& build, BuildWindow& window) {
  const std::string& clue = build.Work.WorkClues(entry);
  const std::string& answer = build.Work.WorkAnswers(entry);
  PlaceWord(s.X, s.Y, answer, s.Direction, PlacedCount);
  for (const auto& [gx, gy] : GuardCells(s, static_cast<std::int32_t>(answer.size())))
    PlaceWord(gx, gy, answer, SingleCell, PlacedCount);
  build.Scan.NoteWord(s, answer);
  build.Scan.NoteGuards(s, static_cast<std::int32_t>(answer.size()));
  MatrWords& placed = PlacedWords[PlacedCount];
  placed.Answer = answer;
  placed.Clue = clue;
  placed.X = s.X;
  placed.Y = s.Y;
  placed.Direction = s.Direction;
  ++PlacedCount;
  window.AddClue(clue);
  build.Work.Remove(entry);
  build.Work.ForgetFailures();
}

void Restart(BuildState& build, BuildWindow& window) {
  build.Work.Refill();
  ClearGrid();
  build.Scan.Rebuild(GridSize);
  window.ClearClues();
}

void ShowBuildControls(BuildWindow& window, bool visible) {
  window.SetProgressVisible(visible);
  window.SetCancelVisible(visible);
  window.SetBuildingVisible(visible);
}

}  // namespace

bool CanEverFit(const std::string& answer, std::int32_t n) {
  // WordFits needs start plus length below n.
  return !answer.empty() && static_cast<std::int64_t>(answer.size()) < n;
}

void BuildCrossword(BuildWindow& window) {
  const std::int32_t n = GridSize;
  WordTarget = n * n / 10;
  if (PoolCount < WordTarget) {
    window.ShowMessage(QT_TRANSLATE_NOOP("Messages", "Not enough words!"));
    return;
  }

  // The working lists are sized for the pool as it stands now; a restart refills them from the
  // same number of pairs, never more.
  BuildState build(PoolCount);

  BuildRunning = 1;
  window.SetProgressMax(WordTarget);
  ShowBuildControls(window, true);
  window.RepaintCancel();
  window.RepaintBuilding();
  window.FocusCancel();
  CancelBuild = 0;
  window.ClearClues();

  bool cancelled = false;
  while (PlacedCount < WordTarget && !cancelled) {
    std::int32_t Attempts = 0;  // for the word now being placed
    for (;;) {
      window.ProcessMessages();
      if (CancelBuild) {
        ClearGrid();
        window.ClearClues();
        cancelled = true;
        break;
      }
      std::int32_t pick = RandomDraw() % build.Work.WorkCount();
      if (++Attempts > AttemptsBeforeRestart) {
        Attempts = 0;
        Restart(build, window);
        pick = RandomDraw() % build.Work.WorkCount();
      }
      Start start{};
      if (!FindStartFor(pick, build, start)) continue;
      Place(start, pick, build, window);
      window.SetProgressPosition(PlacedCount);
      break;
    }
  }

  ShowBuildControls(window, false);
  BuildRunning = 0;
}

void ResetGeneratorState() {
  CancelBuild = 0;
  BuildRunning = 0;
}
