// One build as lines of text: every cell, the placed-word table, the counters and every call the
// window received, with the pump count at which it came.
#include "reference/BuildComparison.h"

#include <utility>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "support/TestSupport.h"

namespace {

// Records every call of the generator with the number of pumps made before it, so that a
// placement, restart or progress step at another attempt shows as a difference.
class RecordingBuildWindow : public FakeBuildWindow {
 public:
  void ShowMessage(const std::string& text) override {
    Log("ShowMessage " + text);
    FakeBuildWindow::ShowMessage(text);
  }
  void SetProgressMax(int value) override {
    Log("SetProgressMax " + std::to_string(value));
    FakeBuildWindow::SetProgressMax(value);
  }
  void SetProgressPosition(int value) override {
    Log("SetProgressPosition " + std::to_string(value));
    FakeBuildWindow::SetProgressPosition(value);
  }
  void SetProgressVisible(bool visible) override {
    Log("SetProgressVisible " + std::to_string(visible));
    FakeBuildWindow::SetProgressVisible(visible);
  }
  void SetCancelVisible(bool visible) override {
    Log("SetCancelVisible " + std::to_string(visible));
    FakeBuildWindow::SetCancelVisible(visible);
  }
  void RepaintCancel() override { Log("RepaintCancel"); }
  void FocusCancel() override {
    Log("FocusCancel");
    FakeBuildWindow::FocusCancel();
  }
  void SetBuildingVisible(bool visible) override {
    Log("SetBuildingVisible " + std::to_string(visible));
    FakeBuildWindow::SetBuildingVisible(visible);
  }
  void RepaintBuilding() override { Log("RepaintBuilding"); }
  void ClearClues() override {
    Log("ClearClues");
    FakeBuildWindow::ClearClues();
  }
  void AddClue(const std::string& clue) override {
    Log("AddClue " + clue);
    FakeBuildWindow::AddClue(clue);
  }

  std::vector<std::string> calls;

 private:
  void Log(const std::string& call) { calls.push_back(std::to_string(pumps) + " " + call); }
};

// Everything a build leaves behind, as lines of text: every field of all 400 cells, all 40
// table entries with the counters, and what the window was told.
std::vector<std::string> Outcome(const RecordingBuildWindow& window) {
  std::vector<std::string> lines;
  for (int x = 0; x < MaxGridSize; ++x)
    for (int y = 0; y < MaxGridSize; ++y) {
      const Cell& c = Grid[x][y];
      lines.push_back("cell " + std::to_string(x) + "," + std::to_string(y) + ": " +
                      std::to_string(c.Entered) + " " + std::to_string(c.Solution) + " " +
                      std::to_string(c.AcrossIndex) + " " + std::to_string(c.DownIndex));
    }
  for (int i = 0; i < MaxPlacedWords; ++i) {
    const MatrWords& w = PlacedWords[i];
    lines.push_back("word " + std::to_string(i) + ": " + w.Clue + " " + w.Answer + " " +
                    std::to_string(w.X) + " " + std::to_string(w.Y) + " " +
                    std::to_string(w.Direction));
  }
  lines.push_back("PlacedCount " + std::to_string(PlacedCount));
  lines.push_back("WordTarget " + std::to_string(WordTarget));
  lines.push_back("CancelBuild " + std::to_string(CancelBuild));
  lines.push_back("pumps " + std::to_string(window.pumps));
  lines.push_back("progress " + std::to_string(window.progressMax) + " " +
                  std::to_string(window.progressPosition) + " " +
                  std::to_string(window.progressVisible));
  for (const std::string& clue : window.clues) lines.push_back("clue " + clue);
  lines.insert(lines.end(), window.calls.begin(), window.calls.end());
  return lines;
}

}  // namespace

std::vector<std::string> OutcomeOf(Generator build, const WordPairs& pool, int size, unsigned seed,
                                   long long cancelAtPump, std::function<void(long long)> onPump) {
  ResetAllState();
  LoadPool(pool);
  GridSize = size;
  SeedRandom(seed);
  ClearGrid();
  RecordingBuildWindow window;
  window.cancelAtPump = cancelAtPump;
  window.onPump = std::move(onPump);
  build(window);
  return Outcome(window);
}

std::string FirstDifference(const std::vector<std::string>& program,
                            const std::vector<std::string>& reference) {
  for (size_t i = 0; i < program.size() && i < reference.size(); ++i)
    if (program[i] != reference[i])
      return "program: " + program[i] + "\nreference: " + reference[i];
  if (program.size() != reference.size())
    return "program has " + std::to_string(program.size()) + " lines, reference " +
           std::to_string(reference.size());
  return "";
}
