// Select categories from the main window: the dialog, the rebuilt pool and the word count, and
// the command refused while a build runs.
#include <QTest>
#include <QTimer>

#include "grid/Generator.h"
#include "gui/MainWindowFixture.h"
#include "words/Unit2.h"
#include "words/WordPool.h"

namespace {

class SelectCategoriesCommand : public MainWindowTest {
 protected:
  void StartWithDialog() {
    StartWindow();
    dialog = std::make_unique<TForm2>(form.get());
    Form2 = dialog.get();
  }
  void TearDown() override {
    Form2 = nullptr;
    dialog.reset();
    MainWindowTest::TearDown();
  }
  // Acts on the dialog once its own start-up posts have run.
  void WhenShown(std::function<void()> act) {
    QTimer::singleShot(0, dialog.get(), [this, act] {
      QTimer::singleShot(0, dialog.get(), [this, act] {
        if (dialog->isVisible()) act();
      });
    });
  }
  std::unique_ptr<TForm2> dialog;
};

TEST_F(SelectCategoriesCommand, TickedFilesMakeThePoolAndTheWordCount) {
  directory->Write("nouns.dic", CrossingDictionary(12));
  directory->Write("animals.dic", "dog - hund\ncat - katze\n");
  directory->Write("colors.dic", "red - rot\n");
  StartWithDialog();
  ASSERT_EQ(form->Label1->Caption(), "12 words");
  WhenShown([this] {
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
