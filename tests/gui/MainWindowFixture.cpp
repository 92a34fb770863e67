// The main window fixture.
#include "gui/MainWindowFixture.h"

#include <QCursor>
#include <QEvent>
#include <QMetaObject>
#include <QTest>
#include <random>
#include <set>

#include "app/GridPainting.h"
#include "grid/Generator.h"
#include "grid/Random.h"
#include "play/Judging.h"
#include "play/SolvingState.h"
#include "ui/MessageBox.h"

// Sets up, drives and reads the main window for the window tests. SetUp makes the scratch
// directory, clears the globals Entering and Solved and routes message boxes into boxes.
// StartWindow or StartWithDialog must run before a helper touches form or dialog. The helpers send
// Qt mouse and key events to the form's controls and read results back from the image of
// PaintBox1. TearDown removes the message box handler, which captures the fixture and must not
// outlive it.
void MainWindowTest::SetUp() {
  directory = std::make_unique<ScratchState>();
  Entering = 0;
  Solved = 0;
  SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
    boxes.push_back({text, caption});
  });
}

// The order matters: Form2 is cleared before its dialog goes, so it never dangles, and the dialog
// goes before the form it was built on. The handler is removed after both, so a box raised during
// their destruction is still recorded.
void MainWindowTest::TearDown() {
  Form2 = nullptr;
  dialog.reset();
  form.reset();
  SetMessageBoxHandler({});
  directory.reset();
}

void MainWindowTest::StartWindow() {
  form = std::make_unique<TForm1>();
  // Seeding follows construction, so numbers drawn during start-up can't shift the sequence a test
  // sees.
  SeedRandom(7);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void MainWindowTest::StartWithDialog() {
  StartWindow();
  dialog = std::make_unique<TForm2>(form.get());
  // Form2 only borrows the pointer; dialog stays the owner.
  Form2 = dialog.get();
}

namespace {

// Runs an action on a dialog once, in the event loop of the dialog's next showing. It waits for the
// show itself rather than for posts made before the command: those may run in whatever loop comes
// first, a build's pump or the dialog's own, and a post that found the dialog not yet visible
// would leave the dialog waiting for a click that never comes. Two posts after the show event, so
// that what the dialog posted while it was shown (its box of unlisted files) runs first.
class OnNextShow : public QObject {
 public:
  // The dialog is the QObject parent, so a filter whose dialog is never shown is deleted with it.
  OnNextShow(QWidget* dialog, std::function<void()> act)
      : QObject(dialog), dialog_(dialog), act_(std::move(act)) {
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Spontaneous show events come from the window system, not from the program's own call, and
    // don't count.
    if (watched == dialog_ && event->type() == QEvent::Show && !event->spontaneous()) {
      // Removing the filter first makes the action run once, even if the dialog is shown again.
      dialog_->removeEventFilter(this);
      // With this as context object, a queued call is dropped if the dialog, and the filter with
      // it, is destroyed before its turn.
      QMetaObject::invokeMethod(
          this,
          [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                  if (dialog_->isVisible())
                    act_();
                  else
                    ADD_FAILURE() << "the dialog was closed before the test could answer it";
                  // Deletion is deferred because this lambda is still running on the object.
                  deleteLater();
                },
                Qt::QueuedConnection);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* dialog_;
  std::function<void()> act_;
};

}  // namespace

void MainWindowTest::WhenDialogShown(const std::function<void()>& act) {
  new OnNextShow(dialog.get(), act);
}

// The item must exist: each loop ends only when the index is reached. From index 3 to 1 it sends
// two Up keys, and none if the item is already chosen.
void MainWindowTest::ChooseSize(int itemIndex) {
  while (form->ComboBox1->currentIndex() > itemIndex) QTest::keyClick(form->ComboBox1, Qt::Key_Up);
  while (form->ComboBox1->currentIndex() < itemIndex)
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
}

QRgb MainWindowTest::Pixel(int x, int y) const { return form->PaintBox1->Image().pixel(x, y); }

QRgb MainWindowTest::CellColour(CellPosition cell) const {
  const PixelRect r = CellRect(cell.X, cell.Y);
  return Pixel(r.Left + 2, r.Top + 2);
}

void MainWindowTest::Hover(QPoint at) {
  if (QCursor::pos() == form->PaintBox1->mapToGlobal(at))
    QTest::mouseMove(form->PaintBox1, at + QPoint(1, 1));
  QTest::mouseMove(form->PaintBox1, at);
}

std::vector<QWidget*> MainWindowTest::LockedWidgets() const {
  std::vector<QWidget*> widgets;
  widgets.reserve(LockedControls.size());
  // A missing widget is reported and skipped, so the result holds no null pointers but may be
  // shorter than LockedControls.
  for (const LockedControl& locked : LockedControls) {
    if (auto* widget = form->findChild<QWidget*>(locked.Name))
      widgets.push_back(widget);
    else
      ADD_FAILURE() << "no widget " << locked.Name;
  }
  return widgets;
}

// The point is in the coordinates of the list's viewport, which is why clicks must go to
// viewport(). The first line with equal text wins; without a match the test is marked failed but
// runs on with the point (0, 0).
QPoint MainWindowTest::ClueItemCentre(const std::string& clue) const {
  for (int i = 0; i < form->ListBox1->Count(); ++i)
    if (form->ListBox1->ItemText(i) == clue)
      return form->ListBox1->visualItemRect(form->ListBox1->item(i)).center();
  ADD_FAILURE() << "no clue " << clue << " in the list";
  return {};
}

void MainWindowTest::DoubleClickClue(const std::string& clue) {
  const QPoint at = ClueItemCentre(clue);
  QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(form->ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::vector<CellPosition> CellsOf(const MatrWords& word) {
  std::vector<CellPosition> cells;
  cells.reserve(word.Answer.size());
  // A three-letter vertical word at (4, 2) gives (4, 2), (4, 3), (4, 4); any other direction gives
  // (4, 2), (5, 2), (6, 2).
  for (int i = 0; i < static_cast<int>(word.Answer.size()); ++i)
    cells.push_back(word.Direction == Vertical ? CellPosition{word.X, word.Y + i}
                                               : CellPosition{word.X + i, word.Y});
  return cells;
}

QPoint CentreOf(CellPosition cell) {
  const PixelPoint c = CellCentre(cell.X, cell.Y);
  return {c.X, c.Y};
}

// Uniting with a null QRect yields the other rectangle, so the first hit starts the box: hits at
// (3, 4) and (6, 5) give a box at (3, 4), 4 wide and 2 high. Without a hit the result stays null.
QRect MainWindowTest::InkBox(const QRect& area, QRgb background) const {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Pixel(x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

int MainWindowTest::CountPixels(const QRect& area, QRgb colour) const {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += Pixel(x, y) == colour;
  return count;
}

// The fixed seed and plain modulo give the same words in each run. Answers have 3 to 6 letters out
// of nine, so at most 597,780 distinct ones exist; a larger pairs would never end the loop.
std::string CrossingDictionary(int pairs) {
  std::mt19937 random(11);
  const std::string letters = "aeiorstnl";
  std::set<std::string> answers;
  while (static_cast<int>(answers.size()) < pairs) {
    std::string word(3 + random() % 4, ' ');
    for (char& c : word) c = letters[random() % letters.size()];
    // The set drops repeated words, so the loop counts distinct answers. It also sorts them: clue0
    // belongs to the alphabetically first.
    answers.insert(word);
  }
  std::string text;
  int i = 0;
  for (const std::string& answer : answers)
    text += "clue" + std::to_string(i++) + " - " + answer + "\n";
  return text;
}

std::string StuckDictionary() {
  return "one - ab\ntwo - cd\nthree - ef\nfour - gh\nfive - ij\nsix - kl\nseven - mn\n"
         "eight - op\nnine - qr\nten - st\neleven - uv\ntwelve - wx\n";
}
