// The main window's side of solving: the key handler, what entry mode needs of the window, Check
// and Solve.
#include <QCoreApplication>
#include <QEventLoop>

#include "app/GridAccessible.h"
#include "app/GridPainting.h"
#include "app/Unit1.h"
#include "grid/Generator.h"
#include "play/Judging.h"
#include "play/KeyMapping.h"
#include "play/SolvingState.h"
#include "ui/Colours.h"

void TForm1::FormKeyDown(std::uint16_t key, bool shift) { MapKeyDown(key, shift); }

// The layout gives every control its designer name as object name.
void TForm1::SetControlEnabled(EntryControl control, bool enabled) {
  if (auto* widget = findChild<QWidget*>(DesignerName(control))) widget->setEnabled(enabled);
}

// Sleeps in the event dispatcher, so that entry mode costs no processor time between two keys.
void TForm1::WaitForMessages() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

// The marks go onto the screen only; the next repaint draws the letters in their colours again.
// The bold weight stays on the surface, so that entry mode draws bold until the window system
// repaints.
// Neither judges a crossword that a build is still filling: Solve would leave its answers in the
// finished grid, and Check would mark cells the screen does not show.
void TForm1::Button8Click() {
  if (Entering || BuildRunning) return;
  Canvas& canvas = PaintBox1->Surface();
  canvas.Font().SetBold(true);
  SetLetterFont(canvas, Colours::Red);
  canvas.SetBrushColour(Colours::Yellow);
  const std::vector<CheckMark> marks = CheckMarks();
  for (const CheckMark& mark : marks) DrawShownLetter(canvas, mark.X, mark.Y, mark.Letter);
  AnnounceOnGrid(PaintBox1, GridSpeech::CheckResult(marks));
}

void TForm1::Button4Click() {
  if (Entering || BuildRunning) return;
  RevealSolution();
  PaintBox1->Repaint();
  GridLettersChanged(PaintBox1);
}
