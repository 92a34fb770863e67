// Clues show the same text in every locale: the clue list, the hover labels and the duplicate box
// of the game, and the export of the word-list tool, for small folders that name their clue code
// page and for every shipped pair. The program runs once per locale (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QListWidgetItem>
#include <QStringDecoder>
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "gui/MainWindowFixture.h"
#include "support/ShippedPairs.h"
#include "text/CodePages.h"
#include "ui/MessageBox.h"
#include "words/WordPool.h"
#include "wordtool/Export.h"

namespace fs = std::filesystem;

namespace {

// What the game shows for one clue, each way it shows one.
struct ShownClue {
  QString List, Label, Box, Export;
};

class ClueLocaleTest : public MainWindowTest {
 protected:
  // The clues of the dictionary as the window and the export show them, in the file's order.
  std::vector<ShownClue> ShowClues(const std::string& name) {
    PoolCount = 0;
    EXPECT_TRUE(ReadDictionary(name)) << name;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunExport({name}, in, out, err), 0) << err.str();
    std::istringstream exported(out.str());
    std::vector<ShownClue> shown;
    for (std::int32_t i = 0; i < PoolCount; ++i) {
      form->ClearClues();
      form->AddClue(WordPool[i].Clue);
      form->Label5->SetCaption(WordPool[i].Clue);
      std::string line;
      std::getline(exported, line);
      const QString box = ShownBoxText(WordPool[i].Clue + " - " + WordPool[i].Answer);
      shown.push_back({form->ListBox1->item(0)->text(), form->Label5->text(),
                       box.left(box.lastIndexOf(" - ")),
                       QString::fromStdString(line.substr(0, line.find('\t')))});
    }
    return shown;
  }

  void ExpectShownAs(const std::string& name, const char* codePage) {
    const std::vector<ShownClue> shown = ShowClues(name);
    ASSERT_EQ(static_cast<std::int32_t>(shown.size()), PoolCount);
    for (std::int32_t i = 0; i < PoolCount; ++i) {
      const std::string& bytes = WordPool[i].Clue;
      QStringDecoder decoder(codePage);
      const QString expected =
          decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
      SCOPED_TRACE(name + ": " + expected.toStdString());
      for (const QChar c : expected) EXPECT_TRUE(c.isPrint()) << int{c.unicode()};
      EXPECT_EQ(shown[i].List, expected);
      EXPECT_EQ(shown[i].Label, expected);
      EXPECT_EQ(shown[i].Box, expected);
      EXPECT_EQ(shown[i].Export, expected);
    }
  }
};

// Bytes whose letters differ between the Western and the Central European code pages, so a clue
// decoded in the locale's page instead of the folder's shows other letters.
TEST_F(ClueLocaleTest, FolderNamesTheCodePageOfItsClues) {
  struct Case {
    const char* name;
    std::string cluesNor;
    std::string clue;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {
      {"Western European", "0\n", "p\xe8re", "p\xc3\xa8re"},          // père
      {"Central European", "238\n", "krzes\xb3o", "krzes\xc5\x82o"},  // krzesło
      {"Central European, CR LF", "238\r\n", "\xbf\xf3\xb3w", "\xc5\xbc\xc3\xb3\xc5\x82w"},  // żółw
      {"Greek", "161\n", "\xe8\xdc\xeb\xe1\xf3\xf3\xe1",
       "\xce\xb8\xce\xac\xce\xbb\xce\xb1\xcf\x83\xcf\x83\xce\xb1"},  // θάλασσα
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    directory->Write("clues.nor", c.cluesNor);
    directory->Write("nouns.dic", c.clue + " - x\n");
    form.reset();
    StartWindow();  // the start-up reads clues.nor
    const std::vector<ShownClue> shown = ShowClues("nouns.dic");
    ASSERT_EQ(shown.size(), 1u);
    const QString expected = QString::fromUtf8(c.shown);
    EXPECT_EQ(shown[0].List, expected);
    EXPECT_EQ(shown[0].Label, expected);
    EXPECT_EQ(shown[0].Box, expected);
    EXPECT_EQ(shown[0].Export, expected);
  }
}

// Clues are decoded through a table of each page's 256 bytes: a text must come out as the page's
// own decoder gives it, for every byte, on its own and among others.
TEST(ClueDecoding, EveryByteOfEveryPageAsItsDecoderGivesIt) {
  std::string every(256, '\0');
  for (int b = 0; b < 256; ++b) every[static_cast<std::size_t>(b)] = static_cast<char>(b);
  for (const CharsetCodePage& entry : CharsetCodePages) {
    SCOPED_TRACE(entry.CodePage);
    QStringDecoder decoder(entry.CodePage);
    ASSERT_TRUE(decoder.isValid());
    const QString whole = decoder.decode(QByteArrayView(every.data(), 256));
    EXPECT_EQ(FromCodePageBytes(entry.CodePage, every), whole);
    UseClueCodePage(entry.CodePage);
    const std::string clue =
        "Stra\xdf"
        "e \x9c\xe6";
    const QString clueText = QStringDecoder(entry.CodePage).decode(QByteArray(clue.c_str()));
    EXPECT_EQ(FromClueBytes(clue), clueText);
  }
  UseClueCodePage(nullptr);
}

// The code page of the clue language, as its speakers' systems write single-byte text.
const char* CodePageOfLanguage(const std::string& language) {
  static const std::map<std::string, const char*> pages = {
      {"English", "windows-1252"}, {"German", "windows-1252"},  {"French", "windows-1252"},
      {"Spanish", "windows-1252"}, {"Italian", "windows-1252"}, {"Polish", "windows-1250"},
  };
  const auto found = pages.find(language);
  return found == pages.end() ? nullptr : found->second;
}

TEST_F(ClueLocaleTest, EveryShippedClueShowsItsLanguagesLetters) {
  const PairTable table = ReadPairTable();
  ASSERT_TRUE(table.Faults.empty());
  StartWindow();
  for (const LanguagePair& pair : table.Pairs) {
    SCOPED_TRACE(pair.Folder);
    const char* page = CodePageOfLanguage(pair.Clues);
    ASSERT_NE(page, nullptr) << "no code page known for " << pair.Clues;
    std::vector<std::string> dictionaries;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(pair))) {
      fs::copy_file(entry.path(), directory->Path() / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
      if (entry.path().extension() == ".dic") dictionaries.push_back(entry.path().filename());
    }
    std::sort(dictionaries.begin(), dictionaries.end());
    form.reset();
    StartWindow();
    for (const std::string& name : dictionaries) ExpectShownAs(name, page);
    for (const fs::directory_entry& entry : fs::directory_iterator(directory->Path()))
      fs::remove(entry.path());
  }
}

}  // namespace
