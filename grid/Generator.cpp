// BuildCrossword: fills the cleared grid with WordTarget words drawn from the pool.
#include "grid/Generator.h"

#include <array>
#include <string>
#include <vector>

#include "grid/Grid.h"
#include "grid/Random.h"
#include "words/WordPool.h"

std::uint8_t CancelBuild = 0;
std::uint8_t BuildRunning = 0;

namespace {

struct Start {
  std::int32_t x;
  std::int32_t y;
  std::int32_t direction;
};

// The six cells around a word that must hold no letter: after its last letter, before its first,
// both sides of its second letter, and the two diagonals before its first letter.
std::array<std::array<std::int32_t, 2>, 6> GuardCells(const Start& s, std::int32_t length) {
  if (s.direction == Vertical)
    return {{{s.x, s.y + length},
             {s.x, s.y - 1},
             {s.x - 1, s.y + 1},
             {s.x + 1, s.y + 1},
             {s.x - 1, s.y - 1},
             {s.x + 1, s.y - 1}}};
  return {{{s.x + length, s.y},
           {s.x - 1, s.y},
           {s.x + 1, s.y - 1},
           {s.x + 1, s.y + 1},
           {s.x - 1, s.y - 1},
           {s.x - 1, s.y + 1}}};
}

bool TryStart(const Start& s, const std::string& word) {
  if (!WordFits(s.x, s.y, word, s.direction)) return false;
  for (const auto& [gx, gy] : GuardCells(s, static_cast<std::int32_t>(word.size())))
    if (!WordFits(gx, gy, word, SingleCell)) return false;
  return true;
}

// First fit: columns outer, rows inner, then the word's letter positions; at each candidate the
// horizontal start is tried before the vertical one.
bool FindStart(const std::string& word, Start& found) {
  const std::int32_t n = GridSize;
  const std::int32_t length = static_cast<std::int32_t>(word.size());
  for (std::int32_t x = 0; x < n; ++x) {
    for (std::int32_t y = 0; y < n; ++y) {
      const std::uint8_t solution = Grid[x][y].Solution;
      if (solution == Blocked) continue;
      for (std::int32_t k = 0; k < length; ++k) {
        const bool candidate = solution == static_cast<std::uint8_t>(word[k]) ||
                               (solution == 0 && PlacedCount == 0);
        if (!candidate) continue;
        for (const Start s : {Start{x - k, y, Horizontal}, Start{x, y - k, Vertical}}) {
          if (TryStart(s, word)) {
            found = s;
            return true;
          }
        }
      }
    }
  }
  return false;
}

void Place(const Start& s, const std::string& clue, const std::string& answer,
           BuildWindow& window) {
  PlaceWord(s.x, s.y, answer, s.direction, PlacedCount);
  for (const auto& [gx, gy] : GuardCells(s, static_cast<std::int32_t>(answer.size())))
    PlaceWord(gx, gy, answer, SingleCell, PlacedCount);
  MatrWords& entry = PlacedWords[PlacedCount];
  entry.Answer = answer;
  entry.Clue = clue;
  entry.X = s.x;
  entry.Y = s.y;
  entry.Direction = s.direction;
  ++PlacedCount;
  window.AddClue(clue);
}

}  // namespace

void BuildCrossword(BuildWindow& window) {
  const std::int32_t n = GridSize;
  WordTarget = n * n / 10;
  if (PoolCount < WordTarget) {
    window.ShowMessage("Not enough words!");
    return;
  }

  // The working lists are sized for the pool as it stands now; a restart refills them from the
  // same number of pairs, never more.
  const std::int32_t poolSize = PoolCount;
  std::vector<std::string> workClues(poolSize), workAnswers(poolSize);
  std::int32_t workCount = 0;
  auto refill = [&] {
    for (std::int32_t i = 0; i < poolSize; ++i) {
      workClues[i] = WordPool[i].Clue;
      workAnswers[i] = WordPool[i].Answer;
    }
    workCount = poolSize;
  };
  refill();

  BuildRunning = 1;
  window.SetProgressMax(WordTarget);
  window.SetProgressVisible(true);
  window.SetCancelVisible(true);
  window.SetBuildingVisible(true);
  window.RepaintCancel();
  window.RepaintBuilding();
  window.FocusCancel();
  CancelBuild = 0;
  window.ClearClues();

  bool cancelled = false;
  while (PlacedCount < WordTarget && !cancelled) {
    int attempts = 0;
    for (;;) {
      window.ProcessMessages();
      if (CancelBuild) {
        ClearGrid();
        window.ClearClues();
        cancelled = true;
        break;
      }
      std::int32_t pick = RandomDraw() % workCount;
      if (++attempts > AttemptsBeforeRestart) {
        attempts = 0;
        refill();
        ClearGrid();
        window.ClearClues();
        pick = RandomDraw() % workCount;
      }
      Start start{};
      if (!FindStart(workAnswers[pick], start)) continue;
      Place(start, workClues[pick], workAnswers[pick], window);
      workClues.erase(workClues.begin() + pick);
      workAnswers.erase(workAnswers.begin() + pick);
      workClues.emplace_back();
      workAnswers.emplace_back();
      --workCount;
      window.SetProgressPosition(PlacedCount);
      break;
    }
  }

  window.SetProgressVisible(false);
  window.SetCancelVisible(false);
  window.SetBuildingVisible(false);
  BuildRunning = 0;
}
