// The pointer over the grid and the clue list: the hover labels, and entering the word that a
// press or a double click names.
#include "app/GridGeometry.h"
#include "app/Unit1.h"
#include "app/WordSearch.h"
#include "grid/Generator.h"
#include "play/EntryMode.h"
#include "play/SolvingState.h"

namespace {

std::int32_t LengthOf(const MatrWords& word) {
  return static_cast<std::int32_t>(word.Answer.size());
}

}  // namespace

void TForm1::PaintBox1MouseMove(std::int32_t x, std::int32_t y) {
  // The labels keep the clues that the running entry began with. While a build runs the screen
  // still shows the previous crossword, so the half-built one has nothing to name yet.
  if (Entering || BuildRunning) return;
  ShowCluesOf(CellAt(x, y));
}

void TForm1::ShowCluesOf(std::optional<CellPosition> cell) {
  const CellClues clues = cell ? CluesThrough(Grid[cell->X][cell->Y]) : CellClues{};
  Label5->SetCaption(clues.Across);
  Label6->SetCaption(clues.Down);
}

// The keyboard's cell cursor hides for a pointer player and moves to the pressed cell.
void TForm1::PaintBox1MouseDown(MouseButton button, std::int32_t x, std::int32_t y) {
  if (Entering || BuildRunning) return;
  gridCursorShown_ = false;
  if (const std::optional<CellPosition> cell = CellAt(x, y)) gridCursor_ = *cell;
  EnterLabelledWords(button, PressedLine(x), PressedLine(y));
}

// A press finds its word by the label's text, not by the cell, so every word with that clue gets
// an entry of its own, in table order. Entry mode keeps the cursor within the word, also for a
// press on the outline after the last cell.
void TForm1::EnterLabelledWords(MouseButton button, std::int32_t column, std::int32_t row) {
  const std::string across = Label5->Caption();
  const std::string down = Label6->Caption();
  if (across.empty() && down.empty()) return;
  bool entered = false;
  for (const MatrWords& word : SearchedWords()) {
    // An empty caption names no word, not the unused entries of the table.
    if (word.Clue.empty()) continue;
    if (button == MouseButton::Left && word.Clue == across) {
      EnterWord(*this, word.X, word.Y, LengthOf(word), word.Direction, column - word.X);
      entered = true;
    } else if (button == MouseButton::Right && word.Clue == down) {
      EnterWord(*this, word.X, word.Y, LengthOf(word), word.Direction, row - word.Y);
      entered = true;
    }
  }
  // After a close there is no picture left to draw.
  if (entered && !WindowClosed()) PaintBox1->Repaint();
}

// No test of Entering here: the list is disabled during an entry, and EnterWord refuses to nest.
// Its clues during a build belong to a crossword that is not on the screen yet.
void TForm1::ListBox1DblClick() {
  if (BuildRunning) return;
  for (int i = 0; i < ListBox1->Count(); ++i) {
    if (!ListBox1->Selected(i)) continue;
    const std::string clue = ListBox1->ItemText(i);
    for (const MatrWords& word : SearchedWords())
      if (word.Clue == clue) EnterWord(*this, word.X, word.Y, LengthOf(word), word.Direction, 0);
  }
  if (!WindowClosed()) PaintBox1->Repaint();
}
