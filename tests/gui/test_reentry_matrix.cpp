// Commands given in the middle of a build, one row each: what the command does inside the build's
// message pump, what becomes of the build, and that the window still works afterwards. Also builds
// that restart until they are cancelled, and pools of exactly as many pairs as the grid needs.
#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "app/GridGeometry.h"
#include "app/GridPainting.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "gui/MainWindowFixture.h"
#include "play/Judging.h"
#include "play/KeyMapping.h"
#include "play/SolvingState.h"
#include "ui/MessageBox.h"
#include "words/Unit2.h"
#include "words/WordPool.h"

namespace {

class DuringABuild;

// What becomes of the running build once the row's command has been given.
enum class BuildFate {
  GoesOn,             // still running and restarting again; the matrix presses Cancel itself later
  Cancelled,          // ends at its next attempt with an empty grid
  EndsWithTheWindow,  // cancelled, the bitmap released, nothing drawn again, and the run ends
};

struct Row {
  const char* name;
  // Runs inside the build's pump while the build is stuck with one word on the grid, and may look
  // at once at what it has done.
  std::function<void(DuringABuild&)> inside;
  BuildFate fate;
  // Looked at once New has returned; empty when the fate says it all.
  std::function<void(DuringABuild&)> expected;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The window and its category dialog, with the means to press New inside the application's run and
// to count the build's restarts.
class DuringABuild : public MainWindowTest {
 public:
  using MainWindowTest::boxes;
  using MainWindowTest::ChooseSize;
  using MainWindowTest::form;

  // The window with the category dialog beside it; the build's restarts are counted from the
  // clearing of its clues.
  void StartWithDialog() {
    MainWindowTest::StartWithDialog();
    // A restart clears the clues while the build runs and Cancel has not been pressed; so does the
    // build's start, which is not counted.
    QObject::connect(form.get(), &TForm1::CluesCleared, form.get(), [this] {
      if (BuildRunning && !CancelBuild) ++clearsWhileBuilding;
    });
  }
  int Restarts() const { return std::max(0, clearsWhileBuilding - 1); }

  void RecordBoxes() {
    SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
      boxes.push_back({text, caption});
    });
  }

  using MainWindowTest::WhenDialogShown;

  // Presses New inside the application's run, as the player does; the run ends by itself when the
  // window closes, and otherwise once New has returned (exit, not quit, which would close the
  // window). A build or a run that does not end is cancelled after a minute, and rescued tells of
  // it: a pool of exactly as many pairs as the grid takes may need a thousand restarts, and the
  // sanitizer build is slow.
  void PressNewInTheRun() {
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [this] {
      rescued = true;
      CancelBuild = 1;
      QCoreApplication::exit(0);
    });
    rescue.start(60000);
    newReturned = false;
    QTimer::singleShot(0, form.get(), [this] {
      // A window closed before has no button to press; its New still runs.
      const bool closedBefore = form->isHidden();
      if (closedBefore)
        form->Button1Click();
      else
        QTest::mouseClick(form->Button1, Qt::LeftButton);
      newReturned = true;
      if (closedBefore || form->isVisible()) QCoreApplication::exit(0);
    });
    QApplication::exec();
  }

  // Every cell of the grid on screen as Grid holds it: dark blue with a letter, grey without.
  int CellsShownWrongly() const {
    int wrong = 0;
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y) {
        const PixelRect r = CellRect(x, y);
        const QRgb expected = HoldsLetter(Grid[x][y]) ? DarkBluePixel : GreyPixel;
        wrong += Pixel(r.Left + 1, r.Top + 1) != expected;
      }
    return wrong;
  }

  // A pool that completes at every size; New on it must build and paint a whole crossword.
  void ExpectANormalNewWorks(bool windowClosed) {
    SCOPED_TRACE("a normal New afterwards");
    directory->Write("crossing.dic", CrossingDictionary(120));
    PoolCount = 0;
    ASSERT_TRUE(ReadDictionary("crossing.dic"));
    const QImage before = form->PaintBox1->Image();
    rescued = false;
    PressNewInTheRun();
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(newReturned);
    EXPECT_EQ(WordTarget, GridSize * GridSize / 10);
    EXPECT_EQ(PlacedCount, WordTarget);
    EXPECT_EQ(form->ListBox1->Count(), WordTarget);
    if (windowClosed) {
      EXPECT_EQ(GridBitmap, nullptr);
      EXPECT_EQ(form->PaintBox1->Image(), before);
    } else {
      EXPECT_TRUE(HoldsLetter(Grid[0][0]));  // the first word starts in the corner
      EXPECT_EQ(CellsShownWrongly(), 0);
    }
  }

  using MainWindowTest::dialog;
  int clearsWhileBuilding = 0;
  bool rescued = false;
  bool newReturned = false;
  // Notes of the rows, looked at once the build has ended.
  bool dialogShown = false;
  QString modalCaption;
  bool buildWaitedForTheBox = false;
  bool entryStarted = false;

  // Would the command start entry mode, the probe ends it again at once and tells of it.
  void ProbeForAnEntry() {
    QTimer::singleShot(0, form.get(), [this] {
      if (!Entering) return;
      entryStarted = true;
      MapKeyDown(27, false);  // Esc
    });
  }
  int EnteredLetters() const {
    int letters = 0;
    for (const auto& column : Grid)
      for (const Cell& cell : column) letters += cell.Entered != 0;
    return letters;
  }
};

class ReentryMatrix : public DuringABuild, public ::testing::WithParamInterface<Row> {};

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The pool the rows' builds run on: the first word is placed and no other ever crosses it.
constexpr int StuckPoolCount = 12;

const Row Rows[] = {
    // Commands that must leave the running build alone.
    {"New",
     [](DuringABuild& m) {
       Click(m.form->Button1);
       EXPECT_EQ(BuildRunning, 1);
       EXPECT_EQ(PlacedCount, 1);  // not cleared for a second build
       EXPECT_EQ(m.form->ClueCount(), 1);
     },
     BuildFate::GoesOn,
     [](DuringABuild& m) {
       EXPECT_TRUE(m.boxes.empty());
     }},
    {"SelectCategories",
     [](DuringABuild& m) {
       // Were the dialog shown, every file would be ticked and the pool rebuilt under the build.
       m.WhenDialogShown([&m] {
         m.dialogShown = true;
         Click(m.dialog->Button2);  // All
         Click(m.dialog->Button1);  // OK
       });
       Click(m.form->Button5);
       EXPECT_EQ(PoolCount, StuckPoolCount);
     },
     BuildFate::GoesOn,
     [](DuringABuild& m) {
       EXPECT_FALSE(m.dialogShown);
       EXPECT_EQ(PoolCount, StuckPoolCount);
       EXPECT_EQ(WordPool[0].Clue, "one");
       EXPECT_EQ(m.form->Label1->Caption(), "12 words");
       EXPECT_TRUE(m.boxes.empty());
     }},
    {"SizeChooser",
     [](DuringABuild& m) {
       m.ChooseSize(1);
       EXPECT_EQ(GridSize, 10);  // the build keeps its size
       EXPECT_EQ(m.form->ComboBox1->currentText(), "15 x 15");
     },
     BuildFate::GoesOn,
     [](DuringABuild&) {
       EXPECT_EQ(WordTarget, 10);
       EXPECT_EQ(GridSize, 15);  // and the normal New afterwards builds 22 words
     }},
    {"LetterKey",
     [](DuringABuild&) {
       ASSERT_NE(QApplication::focusWidget(), nullptr);
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
     },
     BuildFate::GoesOn,
     {}},
    {"RepaintOfTheGrid",
     [](DuringABuild& m) {
       // The grid holds the build's first word; a paint now would show it half built.
       const QImage before = m.form->PaintBox1->Image();
       m.form->PaintBox1->Repaint();
       EXPECT_EQ(m.form->PaintBox1->Image(), before);
     },
     BuildFate::GoesOn,
     {}},

    // Judging and the pointer: the screen still shows the previous crossword, so nothing acts on
    // the half-built one.
    {"Solve",
     [](DuringABuild& m) {
       const QImage before = m.form->PaintBox1->Image();
       Click(m.form->Button4);
       EXPECT_EQ(m.EnteredLetters(), 0);  // no answer left behind in the finished grid
       EXPECT_EQ(m.form->PaintBox1->Image(), before);
     },
     BuildFate::GoesOn,
     [](DuringABuild& m) {
       EXPECT_EQ(m.EnteredLetters(), 0);
     }},
    {"Check",
     [](DuringABuild& m) {
       Grid[0][0].Entered = 'x';  // a wrong letter on the build's first word
       const QImage before = m.form->PaintBox1->Image();
       Click(m.form->Button8);
       EXPECT_EQ(m.form->PaintBox1->Image(), before);
     },
     BuildFate::GoesOn,
     {}},
    {"Hover",
     [](DuringABuild& m) {
       const PixelPoint centre = CellCentre(0, 0);
       QTest::mouseMove(m.form->PaintBox1, QPoint(centre.X, centre.Y));
       EXPECT_EQ(m.form->Label5->Caption(), "wordhoriz");
       EXPECT_EQ(m.form->Label6->Caption(), "wordvert");
     },
     BuildFate::GoesOn,
     {}},
    {"PressOnTheFirstWord",
     [](DuringABuild& m) {
       m.form->Label5->SetCaption(PlacedWords[0].Clue);  // as a hover would have named it
       m.ProbeForAnEntry();
       const PixelPoint centre = CellCentre(0, 0);
       QTest::mouseClick(m.form->PaintBox1, Qt::LeftButton, {}, QPoint(centre.X, centre.Y));
       EXPECT_FALSE(m.entryStarted);
       EXPECT_EQ(Entering, 0);
     },
     BuildFate::GoesOn,
     {}},
    {"DoubleClickOnTheClue",
     [](DuringABuild& m) {
       ASSERT_EQ(m.form->ListBox1->Count(), 1);
       m.form->ListBox1->setCurrentRow(0);
       m.ProbeForAnEntry();
       const QRect item = m.form->ListBox1->visualItemRect(m.form->ListBox1->item(0));
       QTest::mouseDClick(m.form->ListBox1->viewport(), Qt::LeftButton, {}, item.center());
       EXPECT_FALSE(m.entryStarted);
       EXPECT_EQ(Entering, 0);
     },
     BuildFate::GoesOn,
     {}},

    // Message boxes: shown over the build, which goes on once they are closed.
    {"Help", [](DuringABuild& m) { Click(m.form->Button7); }, BuildFate::GoesOn,
     [](DuringABuild& m) {
       ASSERT_EQ(m.boxes.size(), 1u);
       EXPECT_EQ(m.boxes[0].caption, "How to use Verbamesh");
     }},
    {"About", [](DuringABuild& m) { Click(m.form->Button3); }, BuildFate::GoesOn,
     [](DuringABuild& m) {
       ASSERT_EQ(m.boxes.size(), 1u);
       EXPECT_EQ(m.boxes[0].caption, "About Verbamesh");
     }},
    {"AboutInTheRealBox",
     [](DuringABuild& m) {
       // The box's own modal loop runs inside the build's pump: the build stands still while the
       // box is open, and goes on once OK is pressed.
       SetMessageBoxHandler({});
       QTimer::singleShot(0, [&m] {
         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
         ASSERT_NE(box, nullptr);
         m.modalCaption = box->windowTitle();
         const int restartsWhenShown = m.Restarts();
         QTimer::singleShot(20, box, [&m, box, restartsWhenShown] {
           m.buildWaitedForTheBox = BuildRunning == 1 && m.Restarts() == restartsWhenShown;
           box->button(QMessageBox::Ok)->click();
         });
       });
       Click(m.form->Button3);
       m.RecordBoxes();
     },
     BuildFate::GoesOn,
     [](DuringABuild& m) {
       EXPECT_EQ(m.modalCaption, "About Verbamesh");
       EXPECT_TRUE(m.buildWaitedForTheBox);
     }},

    // Commands that end the build.
    {"Cancel", [](DuringABuild& m) { Click(m.form->Button6); }, BuildFate::Cancelled, {}},
    {"SpaceOnTheFocusedCancel",
     [](DuringABuild& m) {
       ASSERT_EQ(QApplication::focusWidget(), m.form->Button6);
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
     },
     BuildFate::Cancelled,
     {}},
    {"Exit", [](DuringABuild& m) { Click(m.form->Button2); }, BuildFate::EndsWithTheWindow, {}},
    {"CloseBox",
     [](DuringABuild& m) {
       // The window system's close request, as the close box or the system menu sends it.
       m.form->windowHandle()->close();
     },
     BuildFate::EndsWithTheWindow,
     {}},
};

TEST_P(ReentryMatrix, CommandDuringABuild) {
  const Row& row = GetParam();
  directory->Write("nouns.dic", StuckDictionary());
  directory->Write("animals.dic", CrossingDictionary(30));  // what Select categories could add
  StartWithDialog();
  ASSERT_EQ(PoolCount, StuckPoolCount);
  const QImage pictureBefore = form->PaintBox1->Image();

  // The command is given at the first pump that finds the build's first word on the grid and its
  // clue in the list, as a frame of the build shows them. After it: is the build still there, and
  // does it go on working, that is, restart again?
  bool runningAfterCommand = false;
  bool lookedLater = false;
  bool runningLater = false;
  int restartsAtCommand = 0;
  int restartsLater = 0;
  QElapsedTimer sinceCommand;
  QTimer later;
  later.setInterval(5);
  QObject::connect(&later, &QTimer::timeout, [&] {
    restartsLater = Restarts() - restartsAtCommand;
    if (BuildRunning && restartsLater == 0 && sinceCommand.elapsed() < 5000) return;
    later.stop();
    lookedLater = true;
    runningLater = BuildRunning == 1;
    if (runningLater) Click(form->Button6);
  });
  QTimer command;
  command.setInterval(5);
  QObject::connect(&command, &QTimer::timeout, [&] {
    if (!BuildRunning || PlacedCount != 1 || form->ListBox1->Count() != 1) return;
    command.stop();
    row.inside(*this);
    runningAfterCommand = BuildRunning == 1;
    restartsAtCommand = Restarts();
    sinceCommand.start();
    later.start();
  });
  command.start();
  Solved = 1;  // New clears it, however its build ends
  PressNewInTheRun();
  command.stop();
  later.stop();

  EXPECT_FALSE(rescued);
  EXPECT_TRUE(newReturned);
  EXPECT_EQ(BuildRunning, 0);
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  EXPECT_TRUE(form->Button6->isHidden());
  EXPECT_TRUE(form->Label2->isHidden());
  EXPECT_EQ(PlacedCount, 0);
  EXPECT_EQ(form->ListBox1->Count(), 0);
  EXPECT_EQ(Solved, 0);
  switch (row.fate) {
    case BuildFate::GoesOn:
      EXPECT_TRUE(runningAfterCommand);
      EXPECT_TRUE(runningLater);
      EXPECT_GE(restartsLater, 1);
      EXPECT_EQ(CellsShownWrongly(), 0);  // New painted the cancelled, empty grid
      break;
    case BuildFate::Cancelled:
      EXPECT_FALSE(lookedLater);
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(CellsShownWrongly(), 0);
      break;
    case BuildFate::EndsWithTheWindow:
      EXPECT_FALSE(lookedLater);
      EXPECT_TRUE(form->isHidden());
      EXPECT_EQ(GridBitmap, nullptr);
      EXPECT_EQ(form->PaintBox1->Image(), pictureBefore);
      break;
  }
  if (row.expected) row.expected(*this);

  ExpectANormalNewWorks(row.fate == BuildFate::EndsWithTheWindow);
}

// Pairs whose answers have the given number of letters: at a size of that many cells or fewer
// none of them fits anywhere.
std::string PoolOfLongAnswers(int pairs, int letters) {
  std::string text;
  for (int i = 0; i < pairs; ++i) {
    const std::string answer(letters, static_cast<char>('a' + i % 26));
    text += "long" + std::to_string(i) + " - " + answer + "\n";
  }
  return text;
}

// A build that can never complete goes on restarting after every 500 failed attempts until Cancel;
// each restart begins again on an empty grid with an empty clue list.
TEST_F(DuringABuild, RestartsUntilCancelled) {
  constexpr int RestartsBeforeCancel = 3;
  struct Case {
    const char* name;
    std::string pool;
    int sizeItem;
  };
  const Case cases[] = {
      {"one word, which nothing else crosses", StuckDictionary(), 0},
      {"no answer fits at all", PoolOfLongAnswers(22, 15), 1},
  };
  directory->Write("nouns.dic", "");
  StartWithDialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    directory->Write("pool.dic", c.pool);
    PoolCount = 0;
    ASSERT_TRUE(ReadDictionary("pool.dic"));
    ChooseSize(c.sizeItem);
    clearsWhileBuilding = 0;
    bool cluesFollowTheGrid = true;
    int restartsAtCancel = -1;
    // Looks in at every pump of the build.
    QTimer pump;
    pump.setInterval(0);
    QObject::connect(&pump, &QTimer::timeout, [&] {
      if (!BuildRunning || restartsAtCancel >= 0) return;
      cluesFollowTheGrid &= PlacedCount <= 1 && form->ClueCount() == PlacedCount;
      if (Restarts() >= RestartsBeforeCancel) {
        restartsAtCancel = Restarts();
        Click(form->Button6);
      }
    });
    pump.start();
    rescued = false;
    PressNewInTheRun();
    pump.stop();

    EXPECT_FALSE(rescued);
    EXPECT_GE(restartsAtCancel, RestartsBeforeCancel);
    EXPECT_EQ(Restarts(), restartsAtCancel);  // Cancel is seen at the very next attempt
    EXPECT_TRUE(cluesFollowTheGrid);
    EXPECT_EQ(PlacedCount, 0);
    EXPECT_EQ(form->ListBox1->Count(), 0);
    EXPECT_TRUE(form->ProgressBar1->isHidden());
    EXPECT_EQ(CellsShownWrongly(), 0);
    ExpectANormalNewWorks(false);
  }
}

// With exactly as many pairs as the grid takes, the build can only finish by placing all of them.
TEST_F(DuringABuild, PoolOfExactlyTheWordTargetIsPlacedWhole) {
  struct Case {
    int sizeItem;
    int pairs;
  };
  directory->Write("nouns.dic", "");
  StartWithDialog();
  for (const Case c : {Case{0, 10}, Case{1, 22}}) {
    for (const std::uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE(testing::Message() << c.pairs << " pairs, seed " << seed);
      directory->Write("pool.dic", CrossingDictionary(c.pairs));
      PoolCount = 0;
      ASSERT_TRUE(ReadDictionary("pool.dic"));
      ChooseSize(c.sizeItem);
      SeedRandom(seed);
      rescued = false;
      PressNewInTheRun();
      EXPECT_FALSE(rescued);
      EXPECT_EQ(WordTarget, c.pairs);
      ASSERT_EQ(PlacedCount, c.pairs);

      std::vector<std::pair<std::string, std::string>> pool, placed;
      std::vector<std::string> poolClues, listed;
      for (int i = 0; i < PoolCount; ++i) {
        pool.emplace_back(WordPool[i].Clue, WordPool[i].Answer);
        poolClues.push_back(WordPool[i].Clue);
      }
      for (int i = 0; i < PlacedCount; ++i)
        placed.emplace_back(PlacedWords[i].Clue, PlacedWords[i].Answer);
      for (int i = 0; i < form->ListBox1->Count(); ++i)
        listed.push_back(form->ListBox1->ItemText(i));
      std::sort(pool.begin(), pool.end());
      std::sort(placed.begin(), placed.end());
      std::sort(poolClues.begin(), poolClues.end());
      std::sort(listed.begin(), listed.end());
      EXPECT_EQ(placed, pool);
      EXPECT_EQ(listed, poolClues);
      EXPECT_EQ(CellsShownWrongly(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReentryMatrix, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
