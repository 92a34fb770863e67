// Commands and input given while entry mode runs, one row each: what reaches the running entry,
// that nothing but the entered word is written, and that the window works afterwards.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GridGeometry.h"
#include "app/GridPainting.h"
#include "grid/Grid.h"
#include "gui/EntryScript.h"
#include "gui/MainWindowFixture.h"
#include "play/Judging.h"
#include "play/KeyMapping.h"
#include "play/SolvingState.h"
#include "words/Unit2.h"
#include "words/WordPool.h"

namespace {

class DuringAnEntry;

struct Row {
  const char* name;
  // Runs at a wait of the entry, once its first letter is in.
  std::function<void(DuringAnEntry&)> inside;
  // The letters that the entry takes from the row's input; empty when it takes none.
  std::string takenAs;
  // Looked at once the entry has taken whatever the row gave it; empty when the common checks
  // say it all.
  std::function<void(DuringAnEntry&)> taken = {};
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The word, the letters typed into it and where its cursor ends: each letter goes onto the cursor
// cell, and the cursor moves on until it reaches the last cell.
struct TypedWord {
  std::vector<std::uint8_t> letters;
  int cursor = 0;
};

TypedWord Typed(int length, int offset, const std::string& keys) {
  TypedWord word{std::vector<std::uint8_t>(static_cast<std::size_t>(length), 0), offset};
  for (const char c : keys) {
    word.letters[static_cast<std::size_t>(word.cursor)] = static_cast<std::uint8_t>(c);
    if (word.cursor < length - 1) ++word.cursor;
  }
  return word;
}

struct PlacedWordCopy {
  std::string clue, answer;
  int x, y, direction;
  bool operator==(const PlacedWordCopy&) const = default;
};

void PrintTo(const PlacedWordCopy& w, std::ostream* out) {
  *out << w.clue << " - " << w.answer << " at " << w.x << "," << w.y << ", direction "
       << w.direction;
}

std::vector<PlacedWordCopy> CopyOfPlacedWords() {
  std::vector<PlacedWordCopy> words;
  for (int k = 0; k < PlacedCount; ++k) {
    const MatrWords& w = PlacedWords[static_cast<std::size_t>(k)];
    words.push_back({w.Clue, w.Answer, w.X, w.Y, w.Direction});
  }
  return words;
}

// The player's letters in the whole grid, also outside the square in use: one row of text per
// row, '.' where no letter is entered.
std::string PictureOfEnteredLetters() {
  std::string picture;
  for (int y = 0; y < MaxGridSize; ++y) {
    for (int x = 0; x < MaxGridSize; ++x)
      picture += Grid[x][y].Entered ? static_cast<char>(Grid[x][y].Entered) : '.';
    picture += '\n';
  }
  return picture;
}

// The same picture with only the given letters of the word entered.
std::string PictureOfWord(const MatrWords& word, const std::vector<std::uint8_t>& letters) {
  std::string picture;
  for (int y = 0; y < MaxGridSize; ++y) picture += std::string(MaxGridSize, '.') + '\n';
  const std::vector<CellPosition> cells = CellsOf(word);
  for (std::size_t i = 0; i < cells.size() && i < letters.size(); ++i)
    if (letters[i]) {
      const int at = cells[i].Y * (MaxGridSize + 1) + cells[i].X;
      picture[static_cast<std::size_t>(at)] = static_cast<char>(letters[i]);
    }
  return picture;
}

std::vector<std::uint8_t> Solutions() {
  std::vector<std::uint8_t> solutions;
  for (const auto& column : Grid)
    for (const Cell& cell : column) solutions.push_back(cell.Solution);
  return solutions;
}

// Counts the key presses that reach the window's widgets, as the key preview sees them.
class KeyPressCounter : public QObject {
 public:
  explicit KeyPressCounter(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~KeyPressCounter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && widget && widget->window() == &window_) ++count;
    return false;
  }
  int count = 0;

 private:
  QWidget& window_;
};

// A built crossword with the category dialog beside it; the entry under test is the horizontal
// word through a crossing cell, started by a left press on that cell, so that both labels name a
// word that a second press could start.
class DuringAnEntry : public MainWindowTest {
 public:
  using MainWindowTest::boxes;
  using MainWindowTest::ClueItemCentre;
  using MainWindowTest::form;

  void BuildWithDialog() {
    directory->Write("nouns.dic", CrossingDictionary(30));
    directory->Write("animals.dic", CrossingDictionary(60));  // what Select categories could add
    StartWithDialog();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(PlacedCount, WordTarget);
    for (int x = 0; x < GridSize && !crossing; ++x)
      for (int y = 0; y < GridSize && !crossing; ++y)
        if (HoldsLetter(Grid[x][y]) && Grid[x][y].AcrossIndex >= 0 && Grid[x][y].DownIndex >= 0)
          crossing = CellPosition{x, y};
    ASSERT_TRUE(crossing);  // every word after the first crosses one
    across = PlacedWords[static_cast<std::size_t>(Grid[crossing->X][crossing->Y].AcrossIndex)];
    down = PlacedWords[static_cast<std::size_t>(Grid[crossing->X][crossing->Y].DownIndex)];
  }

  void Press(Qt::MouseButton button, CellPosition cell) {
    Hover(CentreOf(cell));
    QTest::mouseClick(form->PaintBox1, button, Qt::NoModifier, CentreOf(cell));
  }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // Were the category dialog shown, every file would be ticked and the pool rebuilt.
  void AnswerTheDialogIfShown() {
    WhenDialogShown([this] {
      dialogShown = true;
      Click(dialog->Button2);  // All
      Click(dialog->Button1);  // OK
    });
  }

  // Keys go where the player's keyboard sends them: to the focused control, or to the window.
  QWidget* KeyTarget() const {
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == form.get() ? focused : form.get();
  }

  // The entered word shows aqua with the lime cursor; no other cell of the screen is either.
  void ExpectOnlyTheEntryHighlighted(int cursor) const {
    const std::vector<CellPosition> cells = CellsOf(across);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
      EXPECT_EQ(CellColour(cells[static_cast<std::size_t>(i)]), i == cursor ? LimePixel : AquaPixel)
          << "letter " << i;
    int highlighted = 0;
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y)
        highlighted += CellColour({x, y}) == AquaPixel || CellColour({x, y}) == LimePixel;
    EXPECT_EQ(highlighted, static_cast<int>(cells.size()));
  }
  void ExpectControlsEnabled(bool enabled) const {
    for (QWidget* control : LockedWidgets())
      EXPECT_EQ(control->isEnabled(), enabled) << control->objectName().toStdString();
  }

  using MainWindowTest::dialog;
  std::optional<CellPosition> crossing;
  // Copies, so that a faulty New under the entry cannot change them.
  MatrWords across;
  MatrWords down;
  bool dialogShown = false;
  std::unique_ptr<KeyPressCounter> keyPresses;
};

class EntryReentry : public DuringAnEntry, public ::testing::WithParamInterface<Row> {};

// Keys that would each do something of their own, flooding the slot before the entry looks at it:
// only the last of them, a q, may count.
constexpr int FloodKeys = 500;
void PostKeyFlood(QWidget* target) {
  for (int i = 0; i < FloodKeys; ++i) {
    int key = Qt::Key_A + i % 16;  // a to p
    QString text = QString(QChar('a' + i % 16));
    if (i == 100) key = Qt::Key_Return, text = "\r";
    if (i == 200) key = Qt::Key_Backspace, text = "\b";
    if (i == 300) key = Qt::Key_Escape, text = "\x1b";
    if (i == 400) key = Qt::Key_Left, text = "";
    if (i == FloodKeys - 1) key = Qt::Key_Q, text = "q";
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  }
}

const Row Rows[] = {
    // New: its button is disabled, and the handler itself refuses.
    {"NewButton", [](DuringAnEntry& m) { m.Click(m.form->Button1); }, ""},
    {"NewCalledDirectly", [](DuringAnEntry& m) { m.form->Button1Click(); }, ""},

    // A second word: the labels still name the entry's words, and neither press nor the list
    // starts another entry, nor repaints away the highlight of this one.
    {"LeftPressOnAnotherWord",
     [](DuringAnEntry& m) {
       for (int k = 0; k < PlacedCount; ++k)
         if (PlacedWords[static_cast<std::size_t>(k)].Clue != m.across.Clue &&
             PlacedWords[static_cast<std::size_t>(k)].Direction == Horizontal) {
           m.Press(Qt::LeftButton, CellsOf(PlacedWords[static_cast<std::size_t>(k)]).back());
           return;
         }
       ADD_FAILURE() << "one horizontal word only";
     },
     ""},
    {"LeftPressOnTheSameWord", [](DuringAnEntry& m) { m.Press(Qt::LeftButton, *m.crossing); }, ""},
    {"RightPressOnTheCrossingWord",
     [](DuringAnEntry& m) { m.Press(Qt::RightButton, CellsOf(m.down).back()); }, ""},
    {"DoubleClickOnAClue",
     [](DuringAnEntry& m) {
       // Even with its item selected, the disabled list starts nothing.
       for (int i = 0; i < m.form->ListBox1->Count(); ++i)
         if (m.form->ListBox1->ItemText(i) == m.down.Clue) m.form->ListBox1->setCurrentRow(i);
       const QPoint at = m.ClueItemCentre(m.down.Clue);
       QTest::mouseDClick(m.form->ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
     },
     ""},

    // The other disabled commands: real clicks reach none of them.
    {"SelectCategoriesButton",
     [](DuringAnEntry& m) {
       m.AnswerTheDialogIfShown();
       m.Click(m.form->Button5);
     },
     ""},
    {"HelpButton", [](DuringAnEntry& m) { m.Click(m.form->Button7); }, ""},
    {"AboutButton", [](DuringAnEntry& m) { m.Click(m.form->Button3); }, ""},
    {"ExitButton", [](DuringAnEntry& m) { m.Click(m.form->Button2); }, ""},
    {"SizeChooser",
     [](DuringAnEntry& m) {
       // A click would open its list, and the wheel steps to the next size.
       m.Click(m.form->ComboBox1);
       EXPECT_FALSE(m.form->ComboBox1->view()->isVisible());
       const QPoint at = m.form->ComboBox1->rect().center();
       QWheelEvent wheel(at, m.form->ComboBox1->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
       QApplication::sendEvent(m.form->ComboBox1, &wheel);
     },
     ""},

    // The slot holds one key: of many key-downs pending at once, the entry acts on the last.
    {"KeyDownFlood",
     [](DuringAnEntry& m) {
       m.keyPresses = std::make_unique<KeyPressCounter>(*m.form);
       PostKeyFlood(m.KeyTarget());
     },
     "q",
     [](DuringAnEntry& m) {
       EXPECT_EQ(m.keyPresses->count, FloodKeys);
     }},
};

TEST_P(EntryReentry, CommandDuringAnEntry) {
  const Row& row = GetParam();
  BuildWithDialog();
  const std::vector<PlacedWordCopy> placedBefore = CopyOfPlacedWords();
  const std::vector<std::uint8_t> solutionsBefore = Solutions();
  const int listBefore = form->ListBox1->Count();
  const int poolBefore = PoolCount;
  const int sizeBefore = GridSize;
  const int offset = crossing->X - across.X;
  const int length = static_cast<int>(across.Answer.size());

  // An entry that a faulty guard would nest could wait for ever; Esc ends it.
  bool rescued = false;
  QTimer rescue;
  rescue.setInterval(20000);
  QObject::connect(&rescue, &QTimer::timeout, [&] {
    rescued = true;
    MapKeyDown(27, false);
  });
  rescue.start();

  // The script ends with the entry, so that it plays no part in the second one.
  auto script = std::make_unique<EntryScript>(*form);
  script->Type("z");
  bool inEntry = false;
  std::string labelsBefore;
  script->Then([&] {
    labelsBefore = form->Label5->Caption() + "|" + form->Label6->Caption();
    row.inside(*this);
    inEntry = Entering == 1;
  });
  // At the next wait, once the entry has taken whatever the row gave it.
  script->Then([&] {
    EXPECT_EQ(Entering, 1);
    ExpectControlsEnabled(false);
    EXPECT_EQ(form->Label5->Caption() + "|" + form->Label6->Caption(), labelsBefore);
    const TypedWord soFar = Typed(length, offset, "z" + row.takenAs);
    EXPECT_EQ(PictureOfEnteredLetters(), PictureOfWord(across, soFar.letters));
    ExpectOnlyTheEntryHighlighted(soFar.cursor);
    if (row.taken) row.taken(*this);
  });
  script->Type("y");
  script->Enter();
  Press(Qt::LeftButton, *crossing);
  rescue.stop();
  EXPECT_TRUE(script->Done());
  EXPECT_EQ(script->unscriptedWaits, 0);
  script.reset();

  EXPECT_FALSE(rescued);
  EXPECT_TRUE(inEntry);
  EXPECT_EQ(Entering, 0);
  ExpectControlsEnabled(true);
  EXPECT_TRUE(form->isVisible());
  EXPECT_NE(GridBitmap, nullptr);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(PoolCount, poolBefore);
  EXPECT_EQ(GridSize, sizeBefore);
  EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(CopyOfPlacedWords(), placedBefore);
  EXPECT_EQ(Solutions(), solutionsBefore);
  EXPECT_EQ(form->ListBox1->Count(), listBefore);

  // Only the entered word holds letters, the ones typed and taken; the repaint after the entry
  // shows them and no highlight.
  const TypedWord typed = Typed(length, offset, "z" + row.takenAs + "y");
  EXPECT_EQ(PictureOfEnteredLetters(), PictureOfWord(across, typed.letters));
  EXPECT_EQ(CountPixels(QRect(0, 0, 450, 450), AquaPixel), 0);
  EXPECT_EQ(CountPixels(QRect(0, 0, 450, 450), LimePixel), 0);

  // The window works on: a second entry, then New.
  {
    SCOPED_TRACE("a second entry");
    EntryScript second(*form);
    second.Type("w");
    second.Enter();
    DoubleClickClue(down.Clue);
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(second.unscriptedWaits, 0);
    EXPECT_EQ(Grid[down.X][down.Y].Entered, 'w');
  }
  {
    SCOPED_TRACE("New afterwards");
    Solved = 1;
    Click(form->Button1);
    EXPECT_EQ(PlacedCount, WordTarget);
    EXPECT_EQ(form->ListBox1->Count(), WordTarget);
    EXPECT_EQ(Solved, 0);
    int entered = 0;
    for (const auto& column : Grid)
      for (const Cell& cell : column) entered += cell.Entered != 0;
    EXPECT_EQ(entered, 0);
  }
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, EntryReentry, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
