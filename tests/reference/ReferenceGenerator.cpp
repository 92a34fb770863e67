// The generator written as plainly as its rules read, step by step; the numbers in the comments
// are the steps of a build.
#include "reference/ReferenceGenerator.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "words/WordPool.h"

namespace {

// Measured against the current GridSize, not the full array, so cells beyond a smaller grid count
// as outside.
bool Outside(int x, int y) { return x < 0 || y < 0 || x >= GridSize || y >= GridSize; }

// For a SingleCell test the word is ignored; only the state of the one cell counts.
bool RefWordFits(int x, int y, const std::string& word, int kind) {
  const int length = static_cast<int>(word.size());
  if (kind == SingleCell) {
    // Only an empty or a blocked cell is free, and so is everything outside the grid.
    if (Outside(x, y)) return true;
    return Grid[x][y].Solution == 0 || Grid[x][y].Solution == Blocked;
  }
  if (Outside(x, y)) return false;
  if (kind == Vertical) {
    // The strict comparison keeps one cell free behind the word inside the grid. On size 10 a word
    // of 4 letters may start at 5 (5 + 4 = 9) but not at 6. It also keeps the loop below within
    // the grid.
    if (!(y + length < GridSize)) return false;
  } else {
    if (!(x + length < GridSize)) return false;
  }
  for (int i = 0; i < length; ++i) {
    const Cell& cell = kind == Vertical ? Grid[x][y + i] : Grid[x + i][y];
    // Tested before the letters, so an answer byte that happens to equal the marker still cannot
    // go onto a blocked cell.
    if (cell.Solution == Blocked) return false;
    if (cell.Solution == 0) continue;
    // The cast matters for national letters: where char is signed, byte 0xE4 would be -28 and
    // never equal the stored 228.
    if (cell.Solution != static_cast<std::uint8_t>(word[i])) return false;
  }
  return true;
}

// Guards beside the border lie outside the grid and are skipped here. A word itself must have
// passed RefTry, since its further cells are not checked again.
void RefPlaceWord(int x, int y, const std::string& word, int kind, int index) {
  if (Outside(x, y)) return;
  if (kind == SingleCell) {
    if (Grid[x][y].Solution == 0) Grid[x][y].Solution = Blocked;
    return;
  }
  for (int i = 0; i < static_cast<int>(word.size()); ++i) {
    Cell& cell = kind == Vertical ? Grid[x][y + i] : Grid[x + i][y];
    cell.Solution = static_cast<std::uint8_t>(word[i]);
    // Only the index of the word's own direction is written, so a crossing cell keeps the index of
    // the other word too.
    if (kind == Vertical)
      cell.DownIndex = index;
    else
      cell.AcrossIndex = index;
  }
}

// Clears the whole array whatever the current size. The PlacedWords entries stay, but with
// PlacedCount at 0 they no longer count.
void RefClearGrid() {
  for (int x = 0; x < MaxGridSize; ++x)
    for (int y = 0; y < MaxGridSize; ++y) Grid[x][y] = Cell{0, 0, -1, -1};
  PlacedCount = 0;
}

// The cells beyond both ends and the four diagonal to the first letter. An across word of 4
// letters at (3,5) gives (7,5), (2,5), (4,4), (4,6), (2,4) and (2,6). The cells directly above and
// below the first letter are left out, so a down word can still cross there.
std::array<std::pair<int, int>, 6> RefGuards(int sx, int sy, int length, int direction) {
  if (direction == Horizontal)
    return {{{sx + length, sy},
             {sx - 1, sy},
             {sx + 1, sy - 1},
             {sx + 1, sy + 1},
             {sx - 1, sy - 1},
             {sx - 1, sy + 1}}};
  return {{{sx, sy + length},
           {sx, sy - 1},
           {sx - 1, sy + 1},
           {sx + 1, sy + 1},
           {sx - 1, sy - 1},
           {sx + 1, sy - 1}}};
}

// Writes nothing, so the scan can try one position after another without undoing anything.
bool RefTry(int sx, int sy, const std::string& word, int direction) {
  if (!RefWordFits(sx, sy, word, direction)) return false;
  for (const auto& [gx, gy] : RefGuards(sx, sy, static_cast<int>(word.size()), direction))
    if (!RefWordFits(gx, gy, word, SingleCell)) return false;
  return true;
}

// The build removes words from these copies, so WordPool stays whole and a restart can refill from
// it.
void CopyPool(std::vector<std::string>& clues, std::vector<std::string>& answers, int& count) {
  clues.clear();
  answers.clear();
  for (int i = 0; i < PoolCount; ++i) {
    clues.push_back(WordPool[i].Clue);
    answers.push_back(WordPool[i].Answer);
  }
  count = PoolCount;
}

}  // namespace

// Expects a cleared grid: it does not clear at the start, and the loop counts on from the
// PlacedCount it finds.
void ReferenceBuildCrossword(BuildWindow& window) {
  WordTarget = GridSize * GridSize / 10;  // 1
  if (PoolCount < WordTarget) {           // 2
    window.ShowMessage("Not enough words!");
    return;
  }
  std::vector<std::string> workClues, workAnswers;  // 3
  int workCount = 0;
  CopyPool(workClues, workAnswers, workCount);

  window.SetProgressMax(GridSize * GridSize / 10);  // 4
  window.SetProgressVisible(true);
  window.SetCancelVisible(true);
  window.SetBuildingVisible(true);
  window.RepaintCancel();
  window.RepaintBuilding();
  window.FocusCancel();
  // Reset before the first pump, so a cancel left over from an earlier build does not end this
  // one.
  CancelBuild = 0;
  window.ClearClues();

  while (PlacedCount < WordTarget) {  // 5
    int attempts = 0;                 // 6
    bool placed = false;
    while (!placed) {
      window.ProcessMessages();  // 7
      if (CancelBuild) {
        RefClearGrid();
        window.ClearClues();
        goto end;
      }
      // The divisor cannot be zero: the pool holds at least WordTarget words, and inside the loop
      // fewer than that have been placed and removed.
      int pick = RandomDraw() % workCount;  // 8
      attempts = attempts + 1;
      // Attempts count per word. The 501st draw is thrown away and a second one taken from the
      // refilled list, so a restart uses two draws; leaving one out would shift the whole sequence
      // after it.
      if (attempts > 500) {  // 9
        attempts = 0;
        CopyPool(workClues, workAnswers, workCount);
        RefClearGrid();
        window.ClearClues();
        pick = RandomDraw() % workCount;
      }
      // A reference into the list, so it has to be taken after a possible refill and is dead once
      // the entry is erased in step 12.
      const std::string& word = workAnswers[pick];  // 10
      const int length = static_cast<int>(word.size());
      int sx = 0, sy = 0, direction = 0;
      // The first position that fits wins, column by column, across before down. On an empty grid
      // a word of 1 to GridSize - 1 letters therefore lands across at (0,0).
      for (int x = 0; x < GridSize && !placed; ++x) {
        for (int y = 0; y < GridSize && !placed; ++y) {
          if (Grid[x][y].Solution == Blocked) continue;
          for (int k = 0; k < length && !placed; ++k) {
            const bool candidate = Grid[x][y].Solution == static_cast<std::uint8_t>(word[k]) ||
                                   (Grid[x][y].Solution == 0 && PlacedCount == 0);
            if (!candidate) continue;
            // Letter k is laid on the cell, so k = 2 at x = 5 means a start at 3; a negative start
            // is refused as outside.
            if (RefTry(x - k, y, word, Horizontal)) {
              sx = x - k, sy = y, direction = Horizontal, placed = true;
            } else if (RefTry(x, y - k, word, Vertical)) {
              sx = x, sy = y - k, direction = Vertical, placed = true;
            }
          }
        }
      }
      if (!placed) continue;

      const std::string& clue = workClues[pick];  // 11
      // PlacedCount is still the slot this word will take in the table, so it may rise only after
      // the cells and the entry are written.
      RefPlaceWord(sx, sy, word, direction, PlacedCount);
      for (const auto& [gx, gy] : RefGuards(sx, sy, length, direction))
        RefPlaceWord(gx, gy, word, SingleCell, PlacedCount);
      PlacedWords[PlacedCount].Answer = word;
      PlacedWords[PlacedCount].Clue = clue;
      PlacedWords[PlacedCount].X = sx;
      PlacedWords[PlacedCount].Y = sy;
      PlacedWords[PlacedCount].Direction = direction;
      PlacedCount = PlacedCount + 1;
      window.AddClue(clue);

      // Both lists lose the same position, which keeps clue and answer paired and uses each pool
      // entry at most once.
      workClues.erase(workClues.begin() + pick);  // 12
      workAnswers.erase(workAnswers.begin() + pick);
      workCount = workCount - 1;
      window.SetProgressPosition(PlacedCount);
    }
  }

// A finished and a cancelled build both end here, so the progress display is hidden either way.
end:  // 13
  window.SetProgressVisible(false);
  window.SetCancelVisible(false);
  window.SetBuildingVisible(false);
}
