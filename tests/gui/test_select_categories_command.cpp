// Select categories from the main window: the dialog, the rebuilt pool and the word count, and
// the command refused while a build runs.
#include <QTest>
#include <QTimer>

#include "grid/Generator.h"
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

}  // namespace
