// Select categories from the main window: the dialog, the rebuilt pool and the word count, and
// the command refused while a build runs.
#include <QTest>
#include <QTimer>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "gui/MainWindowFixture.h"
#include "words/Unit2.h"
#include "words/WordPool.h"

namespace {

using SelectCategoriesCommand = MainWindowTest;

TEST_F(SelectCategoriesCommand, TickedFilesMakeThePoolAndTheWordCount) {
  directory->Write("nouns.dic", CrossingDictionary(12));
  directory->Write("animals.dic", "dog - hund\ncat - katze\n");
  directory->Write("colors.dic", "red - rot\n");
  StartWithDialog();
  ASSERT_EQ(form->Label1->Caption(), "12 words");
  WhenDialogShown([this] {
    QTest::mouseClick(dialog->Button2, Qt::LeftButton);  // All
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);  // OK
  });
  QTest::mouseClick(form->Button5, Qt::LeftButton);
  EXPECT_EQ(CategoryCount, 3);
  EXPECT_EQ(PoolCount, 12 + 2 + 1);
  EXPECT_EQ(form->Label1->Caption(), "15 words");
  EXPECT_EQ(WordPool[0].Clue, "dog");  // animals first, in the list's order
}

TEST_F(SelectCategoriesCommand, RefusedWhileABuildRuns) {
  // The build's working lists were sized for the pool it started with.
  directory->Write("nouns.dic", StuckDictionary());
  directory->Write("animals.dic", "dog - hund\n");
  StartWithDialog();
  const int poolBefore = PoolCount;
  bool dialogOpened = false;
  QTimer::singleShot(10, form.get(), [&] {
    QTimer::singleShot(0, dialog.get(), [&] {
      dialogOpened = dialog->isVisible();
      if (dialogOpened) dialog->done(0);
    });
    form->Button5Click();
    form->Button6Click();
  });
  form->Button1Click();
  EXPECT_FALSE(dialogOpened);
  EXPECT_EQ(PoolCount, poolBefore);
  EXPECT_EQ(BuildRunning, 0);
}

// A list of 1000 equal lines once gave a box for each of its 499,500 duplicate pairs, and Exit lay
// behind them: twenty boxes and one for the rest, then New and Exit work.
TEST_F(SelectCategoriesCommand, AFullPoolOfOneLineGivesAtMostTwentyOneBoxes) {
  std::string lines;
  for (int i = 0; i < PoolCapacity; ++i) lines += "cat - kot\n";
  directory->Write("nouns.dic", lines);
  StartWithDialog();
  ASSERT_EQ(form->Label1->Caption(), "1000 words");
  ASSERT_TRUE(boxes.empty());
  WhenDialogShown([this] {
    QTest::mouseClick(dialog->Button2, Qt::LeftButton);  // All
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);  // OK
  });
  QTest::mouseClick(form->Button5, Qt::LeftButton);
  EXPECT_EQ(PoolCount, PoolCapacity);
  ASSERT_EQ(boxes.size(), 21u);
  for (std::size_t i = 0; i < 20; ++i)
    EXPECT_EQ(boxes[i], (RecordedBox{"cat - kot", "Duplicate words"}));
  EXPECT_EQ(boxes[20].caption, "Duplicate words");
  EXPECT_NE(boxes[20].text.find("499480"), std::string::npos) << boxes[20].text;

  QTest::mouseClick(form->Button1, Qt::LeftButton);  // New: every answer lies over the first
  EXPECT_EQ(PlacedCount, 10);
  EXPECT_EQ(form->ListBox1->Count(), 10);
  QTest::mouseClick(form->Button2, Qt::LeftButton);  // Exit
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(boxes.size(), 21u);
}

}  // namespace
