// The completion test, the wrong letters for Check and the solution for Solve.
#include "play/Judging.h"

#include "grid/Grid.h"
#include "words/NationalLetters.h"

// Compares each cell's Entered letter with its Solution over the square in use. Solved ties the
// paths together: completing or revealing the grid sets it, which silences CheckCompleted until it
// is 0 again.
std::uint8_t Solved = 0;

bool GridComplete() {
  const std::int32_t n = SquareSide();
  for (std::int32_t x = 0; x < n; ++x)
    for (std::int32_t y = 0; y < n; ++y) {
      const Cell& cell = Grid[x][y];
      // Entered 0 is not skipped, unlike in CheckMarks, so an unfilled letter cell keeps the grid
      // incomplete.
      if (HoldsLetter(cell) && cell.Entered != cell.Solution) return false;
    }
  return true;
}

void CheckCompleted(CompletionWindow& window) {
  // Tested first because a revealed grid also passes GridComplete.
  if (Solved) return;
  if (!GridComplete()) return;
  window.ShowMessage(CongratulationText);
  Solved = 1;
}

std::vector<CheckMark> CheckMarks() {
  std::vector<CheckMark> marks;
  const std::int32_t n = SquareSide();
  for (std::int32_t x = 0; x < n; ++x)
    for (std::int32_t y = 0; y < n; ++y) {
      const Cell& cell = Grid[x][y];
      if (cell.Entered != 0 && cell.Solution != 0 && cell.Entered != cell.Solution)
        marks.push_back({x, y, DisplayLetter(cell.Entered)});
    }
  return marks;
}

void RevealSolution() {
  const std::int32_t n = SquareSide();
  for (std::int32_t x = 0; x < n; ++x)
    for (std::int32_t y = 0; y < n; ++y) {
      Cell& cell = Grid[x][y];
      if (HoldsLetter(cell)) cell.Entered = cell.Solution;
    }
  Solved = 1;
}
