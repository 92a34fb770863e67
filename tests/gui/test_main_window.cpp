// The main window: its controls as designed, the start-up sequence and the commands, including
// commands given while a build runs.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/stat.h>

#include "app/DesignPlaces.h"
#include "app/GridGeometry.h"
#include "app/GridPainting.h"
#include "app/Unit1Design.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "gui/MainWindowFixture.h"
#include "play/Judging.h"
#include "support/NotAFile.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"

namespace {

using MainWindow = MainWindowTest;

// The casts are tried in turn, button first, then label. A widget of another type, such as the
// paint box, the combo box or the list, gives a null QString, which compares equal to the ""
// written for it in DesignedControls.
QString CaptionOf(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

// A null Parent in the design means the window itself. Otherwise the parent is looked up by object
// name, and the result is nullptr when no widget bears that name, so a misspelt parent matches no
// container.
QWidget* ParentOf(TForm1& form, const ControlDesign& design) {
  return design.Parent ? form.findChild<QWidget*>(design.Parent) : &form;
}

// The controls as the window was designed, written out apart from the layout's table so that a
// change of that table shows here: the place within the parent (a label is sized to its caption),
// the caption and whether the control shows.
struct DesignedControl {
  const char* name;
  const char* parent;  // nullptr: the window
  // Places count from the parent's corner, not the window's. A width of 0 marks a label whose size
  // follows its caption; the test then asks only that the size is not empty, as the true size
  // depends on the font.
  int left, top, width, height;
  const char* caption;
  bool visible;
};

// Rows are found by name, so their order does not matter. The three rows marked as not showing,
// Label2, ProgressBar1 and Button6, are the ones that appear only while a build runs. A control
// added to Form1Controls needs a row here too, or the last loop of ControlsAsDesigned fails.
const DesignedControl DesignedControls[] = {
    {"PaintBox1", nullptr, 272, 8, 450, 450, "", true},
    {"Label1", nullptr, 144, 24, 0, 0, "0 words", true},
    {"Label2", nullptr, 16, 48, 0, 0, "Building", false},
    {"Label3", nullptr, 16, 120, 0, 0, "Horizontal: ", true},
    {"Label4", nullptr, 16, 144, 0, 0, "Vertical:", true},
    {"Label5", nullptr, 112, 120, 0, 0, "wordhoriz", true},
    {"Label6", nullptr, 112, 144, 0, 0, "wordvert", true},
    {"Panel1", nullptr, 8, 472, 729, 41, "", true},
    {"Button8", "Panel1", 352, 8, 75, 25, "Check", true},
    {"ComboBox1", nullptr, 16, 480, 129, 21, "", true},
    {"Button1", nullptr, 160, 480, 75, 25, "New", true},
    {"Button2", nullptr, 648, 480, 75, 25, "Exit", true},
    {"Button3", nullptr, 560, 480, 75, 25, "About", true},
    {"Button4", nullptr, 272, 480, 75, 25, "Solve", true},
    {"Button5", nullptr, 16, 16, 115, 25, "Select categories", true},
    {"ProgressBar1", nullptr, 64, 48, 169, 16, "", false},
    {"Button6", nullptr, 160, 72, 75, 25, "Cancel", false},
    {"ListBox1", nullptr, 16, 176, 217, 281, "", true},
    {"Button7", nullptr, 472, 480, 75, 25, "Help", true},
};

// What Qt made of every designed control: the widget's parent, its place in the window, its
// caption and whether it shows.
TEST_F(MainWindow, ControlsAsDesigned) {
  // An empty dictionary is enough where the words do not matter. The file has to be there, though,
  // as a missing nouns.dic puts up a "File error" box at start-up.
  directory->Write("nouns.dic", "");
  StartWindow();
  TForm1& f = *form;
  // Growing the window moves nothing.
  f.resize(900, 640);
  for (const DesignedControl& designed : DesignedControls) {
    SCOPED_TRACE(designed.name);
    QWidget* const widget = f.findChild<QWidget*>(designed.name);
    ASSERT_NE(widget, nullptr);
    QWidget* const parent = designed.parent ? f.findChild<QWidget*>(designed.parent) : &f;
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(widget->parentWidget(), parent);
    EXPECT_EQ(widget->pos(), QPoint(designed.left, designed.top));
    if (designed.width > 0) {
      EXPECT_EQ(widget->size(), QSize(designed.width, designed.height));
    } else {
      EXPECT_FALSE(widget->size().isEmpty()) << "a label sized to no caption";
    }
    EXPECT_EQ(CaptionOf(widget), designed.caption);
    // isHidden() reads the widget's own state, whereas isVisible() would also depend on whether
    // its parents are on the screen.
    EXPECT_EQ(!widget->isHidden(), designed.visible);
  }
  // Check lies on the panel: 352, 8 there is 360, 480 in the window.
  EXPECT_EQ(f.Button8->mapTo(&f, QPoint(0, 0)), QPoint(360, 480));
  // Every control of the design is written out above.
  std::set<std::string> written;
  for (const DesignedControl& designed : DesignedControls) written.insert(designed.name);
  for (const ControlDesign& row : Form1Controls) EXPECT_EQ(written.count(row.Name), 1u) << row.Name;
}

// The places that the scripts click, as the design's printer writes them for the shell, lie on
// their controls in the window: the areas are the controls' own, the centres hit them.
TEST_F(MainWindow, ShellPlacesLieOnTheirControls) {
  directory->Write("nouns.dic", "");
  StartWindow();
  TForm1& f = *form;
  // The lines have the form area_Button1="160 480 75 25". Here the underscore is at 4 and the
  // equals sign at 12 in a line of 28 characters, so the numbers are the 13 characters from 14 on,
  // the kind is "area" and the name is the 7 characters from 5 on.
  std::istringstream lines(DesignPlacesForShell());
  std::set<std::string> centred;
  for (std::string line; std::getline(lines, line);) {
    SCOPED_TRACE(line);
    const std::size_t underscore = line.find('_'), equals = line.find("=\"");
    ASSERT_NE(equals, std::string::npos);
    ASSERT_EQ(line.back(), '"');
    std::istringstream numbers(line.substr(equals + 2, line.size() - equals - 3));
    std::vector<int> values{std::istream_iterator<int>(numbers), {}};
    // Reading stops at the first thing that is not a number. Only when the end of the text was
    // reached has everything between the quotes been taken as numbers.
    ASSERT_TRUE(numbers.eof());
    // The window's line has no underscore and no control name, so it must be dealt with before the
    // underscore is required below.
    if (line.starts_with("window=")) {
      EXPECT_EQ(values, (std::vector<int>{f.width(), f.height()}));
      continue;
    }
    ASSERT_NE(underscore, std::string::npos);
    const std::string kind = line.substr(0, underscore);
    const std::string name = line.substr(underscore + 1, equals - underscore - 1);
    QWidget* const widget = f.findChild<QWidget*>(QString::fromStdString(name));
    ASSERT_NE(widget, nullptr);
    const QRect area(widget->mapTo(&f, QPoint(0, 0)), widget->size());
    if (kind == "area") {
      ASSERT_EQ(values.size(), 4u);
      EXPECT_EQ(QPoint(values[0], values[1]), area.topLeft());
      // A width of 0 stands for a label sized to its caption, as in DesignedControls; only its
      // corner can be compared.
      if (values[2] > 0) {
        EXPECT_EQ(QSize(values[2], values[3]), area.size());
      }
    } else {
      ASSERT_EQ(kind, "centre");
      ASSERT_EQ(values.size(), 2u);
      const QPoint centre(values[0], values[1]);
      EXPECT_TRUE(area.contains(centre));
      // childAt() passes over hidden widgets, so the hit is checked only for controls that show.
      // It returns the innermost widget, which may be a child of the control: the centre of
      // Panel1, at about 372, 492, falls on Button8, which covers 360 to 434 across and 480 to 504
      // down.
      QWidget* const hit = f.childAt(centre);
      if (!widget->isHidden()) {
        EXPECT_TRUE(hit == widget || widget->isAncestorOf(hit));
      }
      centred.insert(name);
    }
  }
  // Names are gathered in a set, so a centre line printed twice counts once and cannot make up for
  // a control that has none.
  EXPECT_EQ(centred.size(), Form1Controls.size());
}

// No control of the window or of its panel is missing from the design.
TEST_F(MainWindow, EveryControlIsDesigned) {
  directory->Write("nouns.dic", "");
  StartWindow();
  // A set, because most rows share the window as their parent; each container must be walked once
  // or its children would be counted repeatedly.
  std::set<QWidget*> containers = {form.get()};
  for (const ControlDesign& row : Form1Controls) containers.insert(ParentOf(*form, row));
  int controls = 0;
  // Only direct children count. A deeper search would also find the inner widgets that Qt makes
  // for itself, such as the line edit of the editable combo box, and would count the panel's
  // button twice.
  for (QWidget* container : containers)
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const std::string name = child->objectName().toStdString();
      ++controls;
      EXPECT_TRUE(std::any_of(Form1Controls.begin(), Form1Controls.end(),
                              [&](const ControlDesign& row) {
                                return name == row.Name && ParentOf(*form, row) == container;
                              }))
          << "the control " << name << " has no row";
    }
  // The loop finds widgets without a row; this count finds the opposite, a row without a widget,
  // and also two widgets that share one name and so both match the same row.
  EXPECT_EQ(controls, static_cast<int>(Form1Controls.size()));
}

// An item's index in the chooser is also its index in GridSizes, so both must keep the same order
// and length. Item 2, for example, reads "20 x 20".
TEST_F(MainWindow, SizeChooserAndProgressBar) {
  directory->Write("nouns.dic", "");
  StartWindow();
  TForm1& f = *form;
  ASSERT_EQ(f.ComboBox1->count(), static_cast<int>(GridSizes.size()));
  for (int i = 0; i < f.ComboBox1->count(); ++i) {
    const int n = GridSizes[static_cast<std::size_t>(i)];
    EXPECT_EQ(f.ComboBox1->itemText(i), QString("%1 x %2").arg(n).arg(n));
  }
  EXPECT_TRUE(f.ComboBox1->isEditable());
  EXPECT_EQ(f.ProgressBar1->minimum(), 0);
  EXPECT_EQ(f.ProgressBar1->maximum(), 100);
}

TEST_F(MainWindow, WindowFontsAndLabelsSizedToTheirText) {
  directory->Write("nouns.dic", "");
  StartWindow();
  TForm1& f = *form;
  EXPECT_EQ(f.windowTitle(), "Verbamesh");
  // Sizes are compared in pixels, which at 96 pixels to the inch gives 8 * 96 / 72 = 10.67,
  // rounded to 11, and 12 * 96 / 72 = 16.
  EXPECT_EQ(f.font().pixelSize(), 11);  // 8 points
  for (Label* label : {f.Label3, f.Label4, f.Label5, f.Label6}) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_EQ(label->font().pixelSize(), 16);  // 12 points
    EXPECT_TRUE(label->font().bold());
  }
  EXPECT_EQ(f.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(f.Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(f.Label5->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_FALSE(f.Label1->font().bold());

  // A label grows to the right from its corner.
  f.Label5->SetCaption("a much longer clue than before");
  const QFontMetrics metrics(f.Label5->font());
  EXPECT_EQ(f.Label5->pos(), QPoint(112, 120));
  EXPECT_EQ(f.Label5->width(), metrics.horizontalAdvance("a much longer clue than before"));
  EXPECT_EQ(f.Label5->height(), metrics.ascent() + metrics.descent());
}

TEST_F(MainWindow, ClientSizeCentredAndNoMaximiseButton) {
  directory->Write("nouns.dic", "");
  StartWindow();
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_EQ(form->size(), QSize(743, 519));
  // Centred on the screen's free area, by the same arithmetic as the category dialog.
  const QRect area = form->screen()->availableGeometry();
  // The frame, with whatever title bar and borders the platform adds, is what gets centred, not
  // the client area of 743 by 519. The halves are integer divisions, so an odd remainder leaves
  // the spare pixel on the right or at the bottom.
  const QRect frame = form->frameGeometry();
  EXPECT_EQ(frame.topLeft(), QPoint(area.x() + (area.width() - frame.width()) / 2,
                                    area.y() + (area.height() - frame.height()) / 2));
}

// Tab goes through the tab stops in their designed order and passes the other controls by.
TEST_F(MainWindow, TabOrder) {
  directory->Write("nouns.dic", "");
  StartWindow();
  std::vector<const ControlDesign*> stops;
  for (const ControlDesign& row : Form1Controls)
    if (row.TabStop) stops.push_back(&row);
  std::sort(stops.begin(), stops.end(), [](const ControlDesign* a, const ControlDesign* b) {
    return a->TabOrder < b->TabOrder;
  });
  ASSERT_FALSE(stops.empty());
  std::vector<std::string> expected(stops.size());
  std::transform(stops.begin(), stops.end(), expected.begin(),
                 [](const ControlDesign* stop) { return stop->Name; });

  std::vector<std::string> chain;
  QWidget* const first = form->findChild<QWidget*>(stops.front()->Name);
  QWidget* w = first;
  // The focus chain is a ring, so the walk starts at the first stop and ends on coming back to it.
  // Undesigned inner widgets are stepped over, while a designed control that wrongly takes Tab is
  // added and spoils the comparison. The bound on the chain's length ends the loop should the
  // names keep coming without the first widget turning up again.
  do {
    const std::string name = w->objectName().toStdString();
    const bool designed = std::any_of(Form1Controls.begin(), Form1Controls.end(),
                                      [&](const ControlDesign& row) { return name == row.Name; });
    if (designed && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) chain.push_back(name);
    w = w->nextInFocusChain();
  } while (w != first && chain.size() < 2 * Form1Controls.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(MainWindow, ClueListSortsAlphabeticallyWithFixedRows) {
  directory->Write("nouns.dic", "");
  StartWindow();
  // The clues go in unsorted, and "Banana" before "banana", so the expected result shows both the
  // sorting and that equal clues stay in the order of their insertion.
  for (const char* clue : {"cherry", "Banana", "apple", "banana"}) form->AddClue(clue);
  std::vector<std::string> items(static_cast<std::size_t>(form->ListBox1->Count()));
  for (int i = 0; i < form->ListBox1->Count(); ++i)
    items[static_cast<std::size_t>(i)] = form->ListBox1->ItemText(i);
  // Case-insensitive, not by code unit (which would put "Banana" first); equals keep their order.
  EXPECT_EQ(items, (std::vector<std::string>{"apple", "Banana", "banana", "cherry"}));
  EXPECT_EQ(form->ListBox1->visualItemRect(form->ListBox1->item(0)).height(), 13);
  EXPECT_EQ(form->ListBox1->focusPolicy() & Qt::TabFocus, 0);
  EXPECT_EQ(form->ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(MainWindow, StartUpLoadsTheDictionaryAndPreparesTheWindow) {
  // All three lines count as words, though only the first has the " - " separator: PoolCount below
  // is 3. In charset.nor the first line is the character set, and each later one gives a letter
  // and its byte, so "S 154" ends up in LetterMap[18].
  directory->Write("nouns.dic", "house - casa\ndog cane extra\nx-ray\n");
  directory->Write("charset.nor", "238\nS 154\n");
  StartWindow();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(PoolCount, 3);
  EXPECT_EQ(form->Label1->Caption(), "3 words");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
  EXPECT_TRUE(form->KeyPreviewOn());
  ASSERT_NE(GridBitmap, nullptr);
  EXPECT_EQ(GridBitmap->Width(), 450);
  EXPECT_EQ(GridBitmap->Height(), 450);
  EXPECT_EQ(FontCharset, 238);
  EXPECT_EQ(LetterMap['S' - 'A'], 154);
  EXPECT_EQ(Form1, form.get());
}

TEST_F(MainWindow, StartUpWithoutNounsGoesOnAfterEachProblem) {
  // charset.nor that is there but does not open: its own box, after the dictionary's.
  directory->Write("charset.nor", "238\n");
  // Write permission alone leaves the file in place but unreadable. Root is not held back by
  // permission bits, which is why the window is started without root's rights, or the test
  // skipped.
  chmod("charset.nor", 0200);
  if (!WithoutRootRights([this] { StartWindow(); }))
    GTEST_SKIP() << "running as root, and the user nobody's rights cannot be taken";
  EXPECT_EQ(boxes, (std::vector<RecordedBox>{{"nouns.dic", "File error"},
                                             {"Charset file error!", "Verbamesh"}}));
  EXPECT_EQ(form->Label1->Caption(), "0 words");
  ASSERT_NE(GridBitmap, nullptr);
  // The grid still paints, all grey.
  EXPECT_EQ(Pixel(50, 50), GreyPixel);
}

TEST_F(MainWindow, HelpAndAbout) {
  directory->Write("nouns.dic", "");
  StartWindow();
  QTest::mouseClick(form->Button7, Qt::LeftButton);
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "How to use Verbamesh");
  EXPECT_EQ(boxes[0].text,
            "Left click on a blue line to solve a horizontal word.\n"
            "Right click on a blue line to solve a vertical word.\n"
            "Double click on a word in the left box to solve it.\n"
            "When you finish entering the word, press ENTER.\n"
            "\n"
            "You can edit the *.dic files or create new ones.\n"
            "\n"
            "For more info about customizing this program,\n"
            "please refer to readme.doc.");
  EXPECT_EQ(boxes[1].caption, "About Verbamesh");
  EXPECT_EQ(std::count(boxes[1].text.begin(), boxes[1].text.end(), '\n'), 1);
}

TEST_F(MainWindow, SizeChooserSetsTheGridSizeOnly) {
  directory->Write("nouns.dic", CrossingDictionary(60));
  StartWindow();
  const QImage before = form->PaintBox1->Image();
  const int last = static_cast<int>(GridSizes.size()) - 1;
  // Item 0 is already selected after start-up, so the loop begins with the first item that makes a
  // change; item 0 is chosen afterwards, when it is a change as well.
  for (int item = 1; item <= last; ++item) {
    ChooseSize(item);
    EXPECT_EQ(GridSize, GridSizes[static_cast<std::size_t>(item)]);
  }
  EXPECT_EQ(WordTarget, 10);                    // until the next build
  EXPECT_EQ(form->PaintBox1->Image(), before);  // no repaint
  ChooseSize(0);
  EXPECT_EQ(GridSize, GridSizes[0]);

  // Typing into the text field so that no item is selected gives the smallest size.
  ChooseSize(last);
  QTest::keyClicks(form->ComboBox1->lineEdit(), "x");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
  EXPECT_EQ(GridSize, GridSizes[0]);
}

TEST_F(MainWindow, NewBuildsAtEachSize) {
  directory->Write("nouns.dic", CrossingDictionary(120));
  StartWindow();
  for (std::size_t item = 0; item < GridSizes.size(); ++item) {
    const int n = GridSizes[item];
    SCOPED_TRACE(n);
    ChooseSize(static_cast<int>(item));
    // A finished puzzle is faked before each build, so that the check for 0 below proves a reset
    // and not just an untouched start value.
    Solved = 1;
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(GridSize, n);
    const int words = n * n / 10;  // one word for every ten cells: 10, 22, 40
    EXPECT_EQ(PlacedCount, words);
    EXPECT_EQ(form->ListBox1->Count(), words);
    EXPECT_EQ(Solved, 0);
    EXPECT_TRUE(form->ProgressBar1->isHidden());
    EXPECT_TRUE(form->Button6->isHidden());
    EXPECT_TRUE(form->Label2->isHidden());
  }
  EXPECT_TRUE(boxes.empty());
}

// One word is fewer than the 10 that the smallest grid asks for, so the build is refused with a
// box. Solved is cleared and the grid painted all the same.
TEST_F(MainWindow, NewWithTooFewWordsStillPaintsAndClearsSolved) {
  directory->Write("nouns.dic", "one - a\n");
  StartWindow();
  Solved = 1;
  form->Button1Click();
  EXPECT_EQ(boxes, (std::vector<RecordedBox>{{"Not enough words!", "Verbamesh"}}));
  EXPECT_EQ(Solved, 0);
  EXPECT_EQ(Pixel(50, 50), GreyPixel);
}

// With this dictionary the build goes on until it is cancelled. The timer can fire only because
// the build handles events while it runs, so the lambda acts inside Button1Click() and its
// findings are checked after that call returns.
TEST_F(MainWindow, CancelDuringABuildLeavesAnEmptyGrid) {
  directory->Write("nouns.dic", StuckDictionary());
  StartWindow();
  // A clue from before the build, so that the empty list below shows that the list was cleared and
  // not merely never filled.
  form->AddClue("left over");
  Solved = 1;
  bool controlsShown = false;
  QTimer::singleShot(30, form.get(), [&] {
    controlsShown = !form->ProgressBar1->isHidden() && !form->Button6->isHidden() &&
                    !form->Label2->isHidden() && form->Button6->hasFocus();
    QTest::mouseClick(form->Button6, Qt::LeftButton);
  });
  form->Button1Click();  // returns only once Cancel has been seen
  EXPECT_TRUE(controlsShown);
  EXPECT_EQ(form->ListBox1->Count(), 0);
  EXPECT_EQ(PlacedCount, 0);
  EXPECT_EQ(Solved, 0);
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      EXPECT_FALSE(HoldsLetter(Grid[x][y]));
      const PixelRect r = CellRect(x, y);
      EXPECT_EQ(Pixel(r.Left + 1, r.Top + 1), GreyPixel);
    }
}

TEST_F(MainWindow, NewDuringABuildIsIgnored) {
  // A second build inside the first one's pump would run to its own end before the click returns.
  directory->Write("nouns.dic", StuckDictionary());
  StartWindow();
  bool stillBuilding = false;
  QTimer::singleShot(10, form.get(), [&] {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The click on New has returned by now. The first build must still be running with its
    // progress bar showing, which means that the click neither started a build of its own nor
    // ended this one.
    stillBuilding = BuildRunning == 1 && !form->ProgressBar1->isHidden();
  });
  // Ends the build, which would not finish by itself; it must come later than the click on New at
  // 10 ms.
  QTimer::singleShot(40, form.get(), [&] { form->Button6Click(); });
  form->Button1Click();
  EXPECT_TRUE(stillBuilding);
  EXPECT_EQ(BuildRunning, 0);
}

TEST_F(MainWindow, SizeChosenDuringABuildWaitsForItsEnd) {
  directory->Write("nouns.dic", CrossingDictionary(60));
  StartWindow();
  // 0 is no grid size, so the check for 10 also fails if the timer never fired during the build. A
  // delay of 0 makes it fire as soon as the build first handles events, since this build does end
  // by itself.
  std::int32_t sizeDuringBuild = 0;
  QString shownDuringBuild;
  QTimer::singleShot(0, form.get(), [&] {
    ChooseSize(2);
    sizeDuringBuild = GridSize;
    shownDuringBuild = form->ComboBox1->currentText();
  });
  form->Button1Click();
  EXPECT_EQ(sizeDuringBuild, 10);
  EXPECT_EQ(shownDuringBuild, "20 x 20");
  EXPECT_EQ(PlacedCount, 10);  // the build kept its size
  // A build that had taken up the new size would have aimed at 20 * 20 / 10 = 40 words. The
  // chooser's text changes at once, but GridSize follows only when the build is over.
  EXPECT_EQ(WordTarget, 10);
  EXPECT_EQ(GridSize, 20);
  // The paint after the build already uses the new size: 20 columns of 21 pixels.
  EXPECT_EQ(Pixel(51, 35), BlackPixel);
}

TEST_F(MainWindow, ClosingDuringABuildCancelsItAndDrawsNothingMore) {
  directory->Write("nouns.dic", StuckDictionary());
  StartWindow();
  const QImage before = form->PaintBox1->Image();
  bool rescued = false;
  QTimer::singleShot(20, form.get(), [&] { QTest::mouseClick(form->Button2, Qt::LeftButton); });
  // A way out if closing the window does not stop the build: the test then fails on rescued
  // instead of hanging. The form is the timer's context object, so once the form is destroyed a
  // pending timer no longer fires.
  QTimer::singleShot(3000, form.get(), [&] {
    rescued = true;
    CancelBuild = 1;
  });
  form->Button1Click();
  EXPECT_FALSE(rescued);
  EXPECT_EQ(GridBitmap, nullptr);
  EXPECT_TRUE(form->isHidden());
  // The image taken before the build must be unchanged: the paint that normally follows a build
  // has to be left out once the bitmap is gone.
  EXPECT_EQ(form->PaintBox1->Image(), before);
  // Later paints and New find no bitmap and neither fail nor draw.
  form->PaintBox1->Repaint();
  PoolCount = 0;  // a quick New: refused for want of words, then its paint
  form->Button1Click();
  EXPECT_EQ(form->PaintBox1->Image(), before);
}

TEST_F(MainWindow, ExitReleasesTheBitmap) {
  directory->Write("nouns.dic", "");
  StartWindow();
  // Exit with no build running. The form object outlives the click, as the fixture holds it; the
  // window is only hidden, while the bitmap is released at once.
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  EXPECT_EQ(GridBitmap, nullptr);
  EXPECT_TRUE(form->isHidden());
}

}  // namespace
