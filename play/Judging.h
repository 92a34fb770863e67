// Judging the player's letters: the completion test, the wrong letters that Check marks, Solve's
// change to the grid, and the congratulation flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "words/Translatable.h"

// 1 once the grid in use was completed or revealed; New sets it back to 0.
extern std::uint8_t Solved;

inline constexpr char CongratulationText[] =
    QT_TRANSLATE_NOOP("Messages", "Congratulations, you solved the puzzle!");

// What the completion test needs of the window: a modal box with one OK button and the
// application's title as caption, which returns when the player dismisses it.
class CompletionWindow {
 public:
  virtual ~CompletionWindow() = default;
  virtual void ShowMessage(const std::string& text) = 0;
};

// True unless a letter cell of the square in use holds a different Entered letter; a grid
// without letter cells counts as complete.
bool GridComplete();

// The congratulation, at most once until the next New: silent while Solved is 1, otherwise
// congratulates a complete grid and sets Solved once the box is dismissed.
void CheckCompleted(CompletionWindow& window);

// One wrong letter that Check draws in red, with the character to draw.
struct CheckMark {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::uint8_t Letter = 0;  // the display form of the cell's Entered letter
  bool operator==(const CheckMark&) const = default;
};

// The cells that hold a typed letter different from their solution, columns outer and rows
// inner over the square in use. Changes nothing.
std::vector<CheckMark> CheckMarks();

// Solve's change to the model: every letter cell of the square in use gets its solution letter,
// and Solved = 1 so that no congratulation follows. The window repaints afterwards.
void RevealSolution();
