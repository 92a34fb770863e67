// The category dialog on the screen: its window, the listing of the working directory, its
// buttons and keys, and the Select categories command around it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "ui/CheckListBox.h"
#include "ui/MessageBox.h"
#include "words/Unit2.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"

// Boxes show as text and caption when a check fails.
static void PrintTo(const MessageRecord& box, std::ostream* out) {
  *out << '"' << box.text << "\" / \"" << box.caption << '"';
}

namespace {

using Names = std::vector<std::string>;

// The window side of the reload as the main window gives it: every box goes through the
// application's message box, which the fixture records.
class BoxedWordListWindow : public WordListWindow {
 public:
  void MessageBox(const std::string& text, const std::string& caption) override {
    ShowMessageBox(text, caption);
  }
  void ShowMessage(const std::string& text) override { ::ShowMessage(text); }
  void SetWordCountCaption(const std::string& text) override { wordCount = text; }

  std::string wordCount;
};

class CategoryDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
      boxes.push_back({text, caption});
      boxWhileDialogShown.push_back(dialog.isVisible());
    });
  }
  void TearDown() override { SetMessageBoxHandler({}); }

  // Runs the Select categories command; `act` drives the dialog once it is on the screen and
  // must close it.
  void SelectWith(const std::function<void()>& act) {
    // Posted from the first turn of the dialog's loop, so it runs after what the dialog itself
    // posted at its showing.
    QTimer::singleShot(0, &dialog, [&] {
      QTimer::singleShot(0, &dialog, [&] {
        act();
        if (dialog.isVisible()) {
          ADD_FAILURE() << "the dialog is still open";
          dialog.done(0);
        }
      });
    });
    SelectCategories(dialog, window);
  }

  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
  }

  // An access key clicks its button a moment after the press.
  void PressAccessKey(Qt::Key key) {
    PressKey(key, Qt::AltModifier);
    QTest::qWait(150);
  }

  Names Listed() const {
    Names names;
    for (int i = 0; i < dialog.ListBox1->Count(); ++i)
      names.push_back(dialog.ListBox1->Text(i).toStdString());
    return names;
  }

  int TickedCount() const {
    int ticked = 0;
    for (int i = 0; i < dialog.ListBox1->Count(); ++i) ticked += dialog.ListBox1->Checked(i);
    return ticked;
  }

  void Tick(const std::string& name) {
    const Names names = Listed();
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    dialog.ListBox1->SetChecked(static_cast<int>(at - names.begin()), true);
  }

  static Names SelectedCategories() {
    return Names(Categories.begin(), Categories.begin() + CategoryCount);
  }

  ScratchDirectory dir;
  TForm2 dialog;
  BoxedWordListWindow window;
  std::vector<MessageRecord> boxes;
  std::vector<bool> boxWhileDialogShown;
};

TEST_F(CategoryDialog, WindowHasTheDesignedFrameFontAndControls) {
  EXPECT_EQ(dialog.windowTitle(), "Select categories");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.minimumSize(), QSize(268, 242));
  EXPECT_EQ(dialog.maximumSize(), QSize(268, 242));
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog.font().family(), "MS Sans Serif");
  EXPECT_EQ(dialog.font().pixelSize(), 11);

  struct ButtonRow {
    QPushButton* button;
    const char* caption;
    QRect geometry;
  };
  for (const ButtonRow& row : {ButtonRow{dialog.Button1, "&OK", {184, 208, 73, 25}},
                               ButtonRow{dialog.Button2, "&All", {8, 208, 75, 25}},
                               ButtonRow{dialog.Button3, "&None", {96, 208, 75, 25}}}) {
    SCOPED_TRACE(row.caption);
    EXPECT_EQ(row.button->text(), row.caption);
    EXPECT_EQ(row.button->geometry(), row.geometry);
    EXPECT_FALSE(row.button->isDefault());
    EXPECT_FALSE(row.button->autoDefault());
  }
  EXPECT_EQ(dialog.ListBox1->geometry(), QRect(8, 8, 249, 185));
}

TEST_F(CategoryDialog, OpensCentredWithFocusOnOkAndTabsInDesignedOrder) {
  dir.Write("animals.dic", "cat gatto\n");
  const QRect screen = dialog.screen()->availableGeometry();
  std::vector<QWidget*> focusOrder;
  QRect itemRect;
  auto centred = [&] {
    const QRect frame = dialog.frameGeometry();
    return frame.x() == screen.x() + (screen.width() - frame.width()) / 2 &&
           frame.y() == screen.y() + (screen.height() - frame.height()) / 2;
  };
  bool firstCentred = false;
  SelectWith([&] {
    firstCentred = centred();
    EXPECT_EQ(dialog.size(), QSize(268, 242));
    itemRect = dialog.ListBox1->visualItemRect(dialog.ListBox1->item(0));
    for (int i = 0; i < 5; ++i) {
      focusOrder.push_back(QApplication::focusWidget());
      PressKey(Qt::Key_Tab);
    }
    dialog.ListBox1->setFocus();
    dialog.Button1->click();
  });
  EXPECT_TRUE(firstCentred);
  EXPECT_EQ(itemRect.height(), 13);
  EXPECT_EQ(focusOrder, (std::vector<QWidget*>{dialog.Button1, dialog.Button2, dialog.Button3,
                                               dialog.ListBox1, dialog.Button1}));

  // Moved away, closed with the focus elsewhere: the next showing is centred and on OK again.
  dialog.move(5, 5);
  bool againCentred = false;
  QWidget* focused = nullptr;
  SelectWith([&] {
    againCentred = centred();
    focused = QApplication::focusWidget();
    dialog.close();
  });
  EXPECT_TRUE(againCentred);
  EXPECT_EQ(focused, dialog.Button1);
}

// Which entries of the working directory are listed, and how they are named and stored.
TEST_F(CategoryDialog, ListsRegularDictionaryFilesAlphabeticallyByNameLessExtension) {
  for (const char* name : {"birds.dic", "animals.dic", "colors.dic", "nouns.dic", "Apes.dic"})
    dir.Write(name, std::string(name, 2) + " " + std::string(name, 3) + "\n");
  namespace fs = std::filesystem;
  fs::create_directory(dir.Path() / "x.dic");  // a directory
  dir.Write(".h.dic", "h x\n");                // hidden
  dir.Write("notes.txt", "n x\n");             // another extension
  dir.Write("loud.DIC", "l x\n");              // would not open again with ".dic"
  dir.Write("old.dic.bak", "o x\n");           // ends otherwise
  dir.Write("caf\xe9.dic", "c x\n");           // not in the file system's encoding
  fs::create_symlink("animals.dic", dir.Path() / "linked.dic");    // a link to a file
  fs::create_symlink("missing.dic", dir.Path() / "dangling.dic");  // a link to nothing
  fs::create_symlink("x.dic", dir.Path() / "folder.dic");          // a link to a directory

  Names listed;
  int ticked = -1;
  SelectWith([&] {
    listed = Listed();
    ticked = TickedCount();
    Tick("colors");
    Tick("Apes");
    // The player's way of ticking: Space on the current item.
    dialog.ListBox1->setFocus();
    dialog.ListBox1->setCurrentRow(0);
    PressKey(Qt::Key_Space);
    dialog.Button1->click();
  });
  EXPECT_EQ(listed, (Names{"animals", "Apes", "birds", "colors", "linked", "nouns"}));
  EXPECT_EQ(ticked, 0);
  EXPECT_EQ(SelectedCategories(), (Names{"animals.dic", "Apes.dic", "colors.dic"}));
  EXPECT_EQ(PoolCount, 3);
  EXPECT_EQ(window.wordCount, "3 words");
  EXPECT_TRUE(boxes.empty());
}

// All, None and OK by the mouse, by Enter on the focused button and by access keys; Esc does
// nothing. Every row starts from an earlier choice, so "none" and "unchanged" differ.
TEST_F(CategoryDialog, ButtonsAndKeysMakeTheChoice) {
  dir.Write("animals.dic", "cat gatto\n");
  dir.Write("birds.dic", "owl gufo\n");
  struct Row {
    const char* name;
    std::function<void()> act;
    Names chosen;
  };
  const Names all = {"animals.dic", "birds.dic"};
  const std::vector<Row> rows = {
      {"All then OK",
       [this] {
         dialog.Button2->click();
         dialog.Button1->click();
       },
       all},
      {"All, None, OK",
       [this] {
         dialog.Button2->click();
         dialog.Button3->click();
         dialog.Button1->click();
       },
       {}},
      {"Enter at once presses OK", [this] { PressKey(Qt::Key_Return); }, {}},
      {"Enter presses the focused All and leaves the dialog open",
       [this] {
         PressKey(Qt::Key_Tab);
         PressKey(Qt::Key_Enter, Qt::KeypadModifier);
         EXPECT_TRUE(dialog.isVisible());
         EXPECT_EQ(TickedCount(), 2);
         dialog.Button1->click();
       },
       all},
      {"Enter on the list presses nothing",
       [this] {
         dialog.ListBox1->setFocus();
         PressKey(Qt::Key_Return);
         EXPECT_TRUE(dialog.isVisible());
         dialog.Button1->click();
       },
       {}},
      {"Alt+A then Alt+O",
       [this] {
         PressAccessKey(Qt::Key_A);
         EXPECT_EQ(TickedCount(), 2);
         PressAccessKey(Qt::Key_O);
       },
       all},
      {"Alt+A, Alt+N, Alt+O",
       [this] {
         PressAccessKey(Qt::Key_A);
         PressAccessKey(Qt::Key_N);
         EXPECT_EQ(TickedCount(), 0);
         PressAccessKey(Qt::Key_O);
       },
       {}},
      {"Esc on OK and on the list leaves the dialog open",
       [this] {
         dialog.Button2->click();
         PressKey(Qt::Key_Escape);
         dialog.ListBox1->setFocus();
         PressKey(Qt::Key_Escape);
         EXPECT_TRUE(dialog.isVisible());
         dialog.Button1->click();
       },
       all},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Categories[0] = "animals.dic";
    CategoryCount = 1;
    SelectWith(row.act);
    EXPECT_EQ(SelectedCategories(), row.chosen);
    EXPECT_EQ(window.wordCount, std::to_string(row.chosen.size()) + " words");
  }
}

TEST_F(CategoryDialog, EveryShowingStartsUntickedAndOnlyOkChangesTheChoice) {
  dir.Write("animals.dic", "cat gatto\ndog cane\n");
  dir.Write("birds.dic", "owl gufo\n");
  SetPool({{"house", "casa"}});

  // Closed before OK was ever pressed: no category, the pool empties.
  SelectWith([&] { dialog.close(); });
  EXPECT_EQ(CategoryCount, 0);
  EXPECT_EQ(window.wordCount, "0 words");

  SelectWith([&] {
    Tick("animals");
    dialog.Button1->click();
  });
  ASSERT_EQ(SelectedCategories(), Names{"animals.dic"});

  // A file that appeared meanwhile is listed; nothing is ticked; the close box keeps the choice
  // and the pool is rebuilt from it.
  dir.Write("colors.dic", "red rosso\n");
  Names listed;
  int ticked = -1;
  PoolCount = 0;
  SelectWith([&] {
    listed = Listed();
    ticked = TickedCount();
    dialog.close();
  });
  EXPECT_EQ(listed, (Names{"animals", "birds", "colors"}));
  EXPECT_EQ(ticked, 0);
  EXPECT_EQ(SelectedCategories(), Names{"animals.dic"});
  EXPECT_EQ(PoolCount, 2);
  EXPECT_EQ(window.wordCount, "2 words");

  // OK at once selects none.
  SelectWith([&] { dialog.Button1->click(); });
  EXPECT_EQ(CategoryCount, 0);
  EXPECT_EQ(window.wordCount, "0 words");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CategoryDialog, EmptyDirectoryGivesAnEmptyList) {
  int count = -1;
  SelectWith([&] {
    count = dialog.ListBox1->Count();
    dialog.Button2->click();
    dialog.Button1->click();
  });
  EXPECT_EQ(count, 0);
  EXPECT_EQ(CategoryCount, 0);
  EXPECT_EQ(window.wordCount, "0 words");
}

TEST_F(CategoryDialog, ReloadReportsVanishedFilesThenTheCountThenDuplicates) {
  dir.Write("animals.dic", "dog - cane\n\n");
  dir.Write("birds.dic", "owl gufo\n");
  dir.Write("colors.dic", "hound - cane\n\n");
  SelectWith([&] {
    dialog.Button2->click();
    std::filesystem::remove(dir.Path() / "birds.dic");
    dialog.Button1->click();
  });
  EXPECT_EQ(SelectedCategories(), (Names{"animals.dic", "birds.dic", "colors.dic"}));
  EXPECT_EQ(PoolCount, 4);
  EXPECT_EQ(window.wordCount, "4 words");
  EXPECT_EQ(boxes, (std::vector<MessageRecord>{{"birds.dic", "File error"},
                                               {"dog - cane", "Duplicate words"},
                                               {" - ", "Duplicate words"}}));
}

// Neither the list of found files nor Categories may take more than 100 names; the player learns
// that some were left out.
TEST_F(CategoryDialog, ListsTheAlphabeticallyFirstHundredFiles) {
  struct Row {
    int files;
    std::vector<MessageRecord> boxes;
  };
  for (const Row& row :
       {Row{100, {}},
        Row{103, {{"Only the first 100 of the 103 dictionary files are listed.", "Verbamesh"}}}}) {
    SCOPED_TRACE(row.files);
    ScratchDirectory own;
    // Written from the last name to the first, so the order found is not the order listed.
    for (int i = row.files - 1; i >= 0; --i) {
      const std::string number = std::to_string(1000 + i).substr(1);
      std::string pair = "c" + number;
      pair += " a" + number + "\n";
      own.Write("w" + number + ".dic", pair);
    }
    boxes.clear();
    boxWhileDialogShown.clear();
    Names listed;
    SelectWith([&] {
      listed = Listed();
      dialog.Button2->click();
      dialog.Button1->click();
    });
    ASSERT_EQ(listed.size(), 100u);
    EXPECT_EQ(listed.front(), "w000");
    EXPECT_EQ(listed.back(), "w099");
    EXPECT_EQ(CategoryCount, 100);
    EXPECT_EQ(Categories[99], "w099.dic");
    EXPECT_EQ(PoolCount, 100);
    EXPECT_EQ(boxes, row.boxes);
    EXPECT_EQ(boxWhileDialogShown, std::vector<bool>(row.boxes.size(), true));
  }
}

}  // namespace
