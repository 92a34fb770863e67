// verbamesh-words import: the files people bring, each read into the pairs it means.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/WordToolRun.h"

namespace {

// A KVTML document of English clues and answers in the given language, one entry a string:
// "clue|answer", where an empty side is written as an empty translation.
std::string Kvtml(const std::string& answerLocale, const std::vector<std::string>& entries) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n <identifiers>\n"
      "  <identifier id=\"0\"><locale>en</locale></identifier>\n"
      "  <identifier id=\"1\"><locale>" +
      answerLocale + "</locale></identifier>\n </identifiers>\n <entries>\n";
  int id = 0;
  for (const std::string& entry : entries) {
    const auto bar = entry.find('|');
    const std::string sides[2] = {entry.substr(0, bar), entry.substr(bar + 1)};
    text += "  <entry id=\"" + std::to_string(id++) + "\">";
    for (int k = 0; k < 2; ++k) {
      const std::string open = "<translation id=\"" + std::to_string(k) + "\"";
      text +=
          sides[k].empty() ? open + "/>" : open + "><text>" + sides[k] + "</text></translation>";
    }
    text += "</entry>\n";
  }
  return text + " </entries>\n</kvtml>\n";
}

struct ReadCase {
  const char* name;
  std::string file;  // the input's name
  std::string input;
  std::vector<std::string> options;
  std::string dictionary;  // what out.dic must hold
  std::string charset;     // what charset.nor must hold; empty: no such file
  std::string said;        // a part of standard error; empty: anything
};

void RunReadCases(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    folder.Write(c.file, c.input);
    const ToolRun run = Import(c.options, c.file);
    EXPECT_EQ(run.code, 0) << run.err;
    if (run.code != 0) continue;  // the other rows still run
    EXPECT_EQ(Read("out.dic"), c.dictionary);
    if (c.charset.empty())
      EXPECT_FALSE(std::filesystem::exists("charset.nor"));
    else
      EXPECT_EQ(Read("charset.nor"), c.charset);
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
  }
}

TEST(WordToolReading, WhatOtherProgramsWriteAroundThePairsIsReadAsMeant) {
  RunReadCases({
      // Vocabulary programs write unfinished rows as empty translations or one language alone.
      {"KVTML with empty rows",
       "in.kvtml",
       Kvtml("de", {"dog|Hund", "|", "cat|", "|Maus", "tree|Baum"}),
       {},
       "dog - hund\ntree - baum\n",
       "",
       "skipped 3 entries"},
      // Flash-card exports open with #key:value lines.
      {"flash-card header lines",
       "in.txt",
       "#separator:tab\n#html:false\n#tags column:3\ndog\tHund\ncat\tKatze\n",
       {},
       "dog - hund\ncat - katze\n",
       "",
       ""},
      {"flash-card separator honoured",
       "in.txt",
       "#separator:Semicolon\n#html:true\ndog;Hund\ncat;Katze\n",
       {},
       "dog - hund\ncat - katze\n",
       "",
       ""},
      {"flash-card separator as a character",
       "in.txt",
       "#separator:|\ndog|Hund\n",
       {},
       "dog - hund\n",
       "",
       ""},
      // Only an XML document is KVTML; a list whose first field is marked up is a list.
      {"tab-separated, first line starts with <",
       "in.txt",
       "<b>dog</b>\tHund\ncat\tKatze\n",
       {},
       "dog - hund\ncat - katze\n",
       "",
       ""},
      // Marked-up fields keep their text, not their tags and entities.
      {"HTML tags and entities",
       "in.txt",
       "street&nbsp;\t<b>Straße</b>\nrock&amp;roll\t<i>Musik</i>&nbsp;\nh&#101;at\tHitze\n"
       "caf&#xe9;\tKaffee\n",
       {},
       "street - straSe\nrock&roll - musik\nheat - hitze\ncaf\xe9 - kaffee\n",
       "0\nS 223\n",
       ""},
      {"HTML in KVTML",
       "in.kvtml",
       Kvtml("de", {"&lt;b&gt;dog&lt;/b&gt;|Hund"}),
       {},
       "dog - hund\n",
       "",
       ""},
      // Quotes are read as CSV reads them, whatever the separator.
      {"quoted tab-separated fields",
       "in.txt",
       "\"dog\"\t\"Hund\"\n\"\"\"hi\"\"\"\thallo\n",
       {},
       "dog - hund\n\"hi\" - hallo\n",
       "",
       ""},
  });
}

TEST(WordToolReading, AnswersAreCasedByTheirLanguage) {
  RunReadCases({
      // Turkish lower-cases I to ı and İ to i.
      {"Turkish text",
       "in.txt",
       "town\tIğdır\ncity\tİzmir\n",
       {"--answers", "tr"},
       "town - IGdIr\ncity - izmir\n",
       "162\nI 253\nG 208\n",
       ""},
      {"Turkish KVTML",
       "in.kvtml",
       Kvtml("tr", {"town|Iğdır"}),
       {},
       "town - IGdIr\n",
       "162\nI 253\nG 208\n",
       ""},
      // Elsewhere İ is a letter of its own, also when written as I and a combining dot.
      {"İ outside Turkish",
       "in.txt",
       "city\tİstanbul\n",
       {},
       "city - Istanbul\n",
       "162\nI 221\n",
       ""},
      {"decomposed İ",
       "in.txt",
       "city\tI\xcc\x87stanbul\n",
       {},
       "city - Istanbul\n",
       "162\nI 221\n",
       ""},
  });
}

// Spreadsheets: separators, the lines office suites add, header rows and the columns to use.
TEST(WordToolReading, SpreadsheetsAreReadWhateverTheirSeparatorAndColumns) {
  RunReadCases({
      {"semicolons", "in.csv", "dog;Hund\ncat;Katze\n", {}, "dog - hund\ncat - katze\n", "", ""},
      {"a delimiter named", "in.txt", "dog|Hund\n", {"--delimiter=|"}, "dog - hund\n", "", ""},
      {"Excel's sep= line", "in.csv", "sep=;\r\ndog;Hund\r\n", {}, "dog - hund\n", "", ""},
      {"a byte-order mark",
       "in.txt",
       "\xef\xbb\xbf"
       "dog\tHund\n",
       {},
       "dog - hund\n",
       "",
       ""},
      {"CR-only line ends",
       "in.txt",
       "dog\tHund\rcat\tKatze\r",
       {},
       "dog - hund\ncat - katze\n",
       "",
       ""},
      {"a quoted field over two lines",
       "in.csv",
       "dog,\"Hund\"\n\"c\"\"at\",\"Ka\r\ntze\"\n",
       {"--multi-word", "join"},
       "dog - hund\nc\"at - katze\n",
       "",
       ""},
      {"a header row of language names",
       "in.csv",
       "English;Deutsch\ndog;Hund\n",
       {},
       "dog - hund\n",
       "",
       "skipped the header row \"English, Deutsch\""},
      {"a header row of codes",
       "in.txt",
       "en\tde_DE\ndog\tHund\n",
       {},
       "dog - hund\n",
       "",
       "skipped the header row"},
      {"a header row with a column of notes",
       "in.csv",
       "English;Polski;notes\nbed;łóżko;x\n",
       {},
       "bed - LOZko\n",
       "238\nL 163\nO 211\nZ 175\n",
       "left out column 3"},
      {"--header no",
       "in.txt",
       "English\tDeutsch\ndog\tHund\n",
       {"--header", "no"},
       "English - deutsch\ndog - hund\n",
       "",
       ""},
      {"--header yes",
       "in.txt",
       "Front\tBack\ndog\tHund\n",
       {"--header=yes"},
       "dog - hund\n",
       "",
       ""},
      {"empty trailing columns",
       "in.csv",
       "dog;Hund;;\ncat;Katze;;\n",
       {},
       "dog - hund\ncat - katze\n",
       "",
       ""},
      {"a third column left out",
       "in.txt",
       "dog\tHund\tnoun\n",
       {},
       "dog - hund\n",
       "",
       "left out column 3"},
      {"an empty first column",
       "in.txt",
       "\tdog\tHund\n\tcat\tKatze\n",
       {},
       "dog - hund\ncat - katze\n",
       "",
       "clues from column 2"},
      {"--columns by number",
       "in.txt",
       "dog\tnoun\tHund\n",
       {"--columns", "1,3"},
       "dog - hund\n",
       "",
       ""},
      {"--columns by name",
       "in.txt",
       "English\tnotes\tDeutsch\ndog\tnoun\tHund\n",
       {"--header", "yes", "--columns", "English,Deutsch"},
       "dog - hund\n",
       "",
       ""},
  });
}

TEST(WordToolReading, ListsOfOtherKindsAreRead) {
  RunReadCases({
      {"hyphen, en dash and em dash",
       "in.txt",
       "dog - Hund\ncat \xe2\x80\x93 Katze\nmouse \xe2\x80\x94 Maus\n",
       {},
       "dog - hund\ncat - katze\nmouse - maus\n",
       "",
       ""},
      {"German articles",
       "in.kvtml",
       Kvtml("de", {"dog|der Hund", "house|das Haus", "die|die"}),
       {"--articles", "strip"},
       "dog - hund\nhouse - haus\ndie - die\n",
       "",
       ""},
      {"French articles",
       "in.kvtml",
       Kvtml("fr", {"tree|l'arbre", "house|la maison"}),
       {"--articles=strip"},
       "tree - arbre\nhouse - maison\n",
       "",
       ""},
      {"Italian articles in text",
       "in.txt",
       "friends\tgli amici\nfriend\til amico\n",
       {"--articles", "strip", "--answers", "it"},
       "friends - amici\nfriend - amico\n",
       "",
       ""},
      {"windows-1252",
       "in.txt",
       "cheese\tK\xe4se\n",
       {"--encoding", "windows-1252"},
       "cheese - kAse\n",
       "0\nA 196\n",
       ""},
      {"ISO-8859-2",
       "in.txt",
       "apple\tjab\xb3ko\n",
       {"--encoding=ISO-8859-2"},
       "apple - jabLko\n",
       "238\nL 163\n",
       "Shift+L  \xc5\x82"},
      {"UTF-16 by its byte-order mark",
       "in.txt",
       std::string("\xff\xfe"
                   "d\0o\0g\0\t\0H\0u\0n\0d\0\n\0",
                   20),
       {},
       "dog - hund\n",
       "",
       ""},
      {"clues of several words joined",
       "in.txt",
       "ice cream\tEis\nT-shirt\tT-Shirt\n",
       {"--multi-word", "join"},
       "icecream - eis\nTshirt - tshirt\n",
       "",
       ""},
      {"clues of several words left out",
       "in.txt",
       "ice cream\tEis\ndog\tHund\n",
       {"--multi-word", "skip"},
       "dog - hund\n",
       "",
       "in.txt:1: left out: the clue"},
      {"--first", "in.txt", "a\tx\nb\ty\nc\tz\n", {"--first", "2"}, "a - x\nb - y\n", "", ""},
      {"a bad line left out",
       "in.txt",
       "dog\tHund\nice cream\tEis\n",
       {"--skip-bad"},
       "dog - hund\n",
       "",
       "in.txt:2: the clue \"ice cream\""},
      {"the same answer twice",
       "in.txt",
       "dog\tHund\npuppy\tHund\n",
       {},
       "dog - hund\npuppy - hund\n",
       "",
       "in.txt:2: warning: the answer 'hund' is on line 1 too"},
  });
}

TEST(WordToolReading, StandardInputIsReadForTheNameDash) {
  ScratchDirectory folder;
  const ToolRun run = Tool({"import", "-", "out.dic"}, "cheese\tKäse\n");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Read("out.dic"), "cheese - kAse\n");
  EXPECT_NE(run.out.find("Shift+A  ä"), std::string::npos) << run.out;
}

// What is refused writes nothing; the limit of the pool is said once.
TEST(WordToolReading, InputsThatGiveNoDictionaryWriteNothing) {
  std::string many;
  for (int n = 0; n < 1003; ++n) many += "w" + std::to_string(n) + "\tx\n";
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> options;
    int code;
    std::string said;
  } cases[] = {
      {"empty", "", {}, 1, "no pair to write"},
      {"blank lines only", "\n \r\n", {}, 1, "no pair to write"},
      {"every pair left out", "ice cream\tEis\n", {"--multi-word", "skip"}, 1, "no pair to write"},
      {"not UTF-8",
       "dog\tHund\ncheese\tK\xe4se\n",
       {},
       2,
       "in.txt:2: not UTF-8 text; name its encoding, such as --encoding windows-1252"},
      {"an encoding Qt does not know", "dog\tHund\n", {"--encoding", "klingon"}, 2, "klingon"},
      {"more pairs than the pool holds",
       many,
       {},
       1,
       "1003 pairs, but the game keeps at most 1000; --first 1000 keeps the first 1000"},
      {"a preview", "cheese\tKäse\n", {"--dry-run"}, 0, "letter: A = ä"},
      {"--skip-bad with nothing good", "ice cream\tEis\n", {"--skip-bad"}, 1, "nothing written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    folder.Write("in.txt", c.input);
    const ToolRun run = Import(c.options);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
    EXPECT_EQ(Names("."), std::vector<std::string>{"in.txt"});
    if (c.input == many) {
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      ASSERT_EQ(Tool({"import", "--first", "1000", "in.txt", "out.dic"}).code, 0);
      const std::string written = Read("out.dic");
      EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1000);
    }
  }
}

TEST(WordToolReading, LettersPrintsTheKeysOfAFolder) {
  ScratchDirectory folder;
  std::filesystem::create_directory("pl");
  folder.Write("pl/charset.nor", "238\nL 163\nA 165\n");
  const ToolRun run = Tool({"letters", "pl"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Shift+A  \xc4\x85\nShift+L  \xc5\x82\n");
  const ToolRun none = Tool({"letters"});
  EXPECT_EQ(none.code, 0);
  EXPECT_NE(none.out.find("no national letters"), std::string::npos);
  EXPECT_EQ(Tool({"letters", "missing"}).code, 2);
}

}  // namespace
