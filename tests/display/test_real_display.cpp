// The built game on a real X server, played through real input events: the shipped lists, New at
// every size, a word with a national letter, Check, Solve, the category dialog, Exit, a whole game
// by keys alone, and a start without nouns.dic. What the game does is read from screenshots and
// window titles.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GridGeometry.h"
#include "display/GameOnDisplay.h"
#include "display/ShippedLists.h"
#include "display/WindowPlaces.h"
#include "display/XSession.h"
#include "grid/Grid.h"
#include "support/TestSupport.h"
#include "ui/Colours.h"

namespace {

// Where the controls are in the main window, in its own pixels.
const QPoint PaintBoxOrigin = AreaOf(DesignOf("PaintBox1")).topLeft();
const QPoint SizeChooser = CentreOf(DesignOf("ComboBox1"));
const QPoint NewButton = CentreOf(DesignOf("Button1"));
const QPoint SolveButton = CentreOf(DesignOf("Button4"));
const QPoint CheckButton = CentreOf(DesignOf("Button8"));
const QPoint ExitButton = CentreOf(DesignOf("Button2"));
const QPoint SelectCategoriesButton = CentreOf(DesignOf("Button5"));
const QPoint HelpButton = CentreOf(DesignOf("Button7"));
const QRect NewButtonArea = AreaOf(DesignOf("Button1"));
const QRect SelectCategoriesArea = AreaOf(DesignOf("Button5"));
// The word count's label is as wide as its caption: a strip from its corner that holds any count.
const QRect WordCountLabel =
    QRect(AreaOf(DesignOf("Label1")).topLeft() - QPoint(0, 2), QSize(80, 18));
// ... and in the category dialog's.
const QPoint AllButton(45, 220);
const QPoint NoneButton(133, 220);
const QPoint OkButton(220, 220);

constexpr int MainWidth = Form1ClientWidth;
const QString MainTitle = "^Verbamesh$";

QRgb Rgb(const QColor& colour) { return colour.rgb() | 0xff000000u; }

// The answers of a dictionary, the second word of each line.
std::vector<std::string> Answers(const std::filesystem::path& file) {
  std::vector<std::string> answers;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    for (char& c : line)
      if (c == '-' || c == '\r') c = ' ';
    std::istringstream words(line);
    std::string clue, answer;
    if (words >> clue >> answer) answers.push_back(answer);
  }
  return answers;
}

// The cells of the paint box as a screenshot of the main window shows them.
class GridShot {
 public:
  GridShot(const QImage& window, int n) : window_(window), n_(n) {}

  QRect Inside(int x, int y) const {
    GridSize = n_;
    const PixelRect r = CellRect(x, y);
    return QRect(QPoint(r.Left + 1, r.Top + 1), QPoint(r.Right - 2, r.Bottom - 2))
        .translated(PaintBoxOrigin);
  }
  QPoint Centre(int x, int y) const { return Inside(x, y).center(); }
  // The colour beside the outline, where no letter reaches.
  QRgb Fill(int x, int y) const { return window_.pixel(Inside(x, y).topLeft() + QPoint(1, 1)); }
  int Count(QRgb colour) const {
    int count = 0;
    for (int x = 0; x < n_; ++x)
      for (int y = 0; y < n_; ++y) count += Fill(x, y) == colour;
    return count;
  }
  int PixelsOf(int x, int y, QRgb colour) const {
    int count = 0;
    const QRect inside = Inside(x, y);
    for (int py = inside.top(); py <= inside.bottom(); ++py)
      for (int px = inside.left(); px <= inside.right(); ++px)
        count += window_.pixel(px, py) == colour;
    return count;
  }
  // The letter's pixels in cell coordinates: everything inside that is not the background.
  std::vector<QPoint> Ink(int x, int y, QRgb background) const {
    std::vector<QPoint> ink;
    const QRect inside = Inside(x, y);
    for (int py = inside.top(); py <= inside.bottom(); ++py)
      for (int px = inside.left(); px <= inside.right(); ++px)
        if (window_.pixel(px, py) != background) ink.push_back(QPoint(px, py) - inside.topLeft());
    return ink;
  }
  int Size() const { return n_; }

 private:
  QImage window_;
  int n_;
};

// The grid size whose outlines all show in the first cell row: the largest, since the lines of the
// 10 by 10 grid are lines of the 20 by 20 one too.
int ShownSize(const QImage& window) {
  for (const int n : {20, 15, 10}) {
    GridSize = n;
    bool all = true;
    for (int i = 0; i < n && all; ++i)
      all = window.pixel(PaintBoxOrigin + QPoint(OutlineBefore(i), GridMargin + 5)) ==
            Rgb(Colours::Black);
    if (all) return n;
  }
  return 0;
}

class RealDisplay : public GameOnDisplay {
 protected:
  // The main window: the visible window of that title and the designed width (a box from the game
  // has the same title).
  unsigned long MainWindow() {
    return WindowTitled(
        MainTitle, [](int width) { return width == MainWidth; }, 30000);
  }

  // A message box of the game: a visible window of the title narrower than the main window.
  unsigned long BoxTitled(const QString& title, int timeoutMs = 20000) {
    return WindowTitled(
        title, [](int width) { return width < MainWidth; }, timeoutMs);
  }

  // Return on the box, with the pointer over it so that it has the keyboard, until it is gone.
  bool Dismiss(unsigned long box) {
    session->MovePointer(box, {10, 10});
    session->Keys({"Return"});
    return XSession::WaitUntil([&] { return session->Geometry(box).isEmpty() || !Visible(box); });
  }

  bool Visible(unsigned long window) {
    const ToolResult search = session->Run("xdotool", {"search", "--onlyvisible", "--name", "."});
    for (const QByteArray& id : search.Output.trimmed().split('\n'))
      if (id.toULong() == window) return true;
    return false;
  }

  // Picks the size with the mouse wheel over the chooser (a step per notch, no list to wait for),
  // presses New and waits for the grid of that size.
  void NewAt(unsigned long window, int item, int n) {
    const int current = ShownSize(session->Shot(window));
    const int steps = item - (current == 15 ? 1 : current == 20 ? 2 : 0);
    session->MovePointer(window, SizeChooser);
    for (int i = 0; i < std::abs(steps); ++i)
      session->Run("xdotool", {"click", steps > 0 ? "5" : "4"});
    session->Click(window, NewButton);
    QImage shot;
    EXPECT_TRUE(XSession::WaitUntil([&] {
      shot = session->Shot(window);
      return ShownSize(shot) == n && GridShot(shot, n).Count(Rgb(Colours::DarkBlue)) > 0;
    })) << "no "
        << n << " by " << n << " crossword after New";
    const GridShot grid(shot, n);
    // Every cell is a letter cell or an empty one, and the words fill at least their target.
    EXPECT_EQ(grid.Count(Rgb(Colours::DarkBlue)) + grid.Count(Rgb(Colours::Grey)), n * n);
    EXPECT_GE(grid.Count(Rgb(Colours::DarkBlue)), n * n / 10);
  }

  bool Exit(unsigned long window) {
    session->Click(window, ExitButton);
    return game->waitForFinished(30000) && game->exitStatus() == QProcess::NormalExit &&
           game->exitCode() == 0;
  }
};

TEST_F(RealDisplay, StartsWithTheShippedListsBuildsAtEverySizeAndExits) {
  StartGame();
  const unsigned long window = MainWindow();
  ASSERT_NE(window, 0u) << "no main window";
  const ToolResult wmClass = session->Run("xprop", {"-id", QString::number(window), "WM_CLASS"});
  EXPECT_EQ(wmClass.Output.trimmed(),
            QByteArray("WM_CLASS(STRING) = \"verbamesh\", \"org.verbamesh.Verbamesh\""));
  // Before the first New the grid is empty: every cell grey.
  const QImage start = session->Shot(window);
  ASSERT_FALSE(start.isNull());
  EXPECT_EQ(GridShot(start, 10).Count(Rgb(Colours::Grey)), 100);
  NewAt(window, 0, 10);
  NewAt(window, 1, 15);
  NewAt(window, 2, 20);
  NewAt(window, 0, 10);
  EXPECT_TRUE(Exit(window));
}

// Shift+A types Ä with the shipped charset.nor; Check marks the wrong letters red, Solve fills
// every letter cell.
TEST_F(RealDisplay, TypesAWordWithANationalLetterThenChecksAndSolves) {
  // Ä followed by a is in no answer, so at least one of the two typed letters is wrong.
  for (const std::string& answer : Answers(directory->Path() / "nouns.dic"))
    ASSERT_EQ(answer.find("Aa"), std::string::npos) << answer;
  StartGame();
  const unsigned long window = MainWindow();
  ASSERT_NE(window, 0u);
  NewAt(window, 0, 10);
  const QImage built = session->Shot(window);
  const GridShot grid(built, 10);
  const int letterCells = grid.Count(Rgb(Colours::DarkBlue));

  // A left click on a letter cell enters its horizontal word; the cursor cell is lime.
  std::optional<CellPosition> cursor;
  for (int y = 0; y < 10 && !cursor; ++y)
    for (int x = 0; x + 2 < 10 && !cursor; ++x) {
      const QRgb blue = Rgb(Colours::DarkBlue);
      if (grid.Fill(x, y) != blue || grid.Fill(x + 1, y) != blue || grid.Fill(x + 2, y) != blue)
        continue;
      session->Click(window, grid.Centre(x, y));
      XSession::WaitUntil(
          [&] {
            const GridShot entry(session->Shot(window), 10);
            for (int cx = 0; cx < 10; ++cx)
              if (entry.Fill(cx, y) == Rgb(Colours::Lime)) cursor = CellPosition{cx, y};
            return cursor.has_value();
          },
          2000);
    }
  ASSERT_TRUE(cursor) << "no word entered by a click";
  {
    const GridShot entry(session->Shot(window), 10);
    ASSERT_LT(cursor->X + 1, 10);
    ASSERT_EQ(entry.Fill(cursor->X + 1, cursor->Y), Rgb(Colours::Aqua)) << "a word of one letter";
  }
  // One key at a time, each once the last one is on the grid: entry mode takes one key per wait,
  // so keys that arrive together would be dropped.
  for (const auto& [typed, column] :
       {std::pair{"shift+a", cursor->X}, std::pair{"a", cursor->X + 1}}) {
    // Plain copies: clang 14, which the static checks use, cannot capture a structured binding.
    const char* const key = typed;
    const int x = column;
    session->Keys({key});
    ASSERT_TRUE(XSession::WaitUntil([&] {
      const GridShot entry(session->Shot(window), 10);
      return entry.Ink(x, cursor->Y, entry.Fill(x, cursor->Y)).size() > 10;
    })) << key
        << " did not show in its cell";
  }
  session->Keys({"Return"});
  QImage typed;
  ASSERT_TRUE(XSession::WaitUntil([&] {
    typed = session->Shot(window);
    const GridShot after(typed, 10);
    return after.Count(Rgb(Colours::Aqua)) == 0 && after.Count(Rgb(Colours::Lime)) == 0;
  })) << "Return did not end the entry";
  const GridShot after(typed, 10);
  const QRgb yellow = Rgb(Colours::Yellow);
  ASSERT_EQ(after.Fill(cursor->X, cursor->Y), yellow);
  ASSERT_EQ(after.Fill(cursor->X + 1, cursor->Y), yellow);

  // Ä is A with its dots: the same letter below, and ink above it.
  const std::vector<QPoint> umlaut = after.Ink(cursor->X, cursor->Y, yellow);
  const std::vector<QPoint> plain = after.Ink(cursor->X + 1, cursor->Y, yellow);
  ASSERT_GT(plain.size(), 20u);
  int plainTop = 1000, umlautTop = 1000;
  for (const QPoint& p : plain) plainTop = std::min(plainTop, p.y());
  for (const QPoint& p : umlaut) umlautTop = std::min(umlautTop, p.y());
  EXPECT_LT(umlautTop, plainTop - 1) << "no dots above the first letter";
  std::vector<QPoint> umlautBody;
  for (const QPoint& p : umlaut)
    if (p.y() >= plainTop) umlautBody.push_back(p);
  EXPECT_EQ(umlautBody, plain) << "the first letter is no A below its dots";

  // Check: red marks in the typed cells only.
  session->Click(window, CheckButton);
  const QRgb red = Rgb(Colours::Red);
  QImage checked;
  EXPECT_TRUE(XSession::WaitUntil([&] {
    checked = session->Shot(window);
    const GridShot marks(checked, 10);
    return marks.PixelsOf(cursor->X, cursor->Y, red) +
               marks.PixelsOf(cursor->X + 1, cursor->Y, red) >
           5;
  })) << "Check marked no typed letter";
  const GridShot marks(checked, 10);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      if (y != cursor->Y || (x != cursor->X && x != cursor->X + 1)) {
        EXPECT_EQ(marks.PixelsOf(x, y, red), 0) << "a mark on " << x << "," << y;
      }

  // Solve: every letter cell yellow with its letter, no mark left.
  session->Click(window, SolveButton);
  EXPECT_TRUE(XSession::WaitUntil([&] {
    const GridShot solved(session->Shot(window), 10);
    return solved.Count(yellow) == letterCells;
  })) << "Solve left letter cells empty";
  const GridShot solved(session->Shot(window), 10);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      EXPECT_EQ(solved.PixelsOf(x, y, red), 0);
      if (solved.Fill(x, y) == yellow) {
        EXPECT_GT(solved.Ink(x, y, yellow).size(), 10u) << "no letter in " << x << "," << y;
      }
    }
  EXPECT_TRUE(Exit(window));
}

// All lists, then none: each OK reloads the pool and the word count changes; with no words New
// says so in a box.
TEST_F(RealDisplay, CategoryDialogChoosesTheLists) {
  StartGame();
  const unsigned long window = MainWindow();
  ASSERT_NE(window, 0u);
  const QImage startCount = session->Shot(window).copy(WordCountLabel);

  const auto choose = [&](QPoint button) {
    session->Click(window, SelectCategoriesButton);
    const unsigned long dialog = session->WaitForWindow("^Select categories$");
    ASSERT_NE(dialog, 0u) << "no category dialog";
    // The shipped lists fill the list box: its rows carry text.
    EXPECT_TRUE(XSession::WaitUntil([&] {
      const QImage list = session->Shot(dialog).copy(10, 10, 245, 180);
      int dark = 0;
      for (int y = 0; y < list.height(); ++y)
        for (int x = 0; x < list.width(); ++x) dark += qGray(list.pixel(x, y)) < 100;
      return dark > 200;
    })) << "the dialog lists no category";
    session->Click(dialog, button);
    session->Click(dialog, OkButton);
    EXPECT_TRUE(XSession::WaitUntil([&] { return !Visible(dialog); })) << "OK left the dialog open";
  };

  choose(AllButton);
  QImage allCount;
  EXPECT_TRUE(XSession::WaitUntil([&] {
    allCount = session->Shot(window).copy(WordCountLabel);
    return allCount != startCount;
  })) << "the word count stayed after ticking all lists";
  NewAt(window, 1, 15);

  choose(NoneButton);
  EXPECT_TRUE(XSession::WaitUntil([&] {
    const QImage count = session->Shot(window).copy(WordCountLabel);
    return count != allCount && count != startCount;
  })) << "the word count stayed after ticking no list";
  session->Click(window, NewButton);
  const unsigned long box = BoxTitled(MainTitle);
  ASSERT_NE(box, 0u) << "New with no words showed no box";
  EXPECT_TRUE(Dismiss(box));
  EXPECT_TRUE(Exit(window));
}

// A whole game by keys alone: Space on New (the focus is there at start), the arrows to each
// letter cell still empty, Enter or Shift+Enter into a word through it, its letters, Check by
// Shift+Tab and Space after a wrong letter, F6 back into the grid, the congratulation dismissed
// with Return, and Exit by Tab and Space. Every answer is made of a's, so every letter cell takes
// an A and the player needs no clue.
TEST_F(RealDisplay, PlaysAWholeGameByKeysAlone) {
  {
    std::ofstream nouns(directory->Path() / "nouns.dic", std::ios::trunc);
    for (int i = 0; i < 16; ++i)
      nouns << "clue" << i << " - " << std::string(2 + i % 4, 'a') << "\n";
  }
  StartGame();
  const unsigned long window = MainWindow();
  ASSERT_NE(window, 0u);
  // The pointer rests beside the labels, away from the grid; the window takes the keyboard as a
  // window manager would give it.
  const auto takeKeyboard = [&] {
    session->MovePointer(window, {180, 80});
    session->Run("xdotool", {"windowfocus", "--sync", QString::number(window)});
  };
  takeKeyboard();
  const QRgb blue = Rgb(Colours::DarkBlue), cursorMark = Rgb(Colours::Magenta);
  const QRgb aqua = Rgb(Colours::Aqua), lime = Rgb(Colours::Lime), yellow = Rgb(Colours::Yellow);
  const auto grid = [&] {
    return GridShot(session->Shot(window), 10);
  };
  const auto showsUntil = [&](const std::function<bool(const GridShot&)>& shown, int timeoutMs) {
    return XSession::WaitUntil([&] { return shown(grid()); }, timeoutMs);
  };

  session->Keys({"space"});
  ASSERT_TRUE(
      showsUntil([&](const GridShot& g) { return g.Count(blue) > 0 && g.Count(cursorMark) == 1; },
                 10000))
      << "Space on New built no crossword with the cursor in it";
  std::vector<CellPosition> letters;
  CellPosition cursor{-1, -1};
  {
    const GridShot built = grid();
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        if (built.Fill(x, y) == cursorMark) cursor = {x, y};
        if (built.Fill(x, y) == blue || built.Fill(x, y) == cursorMark) letters.push_back({x, y});
      }
  }
  ASSERT_FALSE(letters.empty());
  EXPECT_EQ(cursor, letters.front()) << "the cursor is not on the first letter";

  const auto moveTo = [&](CellPosition cell) {
    QStringList keys;
    for (; cursor.X < cell.X; ++cursor.X) keys << "Right";
    for (; cursor.X > cell.X; --cursor.X) keys << "Left";
    for (; cursor.Y < cell.Y; ++cursor.Y) keys << "Down";
    for (; cursor.Y > cell.Y; --cursor.Y) keys << "Up";
    if (!keys.isEmpty()) session->Keys(keys);
    return showsUntil([&](const GridShot& g) { return g.Fill(cell.X, cell.Y) == cursorMark; },
                      5000);
  };
  // Enter into the horizontal word through the cursor cell, else Shift+Enter into the vertical
  // one; the entry's cursor starts on that cell.
  const auto enter = [&](CellPosition cell) {
    const auto started = [&](const GridShot& g) {
      return g.Fill(cell.X, cell.Y) == lime;
    };
    session->Keys({"Return"});
    if (showsUntil(started, 1500)) return true;
    session->Keys({"shift+Return"});
    return showsUntil(started, 5000);
  };
  // One key at a time, each once its letter shows in its cell.
  const auto type = [&](const char* key, CellPosition cell) {
    session->Keys({key});
    return showsUntil(
        [&](const GridShot& g) {
          return g.Ink(cell.X, cell.Y, g.Fill(cell.X, cell.Y)).size() > 10;
        },
        5000);
  };

  // A wrong letter first, which Check marks red in its cell alone.
  const CellPosition first = letters.front();
  ASSERT_TRUE(enter(first)) << "no entry from the keys";
  ASSERT_TRUE(type("b", first));
  session->Keys({"Return"});
  ASSERT_TRUE(
      showsUntil([&](const GridShot& g) { return g.Count(aqua) + g.Count(lime) == 0; }, 5000));
  session->Keys({"shift+Tab"});
  ASSERT_TRUE(showsUntil([&](const GridShot& g) { return g.Count(cursorMark) == 0; }, 5000))
      << "the cursor's mark stayed on the grid after Shift+Tab took the focus away";
  session->Keys({"space"});
  const QRgb red = Rgb(Colours::Red);
  ASSERT_TRUE(
      showsUntil([&](const GridShot& g) { return g.PixelsOf(first.X, first.Y, red) > 5; }, 5000))
      << "Shift+Tab and Space gave no Check";
  {
    const GridShot marks = grid();
    for (const CellPosition cell : letters)
      if (!(cell == first)) {
        EXPECT_EQ(marks.PixelsOf(cell.X, cell.Y, red), 0) << cell.X << "," << cell.Y;
      }
  }
  session->Keys({"F6"});
  ASSERT_TRUE(
      showsUntil([&](const GridShot& g) { return g.Fill(first.X, first.Y) == cursorMark; }, 5000))
      << "F6 gave the grid no focus";

  // Every letter cell still empty (or wrong) gets its word, until the congratulation comes.
  unsigned long congratulation = 0;
  for (const CellPosition cell : letters) {
    if (congratulation) break;
    const GridShot before = grid();
    if (before.Fill(cell.X, cell.Y) == yellow && !(cell == first)) continue;
    ASSERT_TRUE(moveTo(cell)) << "the arrows did not reach " << cell.X << "," << cell.Y;
    ASSERT_TRUE(enter(cell)) << "no word through " << cell.X << "," << cell.Y;
    // The letters from the cursor to the end of the word.
    const GridShot entry = grid();
    const bool across = cell.X + 1 < 10 && entry.Fill(cell.X + 1, cell.Y) == aqua;
    CellPosition at = cell;
    while (at.X < 10 && at.Y < 10 &&
           (entry.Fill(at.X, at.Y) == aqua || entry.Fill(at.X, at.Y) == lime)) {
      ASSERT_TRUE(type("a", at)) << "a did not show in " << at.X << "," << at.Y;
      (across ? at.X : at.Y) += 1;
    }
    session->Keys({"Return"});
    ASSERT_TRUE(XSession::WaitUntil([&] {
      congratulation = session->WindowVisible(MainTitle) ? BoxTitled(MainTitle, 100) : 0;
      const GridShot after = grid();
      return congratulation != 0 || after.Count(aqua) + after.Count(lime) == 0;
    })) << "Return did not end the entry";
  }
  ASSERT_NE(congratulation, 0u) << "every letter typed, and no congratulation";
  EXPECT_TRUE(Dismiss(congratulation));
  takeKeyboard();
  {
    const GridShot solved = grid();
    for (const CellPosition cell : letters) {
      const QRgb fill = solved.Fill(cell.X, cell.Y);
      EXPECT_TRUE(fill == yellow || fill == cursorMark) << cell.X << "," << cell.Y;
    }
  }
  // From the grid, Tab goes to the first stop: the size chooser, then New, then Exit.
  session->Keys({"Tab", "Tab", "Tab", "space"});
  EXPECT_TRUE(game->waitForFinished(30000) && game->exitStatus() == QProcess::NormalExit &&
              game->exitCode() == 0)
      << "Tab, Tab, Tab and Space did not exit";
}

TEST_F(RealDisplay, StartWithoutNounsReportsAFileErrorAndGoesOn) {
  std::filesystem::remove(directory->Path() / "nouns.dic");
  StartGame();
  const unsigned long error = BoxTitled("^File error$");
  ASSERT_NE(error, 0u) << "no File error box";
  EXPECT_TRUE(Dismiss(error));
  const unsigned long window = MainWindow();
  ASSERT_NE(window, 0u) << "no main window after the box";
  EXPECT_EQ(GridShot(session->Shot(window), 10).Count(Rgb(Colours::Grey)), 100);
  session->Click(window, NewButton);
  const unsigned long box = BoxTitled(MainTitle);
  ASSERT_NE(box, 0u) << "New without words showed no box";
  EXPECT_TRUE(Dismiss(box));
  EXPECT_TRUE(Exit(window));
}

// A title as xdotool's pattern: letters beyond ASCII match any bytes, as the window manager's
// property may hold them in another encoding.
QString TitlePattern(const QString& title) {
  QString pattern;
  for (const QChar c : title)
    pattern += c.unicode() < 128 ? QRegularExpression::escape(QString(c)) : QString(".+");
  return "^" + pattern + "$";
}

// Started in each language, the game shows its boxes and its dialog under their captions in it,
// as the build's catalogue gives them; English without a catalogue.
TEST_F(RealDisplay, StartedInEachLanguageTheWindowSpeaksIt) {
  const std::pair<const char*, const char*> languages[] = {
      {"C", nullptr},        {"en_US.UTF-8", nullptr}, {"de_DE.UTF-8", "de"}, {"fr_FR.UTF-8", "fr"},
      {"es_ES.UTF-8", "es"}, {"it_IT.UTF-8", "it"},    {"pl_PL.UTF-8", "pl"}};
  QImage english;  // the window as the first, English, start shows it
  for (const auto& language : languages) {
    const char* const locale = language.first;
    const char* const catalogue = language.second;
    SCOPED_TRACE(locale);
    QTranslator translator;
    if (catalogue) {
      ASSERT_TRUE(translator.load(QString("verbamesh_") + catalogue, VERBAMESH_TRANSLATIONS));
    }
    auto shown = [&](const char* context, const char* english) {
      QString text = catalogue ? translator.translate(context, english) : QString(english);
      EXPECT_EQ(text == english, catalogue == nullptr) << english;
      return text;
    };
    StartGame({"LANG=" + QString(locale), "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="});
    const unsigned long window = MainWindow();
    ASSERT_NE(window, 0u) << "no main window";
    // The buttons' captions on the screen: the English ones in English, others elsewhere.
    const QImage shot = session->Shot(window);
    ASSERT_FALSE(shot.isNull());
    for (const QRect& button : {NewButtonArea, SelectCategoriesArea}) {
      const QImage area = shot.copy(button);
      if (english.isNull()) english = shot;
      EXPECT_EQ(area == english.copy(button), catalogue == nullptr)
          << "the caption at " << button.x() << ", " << button.y();
    }
    session->Click(window, HelpButton);
    const unsigned long help = BoxTitled(TitlePattern(shown("Messages", "How to use Verbamesh")));
    EXPECT_NE(help, 0u) << "no Help box under its caption";
    if (help) {
      EXPECT_TRUE(Dismiss(help));
    }
    session->Click(window, SelectCategoriesButton);
    const unsigned long dialog = BoxTitled(TitlePattern(shown("Form2", "Select categories")));
    EXPECT_NE(dialog, 0u) << "no category dialog under its caption";
    if (dialog) session->Click(dialog, OkButton);
    EXPECT_TRUE(XSession::WaitUntil([&] { return !dialog || !Visible(dialog); }));
    EXPECT_TRUE(Exit(window));
    game.reset();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
