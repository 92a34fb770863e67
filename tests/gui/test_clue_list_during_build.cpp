// The clue list while a long build runs: the screen shows the clues of the words on the grid as the
// build adds them, not an empty list until the build ends.
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/HeldClues.h"
#include "grid/Generator.h"
#include "gui/MainWindowFixture.h"

namespace {

// Twenty short answers that cross one another and twenty of 17 letters, which never fit a 15 by
// 15 grid: the build reaches at most 20 of its 22 words and starts over again and again.
std::string RestartingDictionary() {
  std::string text = CrossingDictionary(20);
  for (int i = 0; i < 20; ++i) {
    std::string answer;
    for (int k = 0; k < 17; ++k) answer += static_cast<char>('a' + (i + k) % 26);
    text += "long" + std::to_string(i) + " - " + answer + "\n";
  }
  return text;
}

// Pixels of text in the list as the window's backing store holds it, the picture on the screen.
int TextPixelsOnScreen(TForm1& form) {
  const QRect list(form.ListBox1->mapTo(&form, QPoint(0, 0)), form.ListBox1->size());
  const QImage shown =
      form.screen()
          ->grabWindow(form.winId(), list.x(), list.y(), list.width(), list.height())
          .toImage();
  int dark = 0;
  for (int y = 2; y < shown.height() - 2; ++y)
    for (int x = 2; x < shown.width() - 2; ++x) dark += qGray(shown.pixel(x, y)) < 100;
  return dark;
}

TEST_F(MainWindowTest, ClueListShowsTheWordsOfALongBuildAsItAddsThem) {
  directory->Write("nouns.dic", RestartingDictionary());
  StartWindow();
  // The screen shows a row as text: what the looks below count.
  form->AddClue("clue");
  QTest::qWait(50);
  ASSERT_GT(TextPixelsOnScreen(*form), 20);
  ChooseSize(1);
  int looks = 0, looksWithRows = 0, looksShowingRows = 0;
  QTimer look;
  look.setInterval(150);
  QObject::connect(&look, &QTimer::timeout, [&] {
    ++looks;
    if (form->ListBox1->Count() > 0) {
      ++looksWithRows;
      looksShowingRows += TextPixelsOnScreen(*form) > 20;
    }
    if (looks == 12) form->Button6Click();
  });
  look.start();
  form->Button1Click();  // returns once Cancel has been seen
  look.stop();
  ASSERT_EQ(looks, 12);
  ASSERT_GE(looksWithRows, 6) << "the build kept no words on the grid";
  EXPECT_GE(looksShowingRows * 2, looksWithRows)
      << looksShowingRows << " of " << looksWithRows << " looks showed the rows of the list";
}

std::vector<std::string> Rows(const SortedListBox& list) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) rows.push_back(list.ItemText(i));
  return rows;
}

// While a build holds the screen, its clues wait and the list stands as it was; when the screen
// shows, the list holds what the build has given since it last cleared them, and counting them
// beforehand says as much.
TEST(HeldCluesTest, TheListTakesTheBuildsCluesWhenTheScreenShows) {
  using Shown = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void(HeldClues&, SortedListBox&)> build;
    Shown shown;
  };
  const Case cases[] = {
      {"cleared at the start, two words",
       [](HeldClues& held, SortedListBox& list) {
         held.Clear();
         held.Add("cat");
         held.Add("dog");
         EXPECT_EQ(Rows(list), (Shown{"ant", "bee"})) << "the list changed while held";
       },
       {"cat", "dog"}},
      {"never cleared: the new clue joins the old",
       [](HeldClues& held, SortedListBox&) { held.Add("cat"); },
       {"ant", "bee", "cat"}},
      {"restarted after a frame",
       [](HeldClues& held, SortedListBox& list) {
         held.Clear();
         held.Add("cat");
         held.ShowIn(list);
         EXPECT_EQ(Rows(list), (Shown{"cat"}));
         held.Clear();
         held.Add("dog");
       },
       {"dog"}},
      {"two frames, the second adds",
       [](HeldClues& held, SortedListBox& list) {
         held.Clear();
         held.Add("cat");
         held.ShowIn(list);
         held.Add("dog");
       },
       {"cat", "dog"}},
      {"cancelled", [](HeldClues& held, SortedListBox&) { held.Clear(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SortedListBox list(13);
    list.AddItem("bee");
    list.AddItem("ant");
    HeldClues held;
    held.Hold();
    c.build(held, list);
    EXPECT_EQ(held.CountWith(list), static_cast<int>(c.shown.size()));
    held.ShowIn(list);
    EXPECT_EQ(Rows(list), c.shown);
    EXPECT_EQ(held.CountWith(list), static_cast<int>(c.shown.size()));
    held.ShowIn(list);
    EXPECT_EQ(Rows(list), c.shown) << "a second showing changed the list";
  }
}

}  // namespace
