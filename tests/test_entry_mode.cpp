// The entry-mode loop against a scripted window: locking the commands, drawing, taking keys from
// the key handler, ending, the completion test, re-entry and a window closed in the middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/Grid.h"
#include "play/EntryMode.h"
#include "play/Judging.h"
#include "play/KeyCodes.h"
#include "play/KeyMapping.h"
#include "play/SolvingState.h"
#include "support/FakeEntryWindow.h"
#include "support/TestSupport.h"
#include "words/NationalLetters.h"

namespace {

class EntryMode : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    // "cat" across from (2, 3), "tea" down through its last letter.
    GridFromPicture(
        "..........\n"
        "..........\n"
        "..........\n"
        "..cat.....\n"
        "....e.....\n"
        "....a.....\n"
        "..........\n"
        "..........\n"
        "..........\n"
        "..........\n");
  }

  static std::string RowLetters(int y, int from, int to) {
    std::string letters;
    for (int x = from; x <= to; ++x)
      letters += Grid[x][y].Entered == 0 ? '.' : static_cast<char>(Grid[x][y].Entered);
    return letters;
  }

  static std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  FakeEntryWindow window;
};

TEST_F(EntryMode, LocksDrawsTakesKeysAndUnlocksInOrder) {
  window.Keys({'C', KeyCode::Right, KeyCode::Enter});
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EXPECT_EQ(window.log, Concat({LockedControlLog(false),
                                {"draw 2,3,0", "draw 3,3,0", "draw 4,3,0", "draw 2,3,1"},
                                {"wait", "draw 2,3,0", "draw 3,3,1"},
                                {"wait", "draw 3,3,0", "draw 4,3,1"},
                                {"wait"},
                                LockedControlLog(true)}));
  EXPECT_EQ(RowLetters(3, 1, 5), ".c...");
  EXPECT_EQ(Entering, 0);
  EXPECT_TRUE(window.messages.empty());  // the grid is not complete
}

TEST_F(EntryMode, EnteringIsSetWhileTheLoopPumps) {
  std::vector<int> seen;
  window.Pump({}, [&] { seen.push_back(Entering); });
  window.Keys({KeyCode::Esc});
  EnterWord(window, 4, 3, 3, Vertical, 0);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(Entering, 0);
}

TEST_F(EntryMode, OnlyKeysTakenDuringTheEntryCountAndEachOnlyOnce) {
  MapKeyDown('X', false);  // translated while idle, still in the slot
  window.Idle();           // a wake-up that brings no key, say a paint message
  window.Keys({'B'});
  window.Idle();
  window.Keys({'C', KeyCode::Enter});
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EXPECT_EQ(RowLetters(3, 2, 4), "bc.");
  EXPECT_EQ(window.waits, 5);
}

TEST_F(EntryMode, OfSeveralKeysInOnePumpOnlyTheLastCounts) {
  window.Pump({{'A', false}, {'B', false}, {'C', false}});
  window.Keys({KeyCode::Enter});
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EXPECT_EQ(RowLetters(3, 2, 4), "c..");
}

TEST_F(EntryMode, ShiftMapsThroughTheNationalLetters) {
  LetterMap['E' - 65] = 201;
  window.Keys({'T'});
  window.Keys({'E', 'Q', KeyCode::Enter, KeyCode::Esc},
              true);  // Q has none; Enter and Esc do nothing
  window.Keys({'A', KeyCode::Esc});
  EnterWord(window, 4, 3, 3, Vertical, 0);
  EXPECT_EQ(Grid[4][3].Entered, 't');
  EXPECT_EQ(Grid[4][4].Entered, 'E');
  EXPECT_EQ(Grid[4][5].Entered, 'a');
}

TEST_F(EntryMode, CongratulatesOnceAfterUnlocking) {
  window.Keys({'C', 'A', 'T', KeyCode::Enter});
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EXPECT_TRUE(window.messages.empty());  // "tea" is still missing
  window.log.clear();

  // Esc keeps the letters and judges them just as Enter does.
  window.Keys({KeyCode::Down, 'E', 'A', KeyCode::Esc});
  EnterWord(window, 4, 3, 3, Vertical, 0);
  EXPECT_EQ(window.messages, std::vector<std::string>{"Congratulations, you solved the puzzle!"});
  EXPECT_EQ(window.solvedAtMessage, std::vector<std::uint8_t>{0});  // set once dismissed
  EXPECT_EQ(Solved, 1);
  const std::vector<std::string> tail(window.log.end() - 10, window.log.end());
  EXPECT_EQ(tail, Concat({LockedControlLog(true), {"message"}}));

  // Once per build: a later entry stays silent.
  window.Keys({'X', KeyCode::Enter});
  window.Keys({KeyCode::Enter});
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EXPECT_EQ(window.messages.size(), 1u);
}

TEST_F(EntryMode, ACallFromInsideTheLoopReturnsAtOnce) {
  std::size_t logBefore = 0;
  window.Pump({}, [&] {
    logBefore = window.log.size();
    EnterWord(window, 4, 3, 3, Vertical, 1);
    EXPECT_EQ(window.log.size(), logBefore);
    EXPECT_EQ(Entering, 1);
  });
  window.Keys({'Z', KeyCode::Enter});
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EXPECT_GT(logBefore, 0u);
  EXPECT_EQ(RowLetters(3, 2, 4), "z..");  // the outer entry still owns the keys
  EXPECT_EQ(Grid[4][4].Entered, 0);
}

TEST_F(EntryMode, ClosingTheWindowEndsWithoutDrawingOrJudging) {
  ClearGrid();  // no letter cells: any completion test would congratulate
  window.Keys({'A'});
  window.Pump({{'B', false}}, {}, true);  // a key and the close in the same pump
  EnterWord(window, 2, 3, 3, Horizontal, 0);
  EXPECT_EQ(window.log, Concat({LockedControlLog(false),
                                {"draw 2,3,0", "draw 3,3,0", "draw 4,3,0", "draw 2,3,1"},
                                {"wait", "draw 2,3,0", "draw 3,3,1"},
                                {"wait"},
                                LockedControlLog(true)}));
  EXPECT_EQ(RowLetters(3, 2, 4), "a..");
  EXPECT_EQ(Entering, 0);
  EXPECT_EQ(Solved, 0);

  // A caller that goes on to the next word with the same clue starts nothing.
  window.log.clear();
  EnterWord(window, 4, 3, 3, Vertical, 0);
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(Entering, 0);
}

TEST_F(EntryMode, NothingToEnterGoesStraightToTheEnd) {
  const struct {
    const char* name;
    int x, y, length, direction;
  } cases[] = {
      {"single-cell code", 2, 3, 3, SingleCell},
      {"direction 0", 2, 3, 3, 0},
      {"empty word", 2, 3, 0, Horizontal},
      {"outside the square in use", 12, 3, 3, Horizontal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState();
    ClearGrid();  // no letter cells: the completion test congratulates
    FakeEntryWindow fresh;
    EnterWord(fresh, c.x, c.y, c.length, c.direction, 0);
    EXPECT_EQ(fresh.log, Concat({LockedControlLog(false), LockedControlLog(true), {"message"}}));
    EXPECT_EQ(Entering, 0);
    EXPECT_EQ(Solved, 1);
  }
}

}  // namespace
