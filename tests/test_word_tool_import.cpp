// verbamesh-words import and export: round trips in the Western and Central European code pages,
// the input formats, and everything import refuses.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/WordToolRun.h"
#include "wordtool/ImportSource.h"

namespace {

class WordToolImport : public ::testing::Test {
 protected:
  ScratchState dir;
};

struct RoundTripCase {
  const char* name;
  std::string exported;  // UTF-8 clue<TAB>answer lines, as export writes them
  std::string dictionary;
  std::string charset;
};

TEST_F(WordToolImport, ImportOfAnExportGivesTheSameBytes) {
  const std::vector<RoundTripCase> cases = {
      {"German in the Western code page",
       "cheese\tkäse\nstreet\tstraße\nbridge\tbrücke\nbird\tvogel\noil\töl\n",
       "cheese - kAse\nstreet - straSe\nbridge - brUcke\nbird - vogel\noil - Ol\n",
       "0\nA 196\nS 223\nU 220\nO 214\n"},
      {"Polish in the Central European code page",
       "apple\tjabłko\nhand\tręka\nbread\tchleb\nwater\twoda\nhedgehog\tjeż\nsun\tsłońce\n",
       "apple - jabLko\nhand - rEka\nbread - chleb\nwater - woda\nhedgehog - jeZ\nsun - sLoNce\n",
       "238\nL 163\nE 202\nZ 175\nN 209\n"},
      {"Czech in the Central European code page", "house\tdům\nfive\tpět\nlittle\tmálo\n",
       "house - dUm\nfive - pEt\nlittle - mAlo\n", "238\nU 217\nE 204\nA 193\n"},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    folder.Write("words.txt", c.exported);
    std::filesystem::create_directories("first");
    const ToolRun imported = Tool({"import", "words.txt", "first/list.dic"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(Read("first/list.dic"), c.dictionary);
    EXPECT_EQ(Read("first/charset.nor"), c.charset);

    const ToolRun exported = Tool({"export", "first/list.dic"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(exported.out, c.exported);

    // Into a folder with the same charset.nor, and into an empty one.
    folder.Write("export.txt", exported.out);
    std::filesystem::create_directories("same");
    std::filesystem::copy_file("first/charset.nor", "same/charset.nor");
    std::filesystem::create_directories("empty");
    for (const char* again : {"same", "empty"}) {
      SCOPED_TRACE(again);
      const std::string target = std::string(again) + "/list.dic";
      ASSERT_EQ(Tool({"import", "export.txt", target}).code, 0);
      EXPECT_EQ(Read(target), c.dictionary);
      EXPECT_EQ(Read(std::string(again) + "/charset.nor"), c.charset);
      // Both folders hold no list yet: the English clues get the Western page.
      EXPECT_EQ(Read(std::string(again) + "/clues.nor"), "0\n");
      EXPECT_EQ(Names(again), (std::vector<std::string>{"charset.nor", "clues.nor", "list.dic"}));
    }
  }
}

// A new folder's clues.nor names a code page that holds its clues; a folder that names one keeps
// it, and one with lists but no clues.nor stays in the system's code page (here the Western one).
TEST_F(WordToolImport, CluesAreWrittenInTheFoldersClueCodePage) {
  struct Case {
    const char* name;
    std::string existing;  // files in the folder before the import, name then bytes
    std::string existingBytes;
    std::string input;
    std::string dictionary;  // empty when refused
    std::string cluesNor;    // after the import; empty for none
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"Polish clues in a new folder", "", "", "krzesło\tchair\nżółw\ttortoise\n",
       "krzes\xb3o - chair\n\xbf\xf3\xb3w - tortoise\n", "238\n", ""},
      {"French clues in a new folder", "", "", "père\tfather\n", "p\xe8re - father\n", "0\n", ""},
      {"Greek clues in a new folder", "", "", "θάλασσα\tsea\n",
       "\xe8\xdc\xeb\xe1\xf3\xf3\xe1 - sea\n", "161\n", ""},
      {"clues of no single page", "", "", "krzesło\tchair\nθάλασσα\tsea\n", "", "",
       "in.txt:2: the clue \"θάλασσα\" is not in the code page chosen for the clues, "
       "windows-1250"},
      {"a folder that names its page", "clues.nor", "238\n", "krzesło\tchair\n",
       "krzes\xb3o - chair\n", "238\n", ""},
      {"a letter the named page lacks", "clues.nor", "238\n", "père\tfather\n", "", "238\n",
       "in.txt:1: the clue \"père\" is not in the code page of clues.nor, windows-1250"},
      {"a folder of lists without clues.nor", "old.dic", "dog - hund\n", "krzesło\tchair\n", "", "",
       "in.txt:1: the clue \"krzesło\" is not in the code page of the system, windows-1252"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    folder.Write("in.txt", c.input);
    std::filesystem::create_directories("lists");
    if (!c.existing.empty()) folder.Write("lists/" + c.existing, c.existingBytes);
    const ToolRun run = Tool({"import", "in.txt", "lists/out.dic"});
    EXPECT_EQ(run.code, c.dictionary.empty() ? 1 : 0) << run.err;
    EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
    EXPECT_EQ(Read("lists/out.dic"), c.dictionary);
    EXPECT_EQ(std::filesystem::exists("lists/clues.nor"), !c.cluesNor.empty());
    EXPECT_EQ(Read("lists/clues.nor"), c.cluesNor);
    if (c.dictionary.empty()) continue;
    const ToolRun exported = Tool({"export", "lists/out.dic"});
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(exported.out, c.input);
  }
}

TEST_F(WordToolImport, EveryInputFormatGivesTheSameDictionary) {
  const std::string kvtml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<kvtml version=\"2.0\">\n"
      " <information><title>Test</title></information>\n"
      " <identifiers>\n"
      "  <identifier id=\"0\"><name>English</name><locale>en</locale></identifier>\n"
      "  <identifier id=\"1\"><name>German</name><locale>de</locale></identifier>\n"
      " </identifiers>\n"
      " <entries>\n"
      "  <entry id=\"0\">\n"
      "   <translation id=\"0\"><text>cheese</text></translation>\n"
      "   <translation id=\"1\"><text>Käse</text></translation>\n"
      "  </entry>\n"
      "  <entry id=\"1\">\n"
      "   <translation id=\"0\"><text>street</text></translation>\n"
      "   <translation id=\"1\"><text>Straße</text><comment>die</comment></translation>\n"
      "  </entry>\n"
      " </entries>\n"
      " <lessons>\n"
      "  <container><name>Town</name><entry id=\"0\"/><entry id=\"1\"/></container>\n"
      " </lessons>\n"
      "</kvtml>\n";
  const std::string expected = "cheese - kAse\nstreet - straSe\n";
  struct FormatCase {
    const char* name;
    std::string file;
    std::string text;
    std::vector<std::string> options;
  };
  const std::vector<FormatCase> cases = {
      {"tab", "in.txt", "cheese\tKäse\r\n\r\nstreet\tStraße\r\n", {}},
      {"CSV with quotes", "in.csv", "\"cheese\",\"Käse\"\nstreet,Straße\n", {}},
      {"clue - answer", "in.txt", "cheese - Käse\nstreet - Straße\n", {}},
      {"named format", "in.txt", "cheese - Käse\nstreet - Straße\n", {"--format", "dash"}},
      {"KVTML, default languages", "in.kvtml", kvtml, {}},
      {"KVTML by locale", "in.xml", kvtml, {"--clues", "en", "--answers", "de"}},
      {"KVTML by id", "in.kvtml", kvtml, {"--format", "kvtml", "--clues", "0", "--answers", "1"}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    folder.Write(c.file, c.text);
    std::vector<std::string> arguments = {"import"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {c.file, "out.dic"});
    const ToolRun run = Tool(arguments);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Read("out.dic"), expected);
  }
  // The languages the other way round: the clues keep their case, the answers are lower-cased.
  ScratchDirectory folder;
  folder.Write("in.kvtml", kvtml);
  ASSERT_EQ(Tool({"import", "--clues", "de", "--answers", "EN", "in.kvtml", "out.dic"}).code, 2);
  ASSERT_EQ(Tool({"import", "--clues", "1", "--answers", "en", "in.kvtml", "out.dic"}).code, 0);
  const std::string reversed = Read("out.dic");
  EXPECT_TRUE(reversed.starts_with("K")) << reversed;
  EXPECT_NE(reversed.find(" - cheese\nStra"), std::string::npos) << reversed;
  EXPECT_TRUE(reversed.ends_with(" - street\n")) << reversed;
}

struct RefusalCase {
  const char* name;
  std::string input;
  std::vector<std::string> options;
  std::string charset;  // the folder's charset.nor before the import; empty: none
  int code;
  std::string message;  // a part of what is said on standard error
};

TEST_F(WordToolImport, WhatCannotBeCarriedOverIsRefusedWithItsLine) {
  std::string greek;
  const char* const letters[] = {"α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι",
                                 "κ", "λ", "μ", "ν", "ξ", "ο", "π", "ρ", "σ",
                                 "τ", "υ", "φ", "χ", "ψ", "ω", "ά", "έ", "ή"};
  for (int k = 0; k < 27; ++k) greek += "w" + std::to_string(k) + "\t" + letters[k] + "a\n";
  const std::vector<RefusalCase> cases = {
      {"clue with a space", "ok\tgut\nice cream\teis\n", {}, "", 1, "in.txt:2: the clue"},
      {"clue with a hyphen", "x-ray\troentgen\n", {}, "", 1, "in.txt:1: the clue \"x-ray\" holds"},
      {"answer of several words",
       "post office\tpost\nstation\tder bahnhof\n",
       {"--format", "tab"},
       "",
       1,
       "in.txt:2: the answer \"der bahnhof\" has several words"},
      {"answer with a hyphen", "ok\tgut\nxray\trönt-gen\n", {}, "", 1, "in.txt:2:"},
      {"no letter", "rock\trock'n\n", {}, "", 1, "in.txt:1: the answer \"rock'n\" holds \"'\""},
      {"letters of no common code page",
       "apple\tjabłko\nyear\taño\n",
       {},
       "",
       1,
       "in no single-byte code page"},
      {"more than 26 national letters", greek, {}, "", 1, "in.txt:27: the answer \"ήa\""},
      {"not in the folder's code page",
       "year\taño\n",
       {},
       "238\nA 163\n",
       1,
       "in.txt:1: the answer \"año\": 'ñ' is not in the code page of the folder's charset.nor"},
      {"a letter charset.nor maps differently",
       "cheese\tkäse\n",
       {"--letter", "O=ä"},
       "0\nO 214\n",
       1,
       "charset.nor maps O to 214 already"},
      {"a line of 79 bytes",
       "c\t" + std::string(75, 'a') + "\n",
       {},
       "",
       1,
       "in.txt:1: the line would be 79 bytes"},
      {"no separator", "cheese\n", {}, "", 1, "in.txt:1: no tab, comma"},
      {"no clue", "\tkase\n", {}, "", 1, "in.txt:1: no clue"},
      {"no answer", "cheese\t \n", {}, "", 1, "in.txt:1: no answer"},
      {"a control character in a clue",
       "\"che\x07se\",kase\n",
       {},
       "",
       1,
       "in.txt:1: the clue \"che\x07se\" holds a control character"},
      {"a KVTML document of unfinished entries only",
       "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
       "</identifiers><entries>\n<entry id=\"0\"><translation id=\"0\"><text>cheese</text>"
       "</translation></entry></entries></kvtml>",
       {"--format", "kvtml"},
       "",
       1,
       "in.txt: no pair to write"},
      {"more than 1000 pairs",
       [] {
         std::string text;
         for (int n = 0; n < 1002; ++n) text += "w" + std::to_string(n) + "\tx\n";
         return text;
       }(),
       {},
       "",
       1,
       "in.txt: 1002 pairs, but the game keeps at most 1000; --first 1000"},
      {"not UTF-8", "cheese\tk\xe4se\n", {}, "", 2, "not UTF-8"},
      {"unknown KVTML language",
       "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\">"
       "<locale>en</locale></identifier></identifiers><entries/></kvtml>",
       {"--answers", "fr"},
       "",
       2,
       "no language fr; its languages: 0 (en)"},
      {"output not .dic", "cheese\tkase\n", {}, "", 2, "OUTPUT must end in .dic"},
      {"output in no folder", "cheese\tkase\n", {}, "", 2, "is no folder"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    folder.Write("in.txt", c.input);
    if (!c.charset.empty()) folder.Write("charset.nor", c.charset);
    std::vector<std::string> arguments = {"import"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const std::string name = c.name;
    arguments.insert(arguments.end(), {"in.txt", name == "output not .dic"       ? "out.txt"
                                                 : name == "output in no folder" ? "none/out.dic"
                                                                                 : "out.dic"});
    const ToolRun run = Tool(arguments);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Nothing written, charset.nor as it was.
    EXPECT_FALSE(std::filesystem::exists("out.dic"));
    EXPECT_EQ(std::filesystem::exists("charset.nor"), !c.charset.empty());
    if (!c.charset.empty()) {
      EXPECT_EQ(Read("charset.nor"), c.charset);
    }
  }
}

TEST_F(WordToolImport, SeveralWordsAreJoinedOrLeftOutWhenAsked) {
  dir.Write("in.txt", "station\tder Bahnhof\nbread\tBrot\nx\tx-Strahl\n");
  ASSERT_EQ(Tool({"import", "--multi-word", "join", "in.txt", "joined.dic"}).code, 0);
  EXPECT_EQ(Read("joined.dic"), "station - derbahnhof\nbread - brot\nx - xstrahl\n");
  const ToolRun skipped = Tool({"import", "--multi-word", "skip", "in.txt", "skipped.dic"});
  ASSERT_EQ(skipped.code, 0);
  EXPECT_EQ(Read("skipped.dic"), "bread - brot\n");
  EXPECT_NE(skipped.err.find("in.txt:1: left out"), std::string::npos) << skipped.err;
  EXPECT_NE(skipped.err.find("in.txt:3: left out"), std::string::npos) << skipped.err;
}

TEST_F(WordToolImport, AnExistingCharsetIsExtendedAndKeptAsItWas) {
  // A and its later line stay as written; ö gets O, ß is already S.
  const std::string before = "0\r\nA 196\r\nS 223";
  dir.Write("charset.nor", before);
  dir.Write("in.txt", "cheese\tkäse\noil\töl\nstreet\tstraße\n");
  ASSERT_EQ(Tool({"import", "in.txt", "out.dic"}).code, 0);
  EXPECT_EQ(Read("out.dic"), "cheese - kAse\noil - Ol\nstreet - straSe\n");
  EXPECT_EQ(Read("charset.nor"), before + "\nO 214\n");
  // A list without national letters leaves it alone.
  dir.Write("plain.txt", "dog\tHund\n");
  ASSERT_EQ(Tool({"import", "plain.txt", "plain.dic"}).code, 0);
  EXPECT_EQ(Read("charset.nor"), before + "\nO 214\n");
}

TEST_F(WordToolImport, AnExistingFileIsReplacedOnlyWhenToldAndNeverThroughALink) {
  dir.Write("in.txt", "dog\tHund\n");
  dir.Write("out.dic", "old - alt\n");
  const ToolRun refused = Tool({"import", "in.txt", "out.dic"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("exists; --force replaces it"), std::string::npos);
  EXPECT_EQ(Read("out.dic"), "old - alt\n");

  ASSERT_EQ(Tool({"import", "--force", "in.txt", "out.dic"}).code, 0);
  EXPECT_EQ(Read("out.dic"), "dog - hund\n");

  // A link in the output's place is replaced by the file; what it pointed to stays as it was.
  dir.Write("elsewhere.dic", "keep - this\n");
  std::filesystem::create_symlink("elsewhere.dic", "linked.dic");
  EXPECT_EQ(Tool({"import", "in.txt", "linked.dic"}).code, 1);
  ASSERT_EQ(Tool({"import", "--force", "in.txt", "linked.dic"}).code, 0);
  EXPECT_FALSE(std::filesystem::is_symlink("linked.dic"));
  EXPECT_EQ(Read("linked.dic"), "dog - hund\n");
  EXPECT_EQ(Read("elsewhere.dic"), "keep - this\n");
  EXPECT_EQ(Names("."),
            (std::vector<std::string>{"elsewhere.dic", "in.txt", "linked.dic", "out.dic"}));
}

TEST_F(WordToolImport, ExportSaysWhatCharsetNorDoesNotDefine) {
  dir.Write("list.dic", "cheese - kAse\nstreet - straSe\n");
  dir.Write("charset.nor", "0\nA 196\n");
  const ToolRun run = Tool({"export", "list.dic"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out,
            "cheese\tkäse\nstreet\tstra\xef\xbf\xbd"
            "e\n");
  EXPECT_NE(run.err.find("list.dic:2: S is not defined"), std::string::npos) << run.err;
  EXPECT_EQ(Tool({"export", "missing.dic"}).code, 2);
  EXPECT_EQ(Tool({"export"}).code, 2);
}

// A dictionary that could not be written still left charset.nor created or extended.
TEST_F(WordToolImport, ADictionaryThatCannotBeWrittenLeavesCharsetNorAsItWas) {
  for (const std::string before : {"", "0\nO 214\n", "0\nS 223\n"}) {
    SCOPED_TRACE(before);
    ScratchDirectory folder;
    if (!before.empty()) folder.Write("charset.nor", before);
    folder.Write("in.txt", "oil\töl\nstreet\tstraße\n");
    std::filesystem::create_directory("x.dic");  // the output's name is taken by a folder
    const ToolRun run = Tool({"import", "--force", "in.txt", "x.dic"});
    EXPECT_EQ(run.code, 2) << run.err;
    EXPECT_EQ(std::filesystem::exists("charset.nor"), !before.empty());
    if (!before.empty()) {
      EXPECT_EQ(Read("charset.nor"), before);
    }
    const std::vector<std::string> left = {"charset.nor", "in.txt", "x.dic"};
    EXPECT_EQ(Names("."),
              before.empty() ? std::vector<std::string>(left.begin() + 1, left.end()) : left);
  }
}

// A folder the user may not enter made export abort with an uncaught exception (exit 134).
TEST_F(WordToolImport, AFolderThatCannotBeEnteredIsAMessage) {
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
  std::filesystem::create_directory("closed");
  dir.Write("closed/list.dic", "dog - hund\n");
  dir.Write("in.txt", "dog\tHund\n");
  std::filesystem::permissions("closed", std::filesystem::perms::none);
  const std::vector<std::vector<std::string>> commands = {
      {"export", "closed/list.dic"},
      {"check", "closed"},
      {"import", "in.txt", "closed/out.dic"},
  };
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command.front());
    // In a child process of its own, as a user the folder's mode keeps out even when the tests
    // run as root.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(99);
      const ToolRun run = Tool(command);
      (void)!::write(pipe[1], run.err.data(), run.err.size());
      ::_exit(run.code);
    }
    ::close(pipe[1]);
    std::string err;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) err.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2) << err;
    EXPECT_NE(err.find("closed"), std::string::npos) << err;
  }
  std::filesystem::permissions("closed", std::filesystem::perms::owner_all);
}

// The conventions of coreutils: --opt=value, -- before a name that looks like an option, -h,
// --version everywhere, and exit code 2 for every usage error.
TEST_F(WordToolImport, TheCommandLineFollowsTheUsualConventions) {
  dir.Write("in.txt", "station\tder Bahnhof\n");
  dir.Write("-in.txt", "dog\tHund\n");
  struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    int code;
    std::string out;  // a part of standard output
  };
  const std::vector<LineCase> cases = {
      {"--opt=value", {"import", "--multi-word=join", "in.txt", "a.dic"}, 0, "wrote 1 pair"},
      {"--opt value", {"import", "--multi-word", "join", "in.txt", "b.dic"}, 0, "wrote 1 pair"},
      {"-- ends the options", {"import", "--", "-in.txt", "c.dic"}, 0, "wrote 1 pair"},
      {"program version", {"--version"}, 0, "verbamesh-words (Verbamesh) "},
      {"subcommand version", {"export", "--version"}, 0, "verbamesh-words (Verbamesh) "},
      {"-h", {"-h"}, 0, "Usage: verbamesh-words COMMAND"},
      {"subcommand -h", {"check", "-h"}, 0, "Usage: verbamesh-words check"},
      {"unknown option", {"import", "--fast", "in.txt", "d.dic"}, 2, ""},
      {"option without its value", {"import", "in.txt", "d.dic", "--multi-word"}, 2, ""},
      {"a value it does not take", {"import", "--multi-word=all", "in.txt", "d.dic"}, 2, ""},
      {"one name too many", {"export", "a.dic", "b.dic"}, 2, ""},
      {"an option of another subcommand", {"export", "--json", "a.dic"}, 2, ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = Tool(c.arguments);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    if (c.code == 2) {
      EXPECT_NE(run.err.find("Usage: verbamesh-words"), std::string::npos) << run.err;
    }
  }
  EXPECT_EQ(Read("c.dic"), "dog - hund\n");
}

// --format takes the name of every format in the table, and no other; its help, its refusal and
// the manual list the table.
TEST_F(WordToolImport, FormatNamesComeFromTheirTable) {
  for (const SourceFormatName& entry : SourceFormatNames) {
    SourceFormat format = entry.Format == SourceFormat::Tab ? SourceFormat::Csv : SourceFormat::Tab;
    EXPECT_TRUE(FormatNamed(entry.Name, format)) << entry.Name;
    EXPECT_EQ(format, entry.Format) << entry.Name;
  }
  SourceFormat format = SourceFormat::Automatic;
  for (const char* name : {"", "TAB", "xml", "dash "}) EXPECT_FALSE(FormatNamed(name, format));

  const std::string listed = FormatNamesJoined("|", "|");
  EXPECT_NE(Tool({"import", "-h"}).out.find("  --format " + listed + " "), std::string::npos);
  std::ifstream in(VERBAMESH_WORDS_MAN_PAGE);
  ASSERT_TRUE(in) << VERBAMESH_WORDS_MAN_PAGE;
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(page.find(".BR \\-\\-format \" " + listed + "\"\n"), std::string::npos) << listed;

  dir.Write("in.txt", "station - der Bahnhof\n");
  const ToolRun refused = Tool({"import", "--format", "xml", "in.txt", "out.dic"});
  EXPECT_EQ(refused.code, 2);
  const std::size_t takes = refused.err.find("--format takes ");
  ASSERT_NE(takes, std::string::npos) << refused.err;
  const std::string named = refused.err.substr(takes, refused.err.find('\n', takes) - takes);
  for (const SourceFormatName& entry : SourceFormatNames)
    EXPECT_NE(named.find(entry.Name), std::string::npos) << named;
}

// A file name that is not UTF-8 still gives a JSON document that reads.
TEST_F(WordToolImport, CheckJsonStaysValidForAnyFileName) {
  dir.Write("nouns.dic", "cat\n");
  dir.Write("k\xe4se.dic", "cheese\n");
  const ToolRun run = Tool({"check", "--json"});
  EXPECT_EQ(run.code, 1);
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
  std::set<QString> files;
  for (const QJsonValue finding : document.object()["findings"].toArray())
    files.insert(finding["file"].toString());
  EXPECT_TRUE(files.count("k\\xe4se.dic")) << run.out;
}

TEST_F(WordToolImport, EverySubcommandHasHelp) {
  for (const char* command : {"check", "import", "export", "letters"}) {
    SCOPED_TRACE(command);
    const ToolRun run = Tool({command, "--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.starts_with(std::string("Usage: verbamesh-words ") + command)) << run.out;
  }
  const ToolRun overview = Tool({"--help"});
  EXPECT_EQ(overview.code, 0);
  for (const char* command : {"check", "import", "export", "letters"})
    EXPECT_NE(overview.out.find(std::string("  ") + command), std::string::npos);
}

}  // namespace
