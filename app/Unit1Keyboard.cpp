// Keyboard play on the grid: its focus key, its cell cursor, the entries its keys start, and what
// assistive tools are told of them.
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "app/GridAccessible.h"
#include "app/GridCursor.h"
#include "app/Unit1.h"
#include "app/Unit1Design.h"
#include "grid/Generator.h"
#include "play/KeyCodes.h"
#include "play/SolvingState.h"

// Keys that no control used come to the window. The key preview has already handed this one to
// FormKeyDown, so in entry mode F6 stays the key entry mode takes it for; during a build the
// focus stays on Cancel.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F6 && !Entering && !BuildRunning) {
    FocusGrid(true);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The grid is no stop of the tab order: from it, Tab goes to the first stop that takes the focus
// and Shift+Tab to the last, so the order of the stops stays as designed.
bool TForm1::focusNextPrevChild(bool next) {
  if (focusWidget() != PaintBox1) return QWidget::focusNextPrevChild(next);
  std::vector<const ControlDesign*> stops;
  for (const ControlDesign& design : Form1Controls)
    if (design.TabOrder >= 0 && design.TabStop) stops.push_back(&design);
  std::sort(stops.begin(), stops.end(), [next](const ControlDesign* a, const ControlDesign* b) {
    return next ? a->TabOrder < b->TabOrder : a->TabOrder > b->TabOrder;
  });
  for (const ControlDesign* design : stops) {
    auto* control = findChild<QWidget*>(design->Name);
    if (control && control->isVisible() && control->isEnabled()) {
      control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return QWidget::focusNextPrevChild(next);
}

// Entry mode takes its keys through the key preview; the grid keeps them from going on to the
// window then. While a build fills a crossword that the screen does not show yet, it leaves them.
bool TForm1::PaintBox1KeyDown(std::uint16_t key, bool shift) {
  if (Entering) return true;
  if (BuildRunning) return false;
  switch (key) {
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Up:
    case KeyCode::Down:
      gridCursorShown_ = true;
      PlaceGridCursor(::MoveGridCursor(gridCursor_, key));
      return true;
    case KeyCode::Enter:
      gridCursorShown_ = true;
      // What a press on the cell does, after the pointer has come onto it.
      ShowCluesOf(gridCursor_);
      EnterLabelledWords(shift ? MouseButton::Right : MouseButton::Left, gridCursor_.X,
                         gridCursor_.Y);
      PaintBox1->update();
      return true;
    default: return false;
  }
}

bool TForm1::GridCursorShown() const {
  return gridCursorShown_ && PaintBox1->hasFocus() && !Entering && !BuildRunning;
}

void TForm1::FocusGrid(bool showCursor) {
  gridCursorShown_ = showCursor;
  PlaceGridCursor(gridCursor_);
  PaintBox1->setFocus(Qt::OtherFocusReason);
  FocusGridCell(PaintBox1, gridCursor_.X, gridCursor_.Y);
}

// The hover labels follow the cursor as they follow the pointer, so the clues of the cell show.
void TForm1::PlaceGridCursor(CellPosition cell) {
  gridCursor_ = ::MoveGridCursor(cell, 0);
  if (gridCursorShown_) ShowCluesOf(gridCursor_);
  PaintBox1->update();
  FocusGridCell(PaintBox1, gridCursor_.X, gridCursor_.Y);
}

// A player who pressed New with a key goes on in the grid, with the cursor on the first letter;
// otherwise the grid takes the focus without showing the cursor. Without a crossword the next
// command is New again.
void TForm1::FocusAfterNew() {
  if (closed_) return;
  gridCursor_ = FirstLetterCell();
  if (PlacedCount > 0)
    FocusGrid(lastInput_.KeyPressedOn(Button1));
  else
    Button1->setFocus(Qt::OtherFocusReason);
}

void TForm1::EntryBegan(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t direction,
                        std::int32_t cursorX, std::int32_t cursorY) {
  AnnounceOnGrid(PaintBox1, GridSpeech::EntryBegan(x, y, length, direction, cursorX, cursorY));
  FocusGridCell(PaintBox1, cursorX, cursorY);
}

void TForm1::EntryEnded() {
  AnnounceOnGrid(PaintBox1, GridSpeech::EntryEnded());
  FocusGridCell(PaintBox1, gridCursor_.X, gridCursor_.Y);
}
