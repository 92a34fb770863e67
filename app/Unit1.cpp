// The main window's start-up, commands, painting and its side of the generator and loading seams.
#include "app/Unit1.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <cstdlib>

#include "app/GridAccessible.h"
#include "app/GridPainting.h"
#include "app/PrintCrossword.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "play/Judging.h"
#include "play/SolvingState.h"
#include "text/CodePages.h"
#include "ui/KeyTranslation.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"
#include "words/ClueCharset.h"
#include "words/NationalLetters.h"
#include "words/Unit2.h"

TForm1* Form1 = nullptr;

namespace {

const std::string AboutCaption = QT_TRANSLATE_NOOP("Messages", "About Verbamesh");
const std::string AboutText = QT_TRANSLATE_NOOP("Messages",
                                                "Verbamesh, a bilingual crossword game.\n"
                                                "Written by the Verbamesh developers.");

const std::string HelpCaption = QT_TRANSLATE_NOOP("Messages", "How to use Verbamesh");
const std::string HelpText =
    QT_TRANSLATE_NOOP("Messages",
                      "Left click on a blue line to solve a horizontal word.\n"
                      "Right click on a blue line to solve a vertical word.\n"
                      "Double click on a word in the left box to solve it.\n"
                      "When you finish entering the word, press ENTER.\n\n"
                      "You can edit the *.dic files or create new ones.\n\n"
                      "For more info about customizing this program,\n"
                      "please refer to readme.doc.");

// The first size also for -1, when the text was edited so that no item is selected.
std::int32_t GridSizeOfItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(GridSizes.size())) return GridSizes[0];
  return GridSizes[static_cast<std::size_t>(itemIndex)];
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      keyPreview_(this, [this](std::uint16_t key, bool shift) { FormKeyDown(key, shift); }) {
  Form1 = this;  // stored before the start-up sequence runs, so that it may reach the window
  keyPreview_.SetTypedLetterKey(
      [](const QString& typed) { return NationalLetterKey(typed, LetterMap, FontCharset); });
  InstallGridAccessibility();
  CreateControls();
  ConnectHandlers();
  FormCreate();
}

TForm1::~TForm1() {
  GridBitmap.reset();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::ConnectHandlers() {
  PaintBox1->SetPaintHandler([this] { PaintBox1Paint(); });
  PaintBox1->SetMouseMoveHandler([this](int x, int y) { PaintBox1MouseMove(x, y); });
  PaintBox1->SetMouseDownHandler(
      [this](MouseButton button, int x, int y) { PaintBox1MouseDown(button, x, y); });
  PaintBox1->SetKeyDownHandler(
      [this](std::uint16_t key, bool shift) { return PaintBox1KeyDown(key, shift); });
  PaintBox1->SetFocusMark([this]() -> std::optional<QRect> {
    if (!GridCursorShown()) return std::nullopt;
    const PixelRect r = CellRect(gridCursor_.X, gridCursor_.Y);
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
  });
  connect(ListBox1, &SortedListBox::DoubleClicked, this, [this] { ListBox1DblClick(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
  connect(ComboBox1, &ComboBox::Changed, this, [this] { ComboBox1Change(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
  connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          [this] { PrintCrossword(*this); });
}

void TForm1::FormCreate() {
  UseClueCodePage(ClueCodePageOf(ReadClueCharset()));
  SetKeyPreview(true);
  ComboBox1->SetItemIndex(0);
  LoadStartupDictionary(*this);
  SeedRandomFromClock();
  ShowWordCount(*this);
  GridBitmap = std::make_unique<Bitmap>();
  GridBitmap->SetHeight(PaintBox1->height());
  GridBitmap->SetWidth(PaintBox1->width());
  LoadNationalLetters(*this);
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::FormClose() {
  // A build still pumping would otherwise go on after the window is gone.
  if (BuildRunning) CancelBuild = 1;
  GridBitmap.reset();
  // An entry mode asleep in its wait must wake to see that the window has gone.
  closed_ = true;
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

void TForm1::ComboBox1Change() {
  const std::int32_t size = GridSizeOfItem(ComboBox1->ItemIndex());
  // The running build keeps its size; the chooser shows the new one at once.
  if (BuildRunning) {
    deferredGridSize_ = size;
    return;
  }
  GridSize = size;
}

void TForm1::Button1Click() {
  if (Entering) return;
  if (BuildRunning) return;  // New inside the build's own message pump
  ClearGrid();
  HoldBuildScreen(true);
  NoteBuildStart();
  BuildCrossword(*this);
  HoldBuildScreen(false);
  if (deferredGridSize_) {
    GridSize = *deferredGridSize_;
    deferredGridSize_.reset();
  }
  PaintBox1Paint();
  Solved = 0;
  GridLettersChanged(PaintBox1);
  FocusAfterNew();
}

void TForm1::Button6Click() { CancelBuild = 1; }

void TForm1::Button2Click() { close(); }

void TForm1::Button3Click() { ShowMessageBox(AboutText, AboutCaption); }

void TForm1::Button7Click() { ShowMessageBox(HelpText, HelpCaption); }

void TForm1::Button5Click() {
  // The running build works on lists sized for the pool as it was; it must not change under it.
  if (BuildRunning || !Form2) return;
  SelectCategories(*Form2, *this);
}

void TForm1::PaintBox1Paint() {
  if (!GridBitmap) return;  // the window has closed while a build or an entry still runs
  // The picture is made at the screen's scale, so it goes onto the paint box pixel for pixel.
  GridBitmap->SetDevicePixelRatio(PaintBox1->devicePixelRatioF());
  if (ComposeGridPicture(*GridBitmap, !ProgressBar1->isHidden()))
    PaintBox1->Surface().Draw(0, 0, GridBitmap->Image());
}

void TForm1::DrawCell(std::int32_t x, std::int32_t y, int highlight) {
  DrawHighlightedCell(PaintBox1->Surface(), x, y, highlight != 0 ? 1 : 0);
  // Entry mode draws every cell it writes, and the cursor cell last.
  GridCellChanged(PaintBox1, x, y);
  if (highlight != 0) FocusGridCell(PaintBox1, x, y);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred_) return;  // only when first shown
  centred_ = true;
  CentreOnScreen(*this);
  // The first command of a game, so that the keyboard starts somewhere visible.
  Button1->setFocus(Qt::OtherFocusReason);
}

void TForm1::ShowMessage(const std::string& text) { ::ShowMessage(text); }

void TForm1::MessageBox(const std::string& text, const std::string& caption) {
  ShowMessageBox(text, caption);
}

// The count is the number the text begins with: "317 words".
void TForm1::SetWordCountCaption(const std::string& text) {
  const int count = std::atoi(text.c_str());
  Label1->SetCaption(text, QCoreApplication::translate("Form1", "%n words", nullptr, count));
}

void TForm1::SetProgressMax(int value) { ProgressBar1->setMaximum(value); }

// Setting a value costs the bar more than placing the word does (its text, its signals, its
// accessibility report), and a held bar shows nothing anyway: the value waits for the build's
// next frame, or for the end of the build.
void TForm1::SetProgressPosition(int value) {
  if (buildScreenHeld_) {
    heldProgress_ = value;
    return;
  }
  // Shown with the next paint rather than at once.
  ProgressBar1->setUpdatesEnabled(false);
  ProgressBar1->setValue(value);
  ProgressBar1->setUpdatesEnabled(true);
}

// A widget hidden while its updates are off leaves its last picture where it stood: Qt repaints
// the place under it only for a widget whose updates are on. The build ends with the bar held, so
// it gets its updates back before it goes.
void TForm1::SetProgressVisible(bool visible) {
  if (!visible) ProgressBar1->setUpdatesEnabled(true);
  ProgressBar1->setVisible(visible);
}

void TForm1::SetCancelVisible(bool visible) {
  // Hidden with the focus, Cancel would hand it on to Help; New is where a build began.
  if (!visible && Button6->hasFocus()) Button1->setFocus(Qt::OtherFocusReason);
  Button6->setVisible(visible);
}

void TForm1::RepaintCancel() { Button6->repaint(); }

void TForm1::FocusCancel() { Button6->setFocus(); }

void TForm1::SetBuildingVisible(bool visible) { Label2->setVisible(visible); }

void TForm1::RepaintBuilding() { Label2->repaint(); }

void TForm1::ClearClues() {
  if (buildScreenHeld_)
    heldClues_.Clear();
  else
    ListBox1->clear();
  emit CluesCleared();
}

void TForm1::AddClue(const std::string& clue) {
  if (buildScreenHeld_)
    heldClues_.Add(clue);
  else
    ListBox1->AddItem(clue);
}

// Repainting the clue list and the progress bar at every pump would cost most of a short build:
// New shows them once when the build ends, and a long build every BuildFrame meanwhile.
void TForm1::HoldBuildScreen(bool hold) {
  if (hold) heldClues_.Hold();
  ShowBuildScreen(!hold);
  // The rows the build added are laid out before the list shows them: otherwise the list paints
  // once with the last layout and once more when its layout timer has run.
  if (!hold) ListBox1->LayOutRows();
  buildScreenHeld_ = hold;
  if (hold) sinceBuildFrame_.start();
}

// Enabling the updates of a held widget repaints it at the next event processing.
void TForm1::ShowBuildScreen(bool show) {
  if (show) heldClues_.ShowIn(*ListBox1);
  if (show && heldProgress_) {
    ProgressBar1->setValue(*heldProgress_);
    heldProgress_.reset();
  }
  ProgressBar1->setUpdatesEnabled(show);
}

// Pumping costs far more than an attempt of the generator; once a millisecond is enough for the
// window to stay alive and for Cancel to answer, while the build still tests CancelBuild at
// every attempt.
void TForm1::ProcessMessages() {
  if (sinceLastPump_.isValid()) {
    if (++pumpsUnclocked_ < PumpClockEvery) return;
    pumpsUnclocked_ = 0;
    if (sinceLastPump_.elapsed() < 1) return;
  }
  const bool frame = buildScreenHeld_ && sinceBuildFrame_.elapsed() >= BuildFrame;
  if (frame) ShowBuildScreen(true);
  // The list lays out its new rows on a timer, which runs after the paints of this event
  // processing: without laying them out first, the paint shows the rows of the layout before, and
  // a build that adds or clears rows between every two pumps never shows one.
  ListBox1->LayOutRows();
  QCoreApplication::processEvents();
  if (frame && buildScreenHeld_) {
    ShowBuildScreen(false);
    sinceBuildFrame_.start();
  }
  sinceLastPump_.start();
}
