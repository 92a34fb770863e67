// Ctrl+P in the window: the print dialog for the crossword on the screen, printed as its sheet
// and key; nothing while a build or an entry runs.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/PrintCrossword.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "gui/EntryScript.h"
#include "gui/MainWindowFixture.h"

namespace {

class PrintCommand : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    pdf = output.filePath(QStringLiteral("printed.pdf"));
    // The dialog, as a user who chooses to print to a file and presses Print.
    RunPrintDialog = [this](QPrinter& printer, QWidget*) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
  }
  void TearDown() override {
    RunPrintDialog = nullptr;
    MainWindowTest::TearDown();
  }

  void PressCtrlP() { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); }

  QString PageText(int page) const {
    QProcess process;
    const QString number = QString::number(page);
    process.start("pdftotext", {"-f", number, "-l", number, pdf, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  QTemporaryDir output;
  QString pdf;
  int dialogs = 0;
};

// The sheet is the crossword of the screen, its key on the second page; the seed is named while
// it rebuilds the crossword, that is for the first build after seeding only.
TEST_F(PrintCommand, CtrlPPrintsTheCrosswordOnTheScreenWithItsKey) {
  directory->Write("nouns.dic", CrossingDictionary(40));
  StartWindow();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (const char* seedShown : {"seed 7", ""}) {
    SCOPED_TRACE(seedShown);
    QFile::remove(pdf);
    form->Button1Click();
    ASSERT_EQ(PlacedCount, WordTarget);
    const int before = dialogs;
    PressCtrlP();
    ASSERT_EQ(dialogs, before + 1);
    const QString puzzle = PageText(1);
    const QString key = PageText(2);
    const QString details = puzzle.section('\n', 0, 0);
    EXPECT_TRUE(details.startsWith("10 × 10 · nouns")) << details.toStdString();
    EXPECT_EQ(details.contains("seed"), *seedShown != 0);
    if (*seedShown) {
      EXPECT_TRUE(details.endsWith(seedShown));
    }
    for (int k = 0; k < PlacedCount; ++k) {
      const MatrWords& word = PlacedWords[k];
      SCOPED_TRACE(word.Clue);
      const QString clue = QString::fromStdString(word.Clue);
      EXPECT_TRUE(puzzle.contains(QString(". %1 (%2)\n").arg(clue).arg(word.Answer.size())));
      EXPECT_TRUE(
          key.contains(QString(". %1: %2\n").arg(clue, QString::fromStdString(word.Answer))));
    }
  }
}

// A press in the middle of a build (which never ends here until Cancel) opens no dialog.
TEST_F(PrintCommand, NothingDuringABuild) {
  directory->Write("nouns.dic", StuckDictionary());
  StartWindow();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  bool pressedInside = false;
  QTimer::singleShot(20, form.get(), [&] {
    pressedInside = BuildRunning != 0;
    PressCtrlP();
    form->Button6Click();
  });
  form->Button1Click();
  EXPECT_TRUE(pressedInside);
  EXPECT_EQ(dialogs, 0);
}

// A press while a word is being typed opens no dialog, and the entry goes on.
TEST_F(PrintCommand, NothingDuringAnEntry) {
  directory->Write("nouns.dic", CrossingDictionary(40));
  StartWindow();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Button1Click();
  EntryScript script(*form);
  script.Then([&] { PressCtrlP(); });
  script.Key(Qt::Key_Escape);
  DoubleClickClue(PlacedWords[0].Clue);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(script.unscriptedWaits, 0);
  EXPECT_EQ(dialogs, 0);
  PressCtrlP();  // and after it, the command is there again
  EXPECT_EQ(dialogs, 1);
}

}  // namespace
