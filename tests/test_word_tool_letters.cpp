// verbamesh-words import: the uppercase letter and code each national letter gets, for new lists
// and for every shipped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShippedPairs.h"
#include "support/WordToolRun.h"

namespace {

struct PlanCase {
  const char* name;
  std::string input;
  std::vector<std::string> options;
  std::string dictionary;
  std::string charset;
};

// A letter used first must not take the base of one used later: each letter on its own base,
// the accent that keeps a shared base fixed, the others on letters that recall them.
TEST(WordToolLetters, EachLetterGetsTheLetterAPlayerWouldGuess) {
  const std::vector<PlanCase> cases = {
      {"Polish: ł and ą on their bases, ż keeps Z, ź is X",
       "apple\tjabłko\nhand\tręka\nbed\tłóżko\nfoal\tźrebię\nbranch\tgałąź\n",
       {},
       "apple - jabLko\nhand - rEka\nbed - LOZko\nfoal - XrebiE\nbranch - gaLAX\n",
       "238\nL 163\nE 202\nO 211\nZ 175\nX 143\nA 165\n"},
      {"French: œ is L, é keeps E, ê is H, è is G",
       "heart\tcœur\nparty\tfête\nfather\tpère\nsummer\tété\n",
       {},
       "heart - cLur\nparty - fHte\nfather - pGre\nsummer - EtE\n",
       "0\nL 140\nH 202\nG 200\nE 201\n"},
      {"Spanish: ú keeps U, ü is W",
       "shame\tvergüenza\nyoung\tjoven\nmusic\tmúsica\n",
       {},
       "shame - vergWenza\nyoung - joven\nmusic - mUsica\n",
       "0\nW 220\nU 218\n"},
      // A letter the player names wins; the rest are planned around it.
      {"a named letter in a new folder",
       "bed\tłóżko\nbranch\tgałąź\n",
       {"--letter", "A=ą"},
       "bed - LOZko\nbranch - gaLAX\n",
       "238\nL 163\nO 211\nZ 175\nA 165\nX 143\n"},
      {"a named letter on another's base",
       "bed\tłóżko\nhand\tręka\n",
       {"--letter", "L=ę"},
       "bed - AOZko\nhand - rLka\n",
       "238\nA 163\nO 211\nZ 175\nL 202\n"},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    folder.Write("in.txt", c.input);
    const ToolRun run = Import(c.options);
    EXPECT_EQ(run.code, 0) << run.err;
    if (run.code != 0) continue;  // the other rows still run
    EXPECT_EQ(Read("out.dic"), c.dictionary);
    EXPECT_EQ(Read("charset.nor"), c.charset);
  }
}

// The mappings of charset.nor: line 1 and the set of its letter lines.
std::pair<std::string, std::set<std::string>> Mappings(const std::string& charset) {
  std::istringstream lines(charset);
  std::string first, line;
  std::getline(lines, first);
  std::set<std::string> letters;
  while (std::getline(lines, line))
    if (!line.empty()) letters.insert(line);
  return {first, letters};
}

// Every shipped list, exported and imported again into an empty folder (nouns.dic first, the
// others after it into the charset.nor it made), comes back byte for byte, and so do the letters.
TEST(WordToolLetters, ShippedListsComeBackFromTheirExport) {
  const PairTable table = ReadPairTable();
  ASSERT_TRUE(table.Faults.empty()) << table.Faults.front();
  ASSERT_FALSE(table.Pairs.empty());
  for (const LanguagePair& pair : table.Pairs) {
    SCOPED_TRACE(pair.Folder);
    const std::filesystem::path shipped = FolderOf(pair);
    std::vector<std::string> lists;
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
      if (entry.path().extension() == ".dic") lists.push_back(entry.path().filename().string());
    std::sort(lists.begin(), lists.end(), [](const std::string& a, const std::string& b) {
      return std::pair(a != "nouns.dic", a) < std::pair(b != "nouns.dic", b);
    });
    ASSERT_EQ(lists.front(), "nouns.dic");
    ScratchDirectory folder;
    std::filesystem::create_directory("again");
    for (const std::string& list : lists) {
      SCOPED_TRACE(list);
      const ToolRun exported = Tool({"export", (shipped / list).string()});
      ASSERT_EQ(exported.code, 0) << exported.err;
      folder.Write("export.txt", exported.out);
      const ToolRun imported = Tool({"import", "export.txt", "again/" + list});
      ASSERT_EQ(imported.code, 0) << imported.err;
      EXPECT_EQ(Read("again/" + list), Read(shipped / list));
    }
    // A list without national letters needs no charset.nor of its own.
    const auto mappings = Mappings(Read(shipped / "charset.nor"));
    if (std::filesystem::exists("again/charset.nor"))
      EXPECT_EQ(Mappings(Read("again/charset.nor")), mappings);
    else
      EXPECT_TRUE(mappings.second.empty());
  }
}

}  // namespace
