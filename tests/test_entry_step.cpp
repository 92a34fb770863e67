// The key actions of entry mode, one key at a time: where the word lies, what each key writes,
// where the cursor goes and which cells are drawn again.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "grid/Grid.h"
#include "play/EntryStep.h"
#include "play/KeyCodes.h"
#include "support/TestSupport.h"

namespace {

constexpr std::uint8_t Untouched = '*';

class EntryStep : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    ClearGrid();
    // Every cell holds a player's letter and a solution, so any stray write shows.
    for (auto& column : Grid)
      for (Cell& cell : column) cell = Cell{Untouched, 'w', 3, 4};
  }

  static EntryState Begin(int x, int y, int length, int direction, int offset) {
    const std::optional<EntryState> state = BeginEntry(x, y, length, direction, offset);
    EXPECT_TRUE(state.has_value());
    return state.value_or(EntryState{});
  }

  // The word's Entered letters, '.' for none.
  static std::string WordLetters(const EntryState& s) {
    std::string letters;
    for (int p = s.First(); p <= s.Last(); ++p) {
      const std::uint8_t e = s.Direction == Vertical ? Grid[s.X][p].Entered : Grid[p][s.Y].Entered;
      letters += e == 0 ? '.' : static_cast<char>(e);
    }
    return letters;
  }

  static void SetWordLetters(const EntryState& s, const std::string& letters) {
    for (int i = 0; i < s.Length; ++i) {
      const std::uint8_t e = letters[i] == '.' ? 0 : static_cast<std::uint8_t>(letters[i]);
      (s.Direction == Vertical ? Grid[s.X][s.Y + i] : Grid[s.X + i][s.Y]).Entered = e;
    }
  }

  // True when no field of any cell of the 20 by 20 table changed but Entered of the word's cells.
  static bool OnlyWordLettersChanged(const EntryState& s) {
    for (int x = 0; x < MaxGridSize; ++x)
      for (int y = 0; y < MaxGridSize; ++y) {
        const Cell& c = Grid[x][y];
        const int along = s.Direction == Vertical ? y : x;
        const bool inWord = (s.Direction == Vertical ? x == s.X : y == s.Y) && along >= s.First() &&
                            along <= s.Last();
        if (c.Solution != 'w' || c.AcrossIndex != 3 || c.DownIndex != 4) return false;
        if (!inWord && c.Entered != Untouched) return false;
      }
    return true;
  }

  static std::vector<CellRedraw> Redraws(const EntryOutcome& outcome) {
    return {outcome.Redraws.begin(), outcome.Redraws.end()};
  }
};

struct BeginCase {
  const char* name;
  int gridSize;
  int x, y, length, direction, offset;
  std::optional<EntryState> state;  // X, Y, Length, Direction, Cursor
};

TEST_F(EntryStep, BeginEntryCutsTheWordToTheGridAndKeepsTheCursorOnIt) {
  const std::vector<BeginCase> cases = {
      {"across", 10, 2, 3, 4, Horizontal, 1, EntryState{2, 3, 4, Horizontal, 3}},
      {"down", 10, 5, 1, 3, Vertical, 2, EntryState{5, 1, 3, Vertical, 3}},
      // An offset outside the word puts the cursor on its nearest cell.
      {"offset -1", 10, 2, 3, 4, Horizontal, -1, EntryState{2, 3, 4, Horizontal, 2}},
      {"offset = length (right outline)", 10, 2, 3, 4, Horizontal, 4,
       EntryState{2, 3, 4, Horizontal, 5}},
      {"offset INT_MAX", 10, 5, 1, 3, Vertical, INT_MAX, EntryState{5, 1, 3, Vertical, 3}},
      {"offset INT_MIN", 10, 5, 1, 3, Vertical, INT_MIN, EntryState{5, 1, 3, Vertical, 1}},
      // A word left from a larger grid keeps only its cells inside the square in use.
      {"runs past the right edge", 10, 6, 0, 8, Horizontal, 5, EntryState{6, 0, 4, Horizontal, 9}},
      {"runs past the bottom", 10, 0, 7, 9, Vertical, 0, EntryState{0, 7, 3, Vertical, 7}},
      {"starts left of the grid", 10, -2, 4, 5, Horizontal, 0, EntryState{0, 4, 3, Horizontal, 0}},
      {"longer than the table", 20, 0, 19, INT_MAX, Horizontal, 30,
       EntryState{0, 19, 20, Horizontal, 19}},
      {"fits at size 20", 20, 15, 0, 5, Horizontal, 0, EntryState{15, 0, 5, Horizontal, 15}},
      // Nothing to enter.
      {"outside at size 10", 10, 15, 0, 5, Horizontal, 0, std::nullopt},
      {"row below the grid", 10, 0, 10, 3, Horizontal, 0, std::nullopt},
      {"row above the grid", 10, 0, -1, 3, Horizontal, 0, std::nullopt},
      {"column right of the grid", 10, 10, 0, 3, Vertical, 0, std::nullopt},
      {"empty word", 10, 2, 2, 0, Horizontal, 0, std::nullopt},
      {"negative length", 10, 2, 2, -3, Vertical, 0, std::nullopt},
      {"ends left of the grid", 10, -5, 2, 5, Horizontal, 0, std::nullopt},
      {"no overflow at the far end", 20, INT_MAX, 0, INT_MAX, Horizontal, INT_MAX, std::nullopt},
      {"single-cell code", 10, 0, 0, 3, SingleCell, 0, std::nullopt},
      {"direction 0", 10, 0, 0, 3, 0, 0, std::nullopt},
  };
  for (const BeginCase& c : cases) {
    SCOPED_TRACE(c.name);
    GridSize = c.gridSize;
    const std::optional<EntryState> s = BeginEntry(c.x, c.y, c.length, c.direction, c.offset);
    ASSERT_EQ(s.has_value(), c.state.has_value());
    if (!s) continue;
    EXPECT_EQ(s->X, c.state->X);
    EXPECT_EQ(s->Y, c.state->Y);
    EXPECT_EQ(s->Length, c.state->Length);
    EXPECT_EQ(s->Direction, c.state->Direction);
    EXPECT_EQ(s->Cursor, c.state->Cursor);
  }
}

TEST_F(EntryStep, TheWholeWordIsDrawnThenTheCursorCell) {
  EXPECT_EQ(WordRedraws(Begin(3, 2, 3, Horizontal, 1)),
            (std::vector<CellRedraw>{{3, 2, 0}, {4, 2, 0}, {5, 2, 0}, {4, 2, 1}}));
  EXPECT_EQ(WordRedraws(Begin(7, 6, 2, Vertical, 0)),
            (std::vector<CellRedraw>{{7, 6, 0}, {7, 7, 0}, {7, 6, 1}}));
}

// Keys along and across the word, so one table serves both directions.
enum : int { BackArrow = -1, OnArrow = -2, AcrossBack = -3, AcrossOn = -4 };

std::uint8_t KeyFor(int key, int direction) {
  const bool h = direction == Horizontal;
  switch (key) {
    case BackArrow: return h ? KeyCode::Left : KeyCode::Up;
    case OnArrow: return h ? KeyCode::Right : KeyCode::Down;
    case AcrossBack: return h ? KeyCode::Up : KeyCode::Left;
    case AcrossOn: return h ? KeyCode::Down : KeyCode::Right;
    default: return static_cast<std::uint8_t>(key);
  }
}

struct Redraw {
  int index;  // position in the word
  int highlight;
};

struct KeyCase {
  const char* name;
  std::string before;  // the word's letters, '.' for none
  int cursor;          // position in the word
  int key;
  std::string after;
  int cursorAfter;
  std::vector<Redraw> redraws;
  bool ended = false;
};

TEST_F(EntryStep, EveryKeyActsOnlyOnTheWord) {
  const std::vector<KeyCase> cases = {
      // Letters are stored unchanged and move the cursor on, except on the last cell.
      {"letter in the middle", "ab.d", 1, 'e', "ae.d", 2, {{1, 0}, {2, 1}}},
      {"letter on the first cell", "....", 0, 'q', "q...", 1, {{0, 0}, {1, 1}}},
      {"letter on the last cell", "abcd", 3, 'x', "abcx", 3, {{3, 0}, {3, 1}}},
      {"uppercase national letter", "....", 2, 'A', "..A.", 3, {{2, 0}, {3, 1}}},
      {"keypad digit counts as letter", "....", 0, 96, "`...", 1, {{0, 0}, {1, 1}}},
      {"code 255", "....", 0, 255, "\xff...", 1, {{0, 0}, {1, 1}}},
      // The arrows along the word move the cursor, never off the word.
      {"back from the middle", "ab..", 2, BackArrow, "ab..", 1, {{2, 0}, {1, 1}}},
      {"back on the first cell", "ab..", 0, BackArrow, "ab..", 0, {{0, 0}, {0, 1}}},
      {"on from the middle", "ab..", 1, OnArrow, "ab..", 2, {{1, 0}, {2, 1}}},
      {"on at the last cell", "ab..", 3, OnArrow, "ab..", 3, {{3, 0}, {3, 1}}},
      // Backspace: a letter on the last cell goes first and the cursor stays.
      {"Backspace on a full last cell", "abcd", 3, KeyCode::Backspace, "abc.", 3, {{3, 1}}},
      // Then the letter before the cursor, and the cursor moves onto it.
      {"Backspace on an empty last cell",
       "abc.",
       3,
       KeyCode::Backspace,
       "ab..",
       2,
       {{3, 0}, {2, 1}}},
      {"Backspace in the middle keeps the cursor's letter",
       "abcd",
       2,
       KeyCode::Backspace,
       "a.cd",
       1,
       {{2, 0}, {1, 1}}},
      // On the first cell it clears that cell and stays.
      {"Backspace on the first cell", "abcd", 0, KeyCode::Backspace, ".bcd", 0, {{0, 1}}},
      {"Backspace on an empty first cell", ".bcd", 0, KeyCode::Backspace, ".bcd", 0, {{0, 1}}},
      // Enter and Esc end the entry and keep every letter.
      {"Enter", "ab.d", 1, KeyCode::Enter, "ab.d", 1, {}, true},
      {"Esc", "ab.d", 1, KeyCode::Esc, "ab.d", 1, {}, true},
      // Everything else does nothing at all.
      {"arrow across, back", "ab.d", 1, AcrossBack, "ab.d", 1, {}},
      {"arrow across, on", "ab.d", 1, AcrossOn, "ab.d", 1, {}},
      {"no usable key", "ab.d", 1, 0, "ab.d", 1, {}},
      {"Tab", "ab.d", 1, 9, "ab.d", 1, {}},
      {"Space", "ab.d", 1, 32, "ab.d", 1, {}},
      {"Delete", "ab.d", 1, 46, "ab.d", 1, {}},
      {"digit 0", "ab.d", 1, 48, "ab.d", 1, {}},
      {"digit 9", "ab.d", 1, 57, "ab.d", 1, {}},
      {"code 64", "ab.d", 1, 64, "ab.d", 1, {}},
      {"code 12", "ab.d", 3, 12, "ab.d", 3, {}},
  };
  // Away from column and row 0, so a word's own coordinates matter.
  const struct { int x, y, direction; } words[] = {{3, 5, Horizontal}, {5, 3, Vertical}};
  for (const auto& word : words)
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(std::string(word.direction == Horizontal ? "across: " : "down: ") + c.name);
      SetUp();
      const EntryState s = Begin(word.x, word.y, 4, word.direction, c.cursor);
      SetWordLetters(s, c.before);

      const EntryOutcome out = StepEntry(s, KeyFor(c.key, word.direction), Grid);

      EXPECT_EQ(WordLetters(s), c.after);
      EXPECT_EQ(out.State.Cursor, s.First() + c.cursorAfter);
      EXPECT_EQ(out.Ended, c.ended);
      std::vector<CellRedraw> expected;
      for (const Redraw& r : c.redraws)
        expected.push_back(word.direction == Horizontal
                               ? CellRedraw{word.x + r.index, word.y, r.highlight}
                               : CellRedraw{word.x, word.y + r.index, r.highlight});
      EXPECT_EQ(Redraws(out), expected);
      EXPECT_TRUE(OnlyWordLettersChanged(s));
    }
}

TEST_F(EntryStep, TypingAWholeWordThenBackspacing) {
  EntryState s = Begin(4, 6, 3, Horizontal, 0);
  SetWordLetters(s, "...");
  auto press = [&](std::uint8_t key) {
    const EntryOutcome out = StepEntry(s, key, Grid);
    s = out.State;
    return out;
  };
  for (const char c : std::string("cat")) press(c);
  EXPECT_EQ(WordLetters(s), "cat");
  EXPECT_EQ(s.Cursor, 6);  // on the last cell
  press('s');
  press('x');
  EXPECT_EQ(WordLetters(s), "cax");  // further letters overwrite only the last cell
  press(KeyCode::Backspace);
  EXPECT_EQ(WordLetters(s), "ca.");
  EXPECT_EQ(s.Cursor, 6);
  press(KeyCode::Backspace);
  EXPECT_EQ(WordLetters(s), "c..");
  EXPECT_EQ(s.Cursor, 5);
  EXPECT_TRUE(OnlyWordLettersChanged(s));
}

TEST_F(EntryStep, AWordOfOneLetter) {
  EntryState s = Begin(4, 4, 1, Vertical, 0);
  SetWordLetters(s, ".");
  EntryOutcome out = StepEntry(s, 'q', Grid);
  EXPECT_EQ(WordLetters(s), "q");
  EXPECT_EQ(out.State.Cursor, 4);
  EXPECT_EQ(Redraws(out), (std::vector<CellRedraw>{{4, 4, 0}, {4, 4, 1}}));
  out = StepEntry(out.State, 'r', Grid);
  EXPECT_EQ(WordLetters(s), "r");
  out = StepEntry(out.State, KeyCode::Backspace, Grid);
  EXPECT_EQ(WordLetters(s), ".");
  EXPECT_EQ(Redraws(out), (std::vector<CellRedraw>{{4, 4, 1}}));
  for (const std::uint8_t arrow : {KeyCode::Up, KeyCode::Down}) {
    out = StepEntry(out.State, arrow, Grid);
    EXPECT_EQ(out.State.Cursor, 4);
    EXPECT_EQ(Redraws(out), (std::vector<CellRedraw>{{4, 4, 0}, {4, 4, 1}}));
  }
  EXPECT_TRUE(OnlyWordLettersChanged(s));
}

// A word left over from a 20 by 20 build must not write past the square in use.
TEST_F(EntryStep, AWordCutAtTheGridEdgeWritesOnlyInside) {
  GridSize = 10;
  EntryState s = Begin(7, 2, 6, Horizontal, 0);
  for (const char c : std::string("abcdef")) s = StepEntry(s, c, Grid).State;
  EXPECT_EQ(Grid[7][2].Entered, 'a');
  EXPECT_EQ(Grid[8][2].Entered, 'b');
  EXPECT_EQ(Grid[9][2].Entered, 'f');
  EXPECT_EQ(s.Cursor, 9);
  EXPECT_TRUE(OnlyWordLettersChanged(s));  // columns 10 to 12 keep their letters
}

}  // namespace
