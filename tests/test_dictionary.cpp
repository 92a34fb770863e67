// Reading dictionary files into the pool, the word count, the loads and the duplicate report.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"

namespace {

using namespace std::string_literals;

// The fixture is built anew for each test, so the plain file names below resolve inside a fresh
// scratch folder and the pool starts out reset.
class Dictionary : public ::testing::Test {
 protected:
  ScratchState dir;
};

struct ReadCase {
  const char* name;
  // A std::string, not a char pointer, so that a row can hold zero bytes; such rows need the s
  // suffix on their literal, or the text would end at the first zero.
  std::string bytes;
  Pairs pairs;
};

TEST_F(Dictionary, ReadsFileBytesIntoPairs) {
  const std::string hundred(100, 'q');
  // The long rows pin the 79-byte limit from both sides. A hundred letters split into 79 and 21,
  // two entries for one line. With 78 letters the line feed is byte 79 and still belongs to the
  // same piece, so no empty entry appears before "b c".
  const std::vector<ReadCase> cases = {
      // The three ways of separating a pair, and extra tokens.
      {"separators",
       "house - casa\ndog cane extra\nx-ray\n",
       {{"house", "casa"}, {"dog", "cane"}, {"x", "ray"}}},
      {"double hyphen and leading delimiters", "  -cat--gatto\n", {{"cat", "gatto"}}},
      // Line ends: CR dropped wherever it stands, a last line without line feed still counts.
      {"CR LF", "house - casa\r\ndog - cane\r\n", {{"house", "casa"}, {"dog", "cane"}}},
      {"CR inside a word", "ho\ruse - ca\rsa\n", {{"house", "casa"}}},
      {"no final line feed", "dog - cane", {{"dog", "cane"}}},
      // Lines with fewer than two tokens still count as pairs.
      {"blank line", "\n", {{"", ""}}},
      {"only delimiters", " - -  \n", {{"", ""}}},
      {"one word", "dog\n", {{"dog", ""}}},
      {"tab is no delimiter", "dog\tcane\n", {{"dog\tcane", ""}}},
      // At most 79 bytes at a time: the rest of a longer line is a line of its own.
      {"100 letters", hundred + "\n", {{hundred.substr(0, 79), ""}, {hundred.substr(79), ""}}},
      {"79 bytes with line feed",
       std::string(78, 'a') + "\nb c\n",
       {{std::string(78, 'a'), ""}, {"b", "c"}}},
      // What ends the reading: Ctrl-Z anywhere, a line that starts with a zero byte.
      {"byte 26 mid-file",
       "dog - cane\ncat\x1a - gatto\nowl - gufo\n",
       {{"dog", "cane"}, {"cat", ""}}},
      {"byte 26 first",
       "\x1a"
       "dog - cane\n",
       {}},
      {"zero byte starts a line", "dog - cane\n\0cat - gatto\nowl - gufo\n"s, {{"dog", "cane"}}},
      {"zero byte inside a line",
       "dog - ca\0ne x\ncat - gatto\n"s,
       {{"dog", "ca"}, {"cat", "gatto"}}},
      {"empty file", "", {}},
      {"only CR bytes", "\r\r\r\r", {}},
      // Bytes above 127 are letters like any other.
      {"high bytes", "k\xe4se - kAse\n", {{"k\xe4se", "kAse"}}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ReadDictionary appends to the pool, so without this reset a row would also see the pairs of
    // the rows before it.
    ResetAllState();
    dir.Write("words.dic", c.bytes);
    ASSERT_TRUE(ReadDictionary("words.dic"));
    EXPECT_EQ(PoolPairs(), c.pairs);
  }
}

TEST_F(Dictionary, AppendsFromPoolCountAndLeavesCountingToCallers) {
  dir.Write("a.dic", "dog - cane\n");
  dir.Write("b.dic", "cat - gatto\nowl - gufo\n");
  ASSERT_TRUE(ReadDictionary("a.dic"));
  // The second file starts at index 1, behind the pair of the first, and the count becomes 1 + 2 =
  // 3.
  ASSERT_TRUE(ReadDictionary("b.dic"));
  EXPECT_EQ(PoolPairs(), (Pairs{{"dog", "cane"}, {"cat", "gatto"}, {"owl", "gufo"}}));
  EXPECT_EQ(WordCountText(), "3 words");
}

TEST_F(Dictionary, FileThatDoesNotOpenGivesFalseAndNoPairs) {
  // A folder is a case apart from a missing name: on Linux, opening one for reading can succeed,
  // and the failure shows at the first read.
  std::filesystem::create_directory(dir.Path() / "folder.dic");
  EXPECT_FALSE(ReadDictionary("missing.dic"));
  EXPECT_FALSE(ReadDictionary("folder.dic"));
  EXPECT_EQ(PoolCount, 0);
}

TEST_F(Dictionary, WordCountHasNoSingular) {
  SetPool({{"dog", "cane"}});
  EXPECT_EQ(WordCountText(), "1 words");
  SetPool({});
  EXPECT_EQ(WordCountText(), "0 words");
}

// A file of more lines than the pool holds must never write past the pool.
TEST_F(Dictionary, StopsStoringAtCapacityAndTellsOncePerLoad) {
  std::string lines;
  for (int i = 0; i < 5000; ++i)
    lines += "clue" + std::to_string(i) + " - a" + std::to_string(i) + "\n";
  dir.Write("nouns.dic", lines);
  FakeWordListWindow window;
  LoadStartupDictionary(window);
  EXPECT_EQ(PoolCount, PoolCapacity);
  EXPECT_EQ(WordPool[999].Clue, "clue999");
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].caption, "");
  // The message is searched for the number alone, which leaves its wording free to change.
  EXPECT_NE(window.messages[0].text.find("1000"), std::string::npos);

  // Exactly 1000 lines fit and are no overflow.
  ResetAllState();
  lines.clear();
  for (int i = 0; i < PoolCapacity; ++i)
    lines += "c" + std::to_string(i) + " a" + std::to_string(i) + "\n";
  dir.Write("nouns.dic", lines);
  // A second window, since the first still holds its overflow message.
  FakeWordListWindow exact;
  LoadStartupDictionary(exact);
  EXPECT_EQ(PoolCount, PoolCapacity);
  EXPECT_TRUE(exact.messages.empty());
}

TEST_F(Dictionary, StartupWithoutNounsReportsFileError) {
  FakeWordListWindow window;
  LoadStartupDictionary(window);
  // The caption takes a call of its own after the startup load, whereas the tests of
  // ReloadCategories find it already set.
  ShowWordCount(window);
  EXPECT_EQ(window.messages, (std::vector<MessageRecord>{{"nouns.dic", "File error"}}));
  EXPECT_EQ(window.wordCount, "0 words");
}

TEST_F(Dictionary, ReloadReadsCategoriesInOrderAndReportsMissingFiles) {
  dir.Write("animals.dic", "dog - Hund\ncat - Katze\n");
  dir.Write("colors.dic", "red - rot\n");
  // This pair must be gone after the reload, which replaces the pool instead of adding to it.
  SetPool({{"old", "alt"}});
  Categories[0] = "animals.dic";
  // The missing file stands in the middle to show that the reload reports it and goes on to the
  // next category.
  Categories[1] = "gone.dic";
  Categories[2] = "colors.dic";
  CategoryCount = 3;
  FakeWordListWindow window;
  ReloadCategories(window);
  EXPECT_EQ(PoolPairs(), (Pairs{{"dog", "Hund"}, {"cat", "Katze"}, {"red", "rot"}}));
  EXPECT_EQ(window.messages, (std::vector<MessageRecord>{{"gone.dic", "File error"}}));
  EXPECT_EQ(window.wordCount, "3 words");
}

TEST_F(Dictionary, ReloadWithoutCategoriesEmptiesThePool) {
  SetPool({{"old", "alt"}});
  // No category is set after the fixture's reset, so the reload has nothing to read and the old
  // pair must still go.
  FakeWordListWindow window;
  ReloadCategories(window);
  EXPECT_EQ(PoolCount, 0);
  EXPECT_EQ(window.wordCount, "0 words");
  EXPECT_TRUE(window.messages.empty());
}

std::string Lines(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\n";
  return lines;
}

// Each text as many times as given, in order.
std::vector<std::string> Boxes(const std::vector<std::pair<std::string, int>>& runs) {
  // The runs are laid end to end: {"a - b", 10} and {"c - d", 10} give twenty texts, all of the
  // first before any of the second.
  std::vector<std::string> boxes;
  for (const auto& [text, times] : runs)
    boxes.insert(boxes.end(), static_cast<std::size_t>(times), text);
  return boxes;
}

struct DuplicateCase {
  const char* name;
  std::string file;
  // The texts alone; the caption, the same for all boxes, is added where the expected messages are
  // built.
  std::vector<std::string> boxes;
};

TEST_F(Dictionary, ReportsEachDuplicatePairOnceWithTheEarlierEntry) {
  // Two entries are a duplicate pair when their clues or their answers are equal, empty ones
  // included, so "dog" and a blank line match by their empty answers. A run of n equal lines makes
  // n(n-1)/2 pairs: 3 lines give 3, 5 give 10, 7 give 21. Two runs of five make exactly 20 and
  // need no closing box, while seven lines leave 1 over. A full pool makes 1000 * 999 / 2 = 499500
  // pairs, and after twenty boxes 499480 remain.
  const std::vector<DuplicateCase> cases = {
      {"same pair", "dog - cane\ndog - cane\n", {"dog - cane"}},
      {"same clue", "dog - cane\ndog - perro\n", {"dog - cane"}},
      {"same answer", "dog - cane\nhound - cane\n", {"dog - cane"}},
      {"case matters", "Dog - cane\ndog - Cane\n", {}},
      {"two blank lines", "\n\n", {" - "}},
      {"one word and a blank", "dog\n\n", {"dog - "}},
      {"three identical lines", "a b\na b\na b\n", {"a - b", "a - b", "a - b"}},
      {"all different", "a b\nc d\n", {}},
      // Past twenty pairs one box counts the rest and names the next three.
      {"twenty pairs, two runs of five", Lines("a b", 5) + Lines("c d", 5),
       Boxes({{"a - b", 10}, {"c - d", 10}})},
      {"twenty-one pairs, a run of seven", Lines("a b", 7),
       Boxes({{"a - b", 20}, {"Further duplicate pairs: 1. The next of them:\na - b", 1}})},
      {"a full pool of one line", Lines("cat - kot", 1000),
       Boxes(
           {{"cat - kot", 20},
            {"Further duplicate pairs: 499480. The next of them:\ncat - kot\ncat - kot\ncat - kot",
             1}})},
  };
  for (const DuplicateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the pool and the categories of the row before; the category list is then set by hand
    // to the one file.
    ResetAllState();
    dir.Write("list.dic", c.file);
    Categories[0] = "list.dic";
    CategoryCount = 1;
    FakeWordListWindow window;
    ReloadCategories(window);
    std::vector<MessageRecord> expected;
    for (const std::string& box : c.boxes) expected.push_back({box, "Duplicate words"});
    // Compares the whole list, so a box too many, a missing one or a different order fails the
    // row.
    EXPECT_EQ(window.messages, expected);
  }
}

}  // namespace
