// Hostile working folders: special files under the names the game reads, files that vanish or
// refuse to open, odd names, many files and a folder deleted under the running game. Each case
// shows its box or none, and the window goes on working.
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

#include "gui/MainWindowFixture.h"
#include "support/NotAFile.h"
#include "ui/CheckListBox.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"

namespace {

namespace fs = std::filesystem;

// Where the thing under test stands: as nouns.dic at start-up, as a category file that was a
// regular file when the dialog listed it, or as charset.nor.
enum class Role { StartupDictionary, CategoryFile, Charset };

struct RoleCase {
  Role role;
  const char* description;
};

const RoleCase Roles[] = {{Role::StartupDictionary, "as nouns.dic"},
                          {Role::CategoryFile, "as a category file"},
                          {Role::Charset, "as charset.nor"}};

const std::string Victim = "victim.dic";
const std::string CharsetText = "0\nA 196\n";

// Two dictionaries with enough words for a build, no word of one in the other.
std::pair<std::string, std::string> TwoDictionaries() {
  const std::string both = CrossingDictionary(24);
  std::size_t half = 0;
  for (int line = 0; line < 12; ++line) half = both.find('\n', half) + 1;
  return {both.substr(0, half), both.substr(half)};
}

class WorkingFolder : public MainWindowTest {
 protected:
  // Each row of a table in a fresh folder, with a fresh window.
  void StartAfresh() {
    TearDown();
    boxes.clear();
    SetUp();
  }

  // A folder where everything is sound: nouns.dic and another category with enough words for a
  // build, the category file under test, and charset.nor.
  void WriteSoundFolder() {
    const auto [nouns, animals] = TwoDictionaries();
    directory->Write("nouns.dic", nouns);
    directory->Write("animals.dic", animals);
    directory->Write(Victim, "victim - opfer\n");
    directory->Write("charset.nor", CharsetText);
  }

  // The window's start-up, and for a category file the Select categories command, whose dialog
  // takes every listed file. `spoilListed`, if given, acts between the listing and OK.
  void StartAndRead(Role role, const std::function<void()>& spoilListed = {}) {
    StartWithDialog();
    if (role != Role::CategoryFile) return;
    WhenDialogShown([&] {
      if (spoilListed) spoilListed();
      QTest::mouseClick(dialog->Button2, Qt::LeftButton);  // All
      QTest::mouseClick(dialog->Button1, Qt::LeftButton);  // OK
    });
    QTest::mouseClick(form->Button5, Qt::LeftButton);
  }

  // The sound folder with the role's file spoilt: before start-up for the files read there,
  // after the listing for a category file.
  void RunCase(Role role, const std::function<void(const std::string&)>& spoil) {
    WriteSoundFolder();
    if (role != Role::CategoryFile) spoil(FileOf(role));
    StartAndRead(role, [&] {
      if (role == Role::CategoryFile) spoil(Victim);
    });
  }

  static std::string FileOf(Role role) {
    switch (role) {
      case Role::StartupDictionary: return "nouns.dic";
      case Role::CategoryFile: return Victim;
      case Role::Charset: return "charset.nor";
    }
    return {};
  }

  // What each role must give when its file does not open.
  void ExpectDoesNotOpen(Role role, const std::vector<RecordedBox>& charsetBoxes = {}) {
    switch (role) {
      case Role::StartupDictionary:
        EXPECT_EQ(boxes, (std::vector<RecordedBox>{{"nouns.dic", "File error"}}));
        EXPECT_EQ(form->Label1->Caption(), "0 words");
        EXPECT_EQ(LetterMap[0], 196);  // start-up went on to charset.nor
        break;
      case Role::CategoryFile:
        // The other files of the list, animals and nouns, are read.
        EXPECT_EQ(boxes, (std::vector<RecordedBox>{{Victim, "File error"}}));
        EXPECT_EQ(form->Label1->Caption(), "24 words");
        break;
      case Role::Charset:
        EXPECT_EQ(boxes, charsetBoxes);
        EXPECT_EQ(LetterMap, (std::array<std::uint8_t, LetterCount>{}));
        EXPECT_EQ(FontCharset, 0);
        EXPECT_EQ(form->Label1->Caption(), "12 words");
        break;
    }
  }

  // New does what it does on a sound folder: a full build, or "Not enough words!" on a pool too
  // small for one; either way the grid is painted.
  void ExpectWindowUsable() {
    const bool enough = PoolCount >= 10;
    boxes.clear();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    if (enough) {
      EXPECT_EQ(PlacedCount, 10);
      EXPECT_EQ(form->ListBox1->Count(), 10);
      EXPECT_TRUE(boxes.empty());
    } else {
      EXPECT_EQ(boxes, (std::vector<RecordedBox>{{"Not enough words!", "Verbamesh"}}));
    }
    EXPECT_TRUE(form->ProgressBar1->isHidden());
    EXPECT_NE(Pixel(50, 50), 0u);
    EXPECT_TRUE(form->isVisible());
  }
};

// Nothing that is no regular file is opened: the open of a FIFO would wait for a writer, and a
// device would be read without end. A regression hangs here, and the test's time limit fails it.
TEST_F(WorkingFolder, NoRegularFileDoesNotOpen) {
  for (const RoleCase& role : Roles)
    for (const NotAFileKind& kind : NotAFileKinds()) {
      SCOPED_TRACE(std::string(kind.description) + " " + role.description);
      StartAfresh();
      RunCase(role.role, [&](const std::string& name) { MakeNotAFile(kind.kind, name); });
      ExpectDoesNotOpen(role.role);
      ExpectWindowUsable();
    }
}

TEST_F(WorkingFolder, FileThatVanishesBeforeItIsReadDoesNotOpen) {
  RunCase(Role::CategoryFile, [](const std::string& name) { fs::remove(name); });
  ExpectDoesNotOpen(Role::CategoryFile);
  ExpectWindowUsable();
}

// A regular file without read permission is there but does not open; for charset.nor that is an
// error of the file, not a missing file.
TEST_F(WorkingFolder, FileWithoutReadPermissionDoesNotOpen) {
  for (const RoleCase& role : Roles) {
    SCOPED_TRACE(role.description);
    StartAfresh();
    WriteSoundFolder();
    chmod(FileOf(role.role).c_str(), 0200);
    const bool ran = WithoutRootRights([&] { StartAndRead(role.role); });
    if (!ran) GTEST_SKIP() << "running as root, and the user nobody's rights cannot be taken";
    ExpectDoesNotOpen(role.role, {{"Charset file error!", "Verbamesh"}});
    ExpectWindowUsable();
  }
}

// Category names are bytes: none of these is read as a format or split. A vanished one is named
// in its box as it is.
TEST_F(WorkingFolder, OddFileNamesAreListedReadAndNamed) {
  const std::vector<std::string> names = {
      "two words", "new\nline", "tab\tand\x01\x1f", "quote\"and'", "100%", "%s%n%d", "%"};
  directory->Write("nouns.dic", CrossingDictionary(12));
  for (std::size_t i = 0; i < names.size(); ++i)
    directory->Write(names[i] + ".dic",
                     "odd" + std::to_string(i) + " x" + std::to_string(i) + "\n");
  StartWithDialog();
  int listed = -1;
  WhenDialogShown([&] {
    listed = dialog->ListBox1->Count();
    fs::remove("%s%n%d.dic");
    QTest::mouseClick(dialog->Button2, Qt::LeftButton);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
  });
  QTest::mouseClick(form->Button5, Qt::LeftButton);
  EXPECT_EQ(listed, static_cast<int>(names.size()) + 1);
  EXPECT_EQ(CategoryCount, listed);
  EXPECT_EQ(boxes, (std::vector<RecordedBox>{{"%s%n%d.dic", "File error"}}));
  EXPECT_EQ(PoolCount, 12 + static_cast<int>(names.size()) - 1);
  ExpectWindowUsable();
}

TEST_F(WorkingFolder, TenThousandDictionariesListTheFirstHundred) {
  const std::string pairs = CrossingDictionary(100);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = pairs.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(pairs.substr(at, end - at + 1));
  for (int i = 0; i < 10000; ++i)
    directory->Write("w" + std::to_string(10000 + i).substr(1) + ".dic", lines[i % 100]);
  StartWithDialog();
  WhenDialogShown([&] {
    QTest::mouseClick(dialog->Button2, Qt::LeftButton);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
  });
  QTest::mouseClick(form->Button5, Qt::LeftButton);
  EXPECT_EQ(boxes,
            (std::vector<RecordedBox>{
                {"nouns.dic", "File error"},
                {"Only the first 100 of the 10000 dictionary files are listed.", "Verbamesh"}}));
  EXPECT_EQ(CategoryCount, 100);
  EXPECT_EQ(Categories[99], "w0099.dic");
  EXPECT_EQ(PoolCount, 100);
  ExpectWindowUsable();
}

// The folder goes away under the running game: the dialog lists nothing, and the categories
// chosen before no longer open.
TEST_F(WorkingFolder, DeletedWhileTheGameRuns) {
  const auto [nouns, animals] = TwoDictionaries();
  directory->Write("nouns.dic", nouns);
  directory->Write("animals.dic", animals);
  StartWithDialog();
  WhenDialogShown([&] {
    QTest::mouseClick(dialog->Button2, Qt::LeftButton);
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
  });
  QTest::mouseClick(form->Button5, Qt::LeftButton);
  ASSERT_EQ(PoolCount, 24);
  fs::remove_all(directory->Path());

  int listed = -1;
  WhenDialogShown([&] {
    listed = dialog->ListBox1->Count();
    dialog->done(0);  // closed without OK: the earlier choice is read again
  });
  QTest::mouseClick(form->Button5, Qt::LeftButton);
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(boxes,
            (std::vector<RecordedBox>{{"animals.dic", "File error"}, {"nouns.dic", "File error"}}));
  EXPECT_EQ(form->Label1->Caption(), "0 words");
  ExpectWindowUsable();
}

}  // namespace
