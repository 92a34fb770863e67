// Solving in the main window with real events: the hover labels, presses and the clue list start
// entry mode, keys typed through the key preview fill the words, Check, Solve, the congratulation,
// and closing the window in the middle of an entry.
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/GridGeometry.h"
#include "app/GridPainting.h"
#include "app/WordSearch.h"
#include "grid/Grid.h"
#include "gui/EntryScript.h"
#include "gui/MainWindowFixture.h"
#include "play/Judging.h"
#include "play/SolvingState.h"
#include "ui/Colours.h"
#include "words/WordLoading.h"

namespace {

// English clues to Italian answers; their common letters let a 10 by 10 build complete.
const char* const GameDictionary =
    "rose - rosa\nsea - mare\nsalt - sale\nstar - stella\nnose - naso\nland - terra\n"
    "love - amore\nlion - leone\nmoon - luna\nsun - sole\nname - nome\nnight - notte\n"
    "sister - sorella\ntower - torre\nnet - rete\nring - anello\nsoul - anima\nair - aria\n"
    "hour - ora\nisland - isola\nsnow - neve\nsaint - santo\nsaddle - sella\ntear - lacrima\n"
    "smile - sorriso\n";

// What the seeded build makes of it: saint, love, net, moon, ring and nose run across; sister,
// hour, smile and snow run down.
const char* const GameLayout =
    "santo#....\n"
    "o#..#####.\n"
    "rete#naso#\n"
    "e#..#e#o#.\n"
    "luna#v.r..\n"
    "l###.e.r..\n"
    "amore#.i..\n"
    "##r#...s..\n"
    ".#anello#.\n"
    ".###...#..\n";

constexpr QRgb RedPixel = 0xffff0000;

class Solving : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    directory->Write("nouns.dic", GameDictionary);
  }

  void Build() {
    StartWindow();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(PlacedCount, 10);
    ASSERT_EQ(PictureOfGrid(), GameLayout);
  }

  static const MatrWords& Word(const std::string& clue) {
    for (int k = 0; k < WordTarget; ++k)
      if (PlacedWords[k].Clue == clue) return PlacedWords[k];
    ADD_FAILURE() << "no placed word " << clue;
    return PlacedWords[0];
  }

  void Press(Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(form->PaintBox1, button, Qt::NoModifier, at);
  }

  QRect Inside(CellPosition cell) const {
    const PixelRect r = CellRect(cell.X, cell.Y);
    return QRect(QPoint(r.Left + 1, r.Top + 1), QPoint(r.Right - 2, r.Bottom - 2));
  }

  // The word shows aqua with the lime cursor on the given cell.
  void ExpectHighlighted(const MatrWords& word, CellPosition cursor) const {
    for (const CellPosition cell : CellsOf(word))
      EXPECT_EQ(CellColour(cell), cell == cursor ? LimePixel : AquaPixel)
          << "cell " << cell.X << "," << cell.Y;
  }
};

TEST_F(Solving, HoverShowsTheCluesOfTheCellsWords) {
  Build();
  struct Row {
    const char* name;
    QPoint at;
    const char* across;
    const char* down;
  };
  const Row rows[] = {
      {"crossing cell", CentreOf({0, 0}), "saint", "sister"},
      {"horizontal word only", CentreOf({2, 0}), "saint", ""},
      {"vertical word only", CentreOf({2, 7}), "", "hour"},
      {"on the margin after a letter cell", {15, 60}, "", ""},
      {"crossing of ring and smile", CentreOf({7, 8}), "ring", "smile"},
      {"blocked cell", CentreOf({1, 1}), "", ""},
      // The right outline of column 4 still belongs to it.
      {"right outline of saint's last cell", {240, 51}, "saint", ""},
      {"empty cell", CentreOf({9, 0}), "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Hover(row.at);
    EXPECT_EQ(form->Label5->Caption(), row.across);
    EXPECT_EQ(form->Label6->Caption(), row.down);
  }
}

TEST_F(Solving, PressesStartTheLabelledWordWithTheCursorOnThePressedCell) {
  Build();
  struct Row {
    const char* name;
    Qt::MouseButton button;
    QPoint at;         // hovered first, then pressed
    const char* clue;  // the word entered; nullptr for none
    CellPosition cursor;
  };
  const Row rows[] = {
      {"left press inside the third cell", Qt::LeftButton, CentreOf({2, 0}), "saint", {2, 0}},
      {"right press on the crossing word", Qt::RightButton, CentreOf({0, 4}), "sister", {0, 4}},
      {"right press below the first letter", Qt::RightButton, CentreOf({2, 7}), "hour", {2, 7}},
      // The press counts a right outline with the next column, while the hover gave it to the
      // column on its left; one past the word, the cursor stays on the last cell.
      {"right outline of the second cell", Qt::LeftButton, {114, 51}, "saint", {2, 0}},
      {"right outline of the last cell", Qt::LeftButton, {240, 51}, "saint", {4, 0}},
      {"lower outline of the last cell", Qt::RightButton, {51, 324}, "sister", {0, 6}},
      {"right press where only a horizontal word runs",
       Qt::RightButton,
       CentreOf({2, 0}),
       nullptr,
       {}},
      {"left press where only a vertical word runs", Qt::LeftButton, CentreOf({2, 7}), nullptr, {}},
      {"middle press", Qt::MiddleButton, CentreOf({0, 0}), nullptr, {}},
      {"press on a blocked cell", Qt::LeftButton, CentreOf({1, 1}), nullptr, {}},
  };
  // A wrong letter outside the words pressed, which Check would mark.
  Grid[7][4].Entered = 'x';
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A cell drawn straight onto the screen shows whether the press repainted.
    form->DrawCell(9, 9, 1);
    EntryScript script(*form);
    if (row.clue) {
      const MatrWords& word = Word(row.clue);
      script.Then([&] {
        ExpectHighlighted(word, row.cursor);
        // During the entry the labels stay, and Check, Solve and the nine controls are idle.
        Hover(CentreOf({9, 0}));
        EXPECT_NE(form->Label5->Caption() + form->Label6->Caption(), "");
        const QImage screen = form->PaintBox1->Image();
        form->Button8Click();
        form->Button4Click();
        EXPECT_EQ(form->PaintBox1->Image(), screen);
        EXPECT_EQ(Grid[0][0].Entered, 0);
        EXPECT_EQ(Solved, 0);
        for (QWidget* control : LockedWidgets())
          EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
      });
      script.Key(Qt::Key_Escape);
    }
    Hover(row.at);
    Press(row.button, row.at);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.unscriptedWaits, 0);
    EXPECT_EQ(Entering, 0);
    EXPECT_TRUE(form->Button8->isEnabled());
    // After an entry the paint box is repainted: the highlights are gone.
    EXPECT_EQ(CellColour({9, 9}), row.clue ? GreyPixel : LimePixel);
    if (row.clue) {
      EXPECT_EQ(CellColour(row.cursor), DarkBluePixel);
    }
  }
  EXPECT_TRUE(boxes.empty());
}

// Entry mode owns the window until Enter or Esc, so no command may be pressed meanwhile. Cancel
// is the one button it leaves alone: shown only while a build runs, and no press or double click
// starts an entry then (the build's own tests show both).
TEST_F(Solving, AnEntryLocksEveryCommandButton) {
  Build();
  const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
  ASSERT_FALSE(buttons.isEmpty());
  EntryScript script(*form);
  script.Then([&] {
    for (QPushButton* button : buttons) {
      const std::string name = button->objectName().toStdString();
      SCOPED_TRACE(name);
      if (name == "Button6") {
        EXPECT_TRUE(button->isHidden());
        continue;
      }
      EXPECT_TRUE(std::any_of(LockedControls.begin(), LockedControls.end(),
                              [&](const LockedControl& locked) { return name == locked.Name; }));
      EXPECT_FALSE(button->isEnabled());
    }
  });
  script.Key(Qt::Key_Escape);
  Hover(CentreOf({2, 0}));
  Press(Qt::LeftButton, CentreOf({2, 0}));
  EXPECT_TRUE(script.Done());
}

TEST_F(Solving, DoubleClickOnAClueEntersItsWordsFromTheFirstLetter) {
  Build();
  // Two words with the same clue: the one double click enters both, in table order.
  MatrWords& snow = const_cast<MatrWords&>(Word("snow"));
  snow.Clue = "nose";
  EntryScript script(*form);
  script.Then([&] {
    EXPECT_EQ(CellColour({5, 2}), LimePixel);
    EXPECT_EQ(CellColour({6, 2}), AquaPixel);  // naso runs across
    EXPECT_EQ(CellColour({5, 3}), DarkBluePixel);
  });
  script.Type("n");
  script.Enter();
  script.Then([&] {
    EXPECT_EQ(CellColour({5, 2}), LimePixel);
    EXPECT_EQ(CellColour({5, 3}), AquaPixel);  // then neve runs down
  });
  script.Key(Qt::Key_Escape);
  DoubleClickClue("nose");
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(script.unscriptedWaits, 0);
  EXPECT_EQ(Grid[5][2].Entered, 'n');
  EXPECT_EQ(CellColour({5, 2}), YellowPixel);

  // A double click beside the items with none selected starts nothing and repaints.
  form->ListBox1->clearSelection();
  form->DrawCell(9, 9, 1);
  const QPoint below(20, form->ListBox1->viewport()->height() - 5);
  QTest::mouseDClick(form->ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, below);
  EXPECT_EQ(CellColour({9, 9}), GreyPixel);
  EXPECT_EQ(Entering, 0);
}

TEST_F(Solving, WholeGameIsCongratulatedOnce) {
  Build();
  enum class Way { LeftPress, RightPress, ClueList };
  struct Row {
    const char* clue;
    Way way;
    int offset;  // from the first letter, for a press
  };
  const Row rows[] = {
      {"saint", Way::LeftPress, 2}, {"sister", Way::RightPress, 3}, {"love", Way::LeftPress, 0},
      {"net", Way::LeftPress, 3},   {"moon", Way::ClueList, 0},     {"hour", Way::RightPress, 1},
      {"ring", Way::LeftPress, 5},  {"smile", Way::RightPress, 6},  {"nose", Way::ClueList, 0},
      {"snow", Way::RightPress, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.clue);
    EXPECT_TRUE(boxes.empty());
    const MatrWords& word = Word(row.clue);
    const CellPosition cursor = CellsOf(word)[static_cast<std::size_t>(row.offset)];
    EntryScript script(*form);
    script.Then([&] { ExpectHighlighted(word, cursor); });
    // Back to the first letter, then the answer.
    for (int i = 0; i < row.offset; ++i)
      script.Key(word.Direction == Vertical ? Qt::Key_Up : Qt::Key_Left);
    script.Type(word.Answer);
    script.Enter();
    switch (row.way) {
      case Way::LeftPress:
      case Way::RightPress:
        Hover(CentreOf(cursor));
        Press(row.way == Way::LeftPress ? Qt::LeftButton : Qt::RightButton, CentreOf(cursor));
        break;
      case Way::ClueList: DoubleClickClue(row.clue); break;
    }
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.unscriptedWaits, 0);
    for (const CellPosition cell : CellsOf(word)) EXPECT_EQ(CellColour(cell), YellowPixel);
  }
  EXPECT_EQ(boxes,
            (std::vector<RecordedBox>{{"Congratulations, you solved the puzzle!", "Verbamesh"}}));
  EXPECT_EQ(Solved, 1);

  // Another entry on the finished grid is not congratulated again.
  EntryScript again(*form);
  again.Enter();
  DoubleClickClue("saint");
  EXPECT_TRUE(again.Done());
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Solving, CheckMarksTheWrongLettersRedOnYellow) {
  Build();
  const QImage untouched = form->PaintBox1->Image();
  QTest::mouseClick(form->Button8, Qt::LeftButton);
  EXPECT_EQ(form->PaintBox1->Image(), untouched);  // nothing entered, nothing marked

  // "net" right, then its second letter wrong: "rxte".
  for (const char* typed : {"rete", "rxte"}) {
    SCOPED_TRACE(typed);
    EntryScript script(*form);
    script.Type(typed);
    script.Enter();
    DoubleClickClue("net");
    const QImage entered = form->PaintBox1->Image();
    const QImage bitmap = GridBitmap->Image();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    EXPECT_EQ(GridBitmap->Image(), bitmap);
    EXPECT_EQ(Grid[1][2].Entered, typed[1]);
    if (std::string(typed) == "rete") {
      EXPECT_EQ(form->PaintBox1->Image(), entered);
      continue;
    }
    // Only the x is marked: red glyph on a yellow box, centred on its cell.
    for (int x = 0; x < 4; ++x) {
      const int red = CountPixels(Inside({x, 2}), RedPixel);
      if (x == 1) {
        EXPECT_GT(red, 15);
        const QRect glyph = InkBox(Inside({1, 2}), YellowPixel);
        EXPECT_NEAR(glyph.center().x(), CellCentre(1, 2).X, 2);
        EXPECT_NEAR(glyph.center().y(), CellCentre(1, 2).Y, 3);
        EXPECT_EQ(CountPixels(Inside({1, 2}), DarkBluePixel), 0);
      } else {
        EXPECT_EQ(red, 0) << "cell " << x;
      }
    }
    EXPECT_EQ(CountPixels(QRect(0, 0, 450, 450), RedPixel), CountPixels(Inside({1, 2}), RedPixel));
    // Pressed again, the same marks.
    const QImage marked = form->PaintBox1->Image();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    EXPECT_EQ(form->PaintBox1->Image(), marked);
    // The surface keeps the bold weight until a repaint resets it.
    EXPECT_TRUE(form->PaintBox1->Surface().Font().Bold());
    form->PaintBox1->Repaint();
    EXPECT_EQ(CountPixels(QRect(0, 0, 450, 450), RedPixel), 0);
    EXPECT_FALSE(form->PaintBox1->Surface().Font().Bold());
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Solving, SolveFillsTheLetterCellsAndSilencesTheCongratulation) {
  Build();
  Grid[1][1].Entered = 'q';  // blocked
  Grid[9][0].Entered = 'z';  // empty
  Grid[0][0].Entered = 'x';  // a wrong letter, marked by Check before Solve
  form->PaintBox1->Repaint();
  QTest::mouseClick(form->Button8, Qt::LeftButton);
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_EQ(Solved, 1);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      const Cell& cell = Grid[x][y];
      if (HoldsLetter(cell)) {
        EXPECT_EQ(cell.Entered, cell.Solution) << x << "," << y;
        EXPECT_EQ(CellColour({x, y}), YellowPixel) << x << "," << y;
      } else {
        EXPECT_EQ(CellColour({x, y}), GreyPixel) << x << "," << y;
      }
    }
  EXPECT_EQ(Grid[1][1].Entered, 'q');
  EXPECT_EQ(Grid[9][0].Entered, 'z');
  EXPECT_EQ(CountPixels(QRect(0, 0, 450, 450), RedPixel), 0);
  EXPECT_FALSE(form->PaintBox1->Surface().Font().Bold());

  // Every letter right at the end of an entry, but no congratulation after Solve; New clears it.
  EntryScript script(*form);
  script.Enter();
  DoubleClickClue("saint");
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(boxes.empty());
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(Solved, 0);
}

TEST_F(Solving, ClosingTheWindowDuringAnEntryEndsItAndTheProgram) {
  Build();
  // Every letter in place: an entry that ended normally would congratulate.
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) Grid[x][y].Entered = Grid[x][y].Solution;
  form->PaintBox1->Repaint();
  EntryScript script(*form);
  QImage atClose;
  script.Then([&] {
    atClose = form->PaintBox1->Image();
    form->windowHandle()->close();  // the close box
  });
  bool pressReturned = false;
  bool rescued = false;
  QTimer::singleShot(0, form.get(), [&] {
    Hover(CentreOf({2, 0}));
    Press(Qt::LeftButton, CentreOf({2, 0}));
    pressReturned = true;
  });
  QTimer::singleShot(5000, form.get(), [&] {
    rescued = true;
    QCoreApplication::exit(1);
  });
  // The close happens inside entry mode's wait; the application's own loop still ends.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(rescued);
  EXPECT_TRUE(pressReturned);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(script.unscriptedWaits, 0);
  EXPECT_EQ(Entering, 0);
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(GridBitmap, nullptr);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(atClose.isNull());
  EXPECT_EQ(form->PaintBox1->Image(), atClose);
  EXPECT_EQ(Solved, 0);
}

TEST_F(Solving, NationalLettersAsThePlayersKeyboardTypesThem) {
  directory->Write("charset.nor", "0\nA 196\nO 214\n");  // A stands for Ä, O for Ö
  StartWindow();
  struct Row {
    const char* name;
    int qtKey;
    QString text;
    Qt::KeyboardModifiers modifiers;
    std::uint8_t stored;
  };
  const Row rows[] = {
      {"the national letter's own key", Qt::Key_Adiaeresis, "ä", Qt::NoModifier, 'A'},
      {"the same with Shift", Qt::Key_Adiaeresis, "Ä", Qt::ShiftModifier, 'A'},
      {"Shift and the letter", Qt::Key_O, "O", Qt::ShiftModifier, 'O'},
      {"the plain letter", Qt::Key_A, "a", Qt::NoModifier, 'a'},
      {"a letter no entry stands for", Qt::Key_Udiaeresis, "ü", Qt::NoModifier, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    KeyReady = 0;
    QTest::sendKeyEvent(QTest::Click, form.get(), static_cast<Qt::Key>(row.qtKey), row.text,
                        row.modifiers);
    EXPECT_EQ(KeyReady, 1);
    EXPECT_EQ(LastKey, row.stored);
  }
}

// Keyboard play on the grid: its cursor, the entries its keys start, and where the focus goes.
class KeyboardPlay : public Solving {
 protected:
  void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : form.get(), static_cast<Qt::Key>(qtKey), modifiers);
  }

  // The arrows, one cell at a time, as far as the cell.
  void MoveCursorTo(CellPosition cell) {
    while (form->GridCursor().X != cell.X)
      Key(form->GridCursor().X < cell.X ? Qt::Key_Right : Qt::Key_Left);
    while (form->GridCursor().Y != cell.Y)
      Key(form->GridCursor().Y < cell.Y ? Qt::Key_Down : Qt::Key_Up);
  }

  // What the screen shows of the paint box, against the picture the program drew.
  QImage Shown() const {
    return form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  int DifferingPixels() const {
    const QImage shown = Shown();
    const QImage& picture = form->PaintBox1->Image();
    int differences = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        differences += shown.pixel(x, y) != picture.pixel(x, y);
    return differences;
  }
};

// Enter and Shift+Enter are a left and a right press on the cursor cell: the same word with the
// cursor on the same cell, and nothing where the press would start nothing.
TEST_F(KeyboardPlay, EnterAndShiftEnterStartTheWordsAPressWouldStart) {
  Build();
  ASSERT_EQ(QApplication::focusWidget(), form->PaintBox1);
  struct Row {
    const char* name;
    CellPosition cell;
    bool shift;
    const char* clue;  // nullptr for no entry
  };
  const Row rows[] = {
      {"Enter on the third cell", {2, 0}, false, "saint"},
      {"Shift+Enter on the crossing word", {0, 4}, true, "sister"},
      {"Shift+Enter below the first letter", {2, 7}, true, "hour"},
      {"Enter on the crossing of two words", {0, 0}, false, "saint"},
      {"Shift+Enter where only a horizontal word runs", {2, 0}, true, nullptr},
      {"Enter where only a vertical word runs", {2, 7}, false, nullptr},
      {"Enter on a blocked cell", {1, 1}, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MoveCursorTo(row.cell);
    ASSERT_EQ(form->GridCursor(), row.cell);
    // The labels follow the cursor as they follow the pointer.
    EXPECT_EQ(form->Label5->Caption(), CluesThrough(Grid[row.cell.X][row.cell.Y]).Across);
    form->DrawCell(9, 9, 1);  // shows whether the key repainted
    EntryScript script(*form);
    if (row.clue) {
      const MatrWords& word = Word(row.clue);
      script.Then([&] {
        ExpectHighlighted(word, row.cell);
        EXPECT_FALSE(form->GridCursorShown());
      });
      // In the entry the arrows and Enter are entry mode's: the cursor moves within the word,
      // and Enter ends the entry without starting another.
      const bool vertical = word.Direction == Vertical;
      script.Key(vertical ? Qt::Key_Down : Qt::Key_Right);
      const CellPosition next = vertical ? CellPosition{row.cell.X, row.cell.Y + 1}
                                         : CellPosition{row.cell.X + 1, row.cell.Y};
      script.Then([this, next] { EXPECT_EQ(CellColour(next), LimePixel); });
      script.Enter();
    }
    Key(Qt::Key_Return, row.shift ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.unscriptedWaits, 0);
    EXPECT_EQ(Entering, 0);
    EXPECT_EQ(form->GridCursor(), row.cell) << "the entry moved the grid's cursor";
    EXPECT_EQ(CellColour({9, 9}), row.clue ? GreyPixel : LimePixel);
    EXPECT_EQ(QApplication::focusWidget(), form->PaintBox1);
  }
  EXPECT_TRUE(boxes.empty());
}

// The cursor stops at the grid's edges; F6 brings the focus back from any control, Tab and
// Shift+Tab leave the grid into the tab order as it was.
TEST_F(KeyboardPlay, ArrowsStopAtTheEdgesAndF6AndTabMoveTheFocus) {
  Build();
  MoveCursorTo({0, 0});
  for (const auto& [key, cell] :
       {std::pair{Qt::Key_Left, CellPosition{0, 0}}, std::pair{Qt::Key_Up, CellPosition{0, 0}},
        std::pair{Qt::Key_Down, CellPosition{0, 1}}}) {
    Key(key);
    EXPECT_EQ(form->GridCursor(), cell);
  }
  MoveCursorTo({9, 9});
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(form->GridCursor(), (CellPosition{9, 9}));

  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->ComboBox1);
  Key(Qt::Key_F6);
  EXPECT_EQ(QApplication::focusWidget(), form->PaintBox1);
  EXPECT_EQ(form->GridCursor(), (CellPosition{9, 9}));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->Button8);
}

// The cursor is drawn over the screen only, and only while the grid has the focus of a keyboard
// player: the picture and, without the focus, the screen stay what the program drew.
TEST_F(KeyboardPlay, TheCursorNeverChangesThePicture) {
  Build();
  const QImage picture = form->PaintBox1->Image();
  // New given by a click: the grid has the focus, the cursor does not show.
  ASSERT_EQ(QApplication::focusWidget(), form->PaintBox1);
  EXPECT_FALSE(form->GridCursorShown());
  EXPECT_EQ(DifferingPixels(), 0);
  Key(Qt::Key_Right);
  ASSERT_TRUE(form->GridCursorShown());
  EXPECT_EQ(form->PaintBox1->Image(), picture);
  // Only pixels of the cursor cell differ on the screen.
  const PixelRect r = CellRect(1, 0);
  const QImage shown = Shown();
  int inside = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != picture.pixel(x, y)) {
        ASSERT_TRUE(x > r.Left && x < r.Right - 1 && y > r.Top && y < r.Bottom - 1)
            << x << "," << y;
        ++inside;
      }
  EXPECT_GT(inside, 0);
  Key(Qt::Key_Tab);
  EXPECT_EQ(DifferingPixels(), 0);
  // A press on the grid hides it again.
  Key(Qt::Key_F6);
  EXPECT_GT(DifferingPixels(), 0);
  Hover(CentreOf({1, 1}));
  Press(Qt::LeftButton, CentreOf({1, 1}));
  EXPECT_EQ(DifferingPixels(), 0);
}

// After New the focus is where the next command is: the grid of a built crossword, with the
// cursor on the first letter when New was given by a key; New itself when nothing was built.
TEST_F(KeyboardPlay, NewLeavesTheFocusOnTheGridOrOnNew) {
  StartWindow();
  ASSERT_EQ(QApplication::focusWidget(), form->Button1) << "no visible control has the focus";
  Key(Qt::Key_Space);
  ASSERT_EQ(PlacedCount, 10);
  EXPECT_EQ(QApplication::focusWidget(), form->PaintBox1);
  EXPECT_TRUE(form->GridCursorShown());
  EXPECT_EQ(form->GridCursor(), (CellPosition{0, 0}));  // saint's first letter
  // A second Space on the grid opens no box.
  Key(Qt::Key_Space);
  EXPECT_TRUE(boxes.empty());

  directory->Write("nouns.dic", "");
  LoadStartupDictionary(*form);
  form->Button1->setFocus();
  Key(Qt::Key_Space);
  ASSERT_EQ(boxes.size(), 1u);  // too few words
  EXPECT_EQ(QApplication::focusWidget(), form->Button1);
}

}  // namespace
