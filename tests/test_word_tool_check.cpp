// verbamesh-words check: one small fixture per finding, the folder as a whole, the exit codes and
// the JSON form.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "grid/Grid.h"
#include "support/TestSupport.h"
#include "support/WordToolRun.h"
#include "wordtool/Check.h"
#include "wordtool/Export.h"
#include "wordtool/Import.h"
#include "wordtool/KeyTable.h"
#include "wordtool/WordTool.h"

namespace {

using namespace std::string_literals;

// count pairs "w<n> - <answer>" that build quickly: distinct answers of five common letters.
std::string GoodPairs(int count, int first = 0) {
  // The answer is n written in base 8 with these letters as digits, lowest digit first. For n = 10
  // the digits are 2, 1, 0, 0, 0, which gives "ateee". Answers stay distinct up to 8^5 = 32768
  // pairs.
  const std::string letters = "etanirso";
  std::string text;
  // Both the clue and the answer depend on n alone, so calls whose ranges do not overlap, such as
  // (120) and (120, 120), share no word and cause no duplicate finding.
  for (int n = first; n < first + count; ++n) {
    std::string answer;
    for (int k = 0, rest = n; k < 5; ++k, rest /= 8) answer += letters[rest % 8];
    text += "w" + std::to_string(n) + " - " + answer + "\n";
  }
  return text;
}

// 45 answers of nine letters: no 10 x 10 grid holds ten of them, larger grids hardly.
std::string LongAnswers() {
  // The first two letters encode n, so no answer repeats: n = 27 gives "bbqqqqqxz". Nine letters
  // still fit a side of ten, which keeps the never-fits finding out of the result.
  std::string text;
  for (int n = 0; n < 45; ++n)
    text += "w" + std::to_string(n) + " - " + std::string(1, char('a' + n % 26)) +
            std::string(1, char('a' + n / 26)) + "qqqqqxz\n";
  return text;
}

// Two good lines, the fixture's lines from line 3 on, and 118 good lines after them; or, for
// what ends the reading, 120 good lines first.
std::string WithGoodLines(const std::string& bad, bool atEnd) {
  return atEnd ? GoodPairs(120) + bad : GoodPairs(2) + bad + GoodPairs(118, 2);
}

using KindAndLine = std::pair<FindingKind, int>;

// The fixtures of the tables are category lists; a folder without the start-up list has a test
// of its own.
std::set<KindAndLine> KindsAndLines(const CheckResult& result) {
  // A set drops the order of the findings and merges repeats of one kind on one line, so the
  // tables compare only what was found and where.
  std::set<KindAndLine> found;
  for (const Finding& f : result.Found)
    if (f.Kind != FindingKind::NoStartupList) {
      found.insert({f.Kind, f.Line});
    }
  return found;
}

// Used as the failure message of the comparisons, so a mismatch shows each finding with its text
// and not only its kind and line.
std::string Describe(const CheckResult& result) {
  std::string text;
  for (const Finding& f : result.Found)
    text += f.File + ":" + std::to_string(f.Line) + " " + NameOf(f.Kind) + ": " + f.Message + "\n";
  return text;
}

class WordToolCheck : public ::testing::Test {
 protected:
  // What is written through this member is found by the checks of ".", and relative paths in the
  // tests name entries of the same folder.
  ScratchState dir;
};

// One row of the line table. The two optional files come last with empty defaults, and an empty
// string means that the file is not written.
struct LineCase {
  const char* name;
  std::string lines;  // from line 3, or after 120 good lines when atEnd
  bool atEnd;
  std::set<KindAndLine> expected;
  std::string charset = "";   // charset.nor, when there is one
  std::string cluesNor = "";  // clues.nor, when there is one
};

TEST_F(WordToolCheck, EachFaultOfALineIsFoundAtItsLine) {
  // "cat - gatto" has 11 bytes, so 68 spaces bring the line to exactly 79, the length at which the
  // rest, even a lone line feed, is read as a line of its own.
  const std::string spaces68(68, ' ');
  // The s suffix on some literals keeps the text after a zero byte, where a plain literal would
  // end the string. The UTF-8 clue is split into two literals because the "e" after \x9f would
  // otherwise be read as another hex digit.
  const std::vector<LineCase> cases = {
      {"79 bytes: the rest is a pair of its own",
       "cat - gatto" + spaces68 + "dog - cane\n",
       false,
       {{FindingKind::LongLine, 3}}},
      {"exactly 79 bytes: the line feed is an empty pair",
       "cat - gatto" + spaces68 + "\n",
       false,
       {{FindingKind::LongLine, 3}}},
      {"a trailing tab joins the answer", "cat - gatto\t\n", false, {{FindingKind::Tab, 3}}},
      {"carriage return inside a word",
       "cat - gat\rto\r\n",
       false,
       {{FindingKind::CarriageReturn, 3}}},
      {"zero byte inside a line", "cat - gatto\0nero\n"s, false, {{FindingKind::ZeroByte, 3}}},
      {"zero byte starting a line ends the reading",
       "\0cat - gatto\ndog - cane\n"s,
       true,
       {{FindingKind::ZeroByte, 121}}},
      {"byte 26 with lines after it",
       "cat - ga\x1atto\ndog - cane\n",
       true,
       {{FindingKind::EndOfFileByte, 121}}},
      {"other control byte", "cat - gat\x07to\n", false, {{FindingKind::ControlByte, 3}}},
      {"blank line", "\n", false, {{FindingKind::BlankLine, 3}}},
      {"one word", "cat\n", false, {{FindingKind::MissingAnswer, 3}}},
      {"three words", "cat - gatto nero\n", false, {{FindingKind::ExtraWords, 3}}},
      {"uppercase letter without charset.nor",
       "cheese - kAse\n",
       false,
       {{FindingKind::UndefinedLetter, 3}}},
      {"uppercase letter charset.nor does not define",
       "street - straSe\n",
       false,
       {{FindingKind::UndefinedLetter, 3}},
       "0\nA 196\n"},
      {"byte above 127 in an answer", "cheese - k\xe4se\n", false, {{FindingKind::HighByte, 3}}},
      {"UTF-8 in a clue",
       "stra\xc3\x9f"
       "e - street\n",
       false,
       {{FindingKind::Utf8Text, 3}}},
      {"ten letters never fit 10 x 10",
       "station - bahnsteigx\n",
       false,
       {{FindingKind::NeverFits, 3}}},
      {"the same answer twice in a file",
       "cat - gatto\nkitten - gatto\n",
       false,
       {{FindingKind::Duplicate, 3}}},
      {"the same clue twice in a file",
       "cat - gatto\ncat - katze\n",
       false,
       {{FindingKind::Duplicate, 3}}},
      // Clues decode in the page of clues.nor, else the system's (Western European here).
      {"a clue byte no page has", "ca\x81t - gatto\n", false, {{FindingKind::HighByte, 3}}},
      {"a Western letter in a clue", "ca\x83t - gatto\n", false, {}},
      {"a Western letter where clues.nor names Central European",
       "ca\x83t - gatto\n",
       false,
       {{FindingKind::HighByte, 3}},
       "",
       "238\n"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState();
    // The rows share one folder, so a charset.nor or clues.nor from an earlier row would change
    // which letters the next one accepts. Removing a file that does not exist is no error.
    std::filesystem::remove("charset.nor");
    std::filesystem::remove("clues.nor");
    if (!c.charset.empty()) dir.Write("charset.nor", c.charset);
    if (!c.cluesNor.empty()) dir.Write("clues.nor", c.cluesNor);
    dir.Write("nouns.dic", WithGoodLines(c.lines, c.atEnd));
    const CheckResult result = CheckFolder(".");
    EXPECT_EQ(KindsAndLines(result), c.expected) << Describe(result);
    // The loop skips no kind: the list is named nouns.dic, so the finding for a missing start-up
    // list, which names ".", must not turn up here.
    for (const Finding& f : result.Found) EXPECT_EQ(f.File, "nouns.dic");
  }
}

// The control for the tables: if the filler lines had findings of their own, the exact sets
// expected there would not hold.
TEST_F(WordToolCheck, TheGoodLinesAloneHaveNoFinding) {
  dir.Write("nouns.dic", GoodPairs(120));
  dir.Write("more.dic", GoodPairs(120, 120));
  dir.Write("charset.nor", "0\nA 196\n");
  const CheckResult result = CheckFolder(".");
  EXPECT_TRUE(result.Found.empty()) << Describe(result);
  ASSERT_EQ(result.Builds.size(), 3u);  // each file and both together
  for (const BuildReport& report : result.Builds)
    for (const SizeTrial& size : report.Trials.Sizes) {
      EXPECT_EQ(size.Verdict, TrialVerdict::Quick) << report.Subject << " at " << size.Size;
      // Every seed must have been run, so the quick verdict does not rest on a trial that was cut
      // short.
      EXPECT_EQ(size.Run, TrialSeeds);
      EXPECT_LE(*size.MedianAttempts, *size.Percentile90Attempts);
    }
}

struct FolderCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  std::set<KindAndLine> expected;
  std::string file;  // where the findings are
};

TEST_F(WordToolCheck, EachFaultOfAFileOrTheFolderIsFound) {
  const std::vector<FolderCase> cases = {
      {"the same answer in two files",
       {{"a.dic", GoodPairs(100) + "cat - gatto\n"},
        {"b.dic", "kitten - gatto\n" + GoodPairs(100, 100)}},
       {{FindingKind::Duplicate, 101}},
       "a.dic"},
      {"more than 1000 pairs in one file",
       {{"big.dic", GoodPairs(1001)}},
       {{FindingKind::TooManyPairs, 1001}},
       "big.dic"},
      {"more than 1000 pairs in the folder",
       {{"a.dic", GoodPairs(600)}, {"b.dic", GoodPairs(600, 600)}},
       {{FindingKind::TooManyPairs, 0}},
       "."},
      {"upper-case extension",
       {{"list.DIC", GoodPairs(100)}},
       {{FindingKind::NotListed, 0}},
       "list.DIC"},
      {"hidden file", {{".list.dic", GoodPairs(100)}}, {{FindingKind::NotListed, 0}}, ".list.dic"},
      {"too few pairs for 15 x 15 and 20 x 20",
       {{"few.dic", GoodPairs(21)}},
       {{FindingKind::TooFewPairs, 0}},
       "few.dic"},
      {"answers too long to cross",
       {{"long.dic", LongAnswers()}},
       {{FindingKind::SlowBuild, 0}},
       "long.dic"},
      // The game takes a charset.nor that is no file as no charset.nor: no national letter.
      {"charset.nor that is a folder",
       {{"list.dic", GoodPairs(99) + "cheese - kAse\n"}, {"charset.nor/", ""}},
       {{FindingKind::UndefinedLetter, 100}},
       "list.dic"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState();
    // A fresh folder for each row keeps the lists of one case from adding duplicates or pairs to
    // the next.
    ScratchDirectory folder;
    for (const auto& [name, bytes] : c.files) {
      // The slash is cut off before the directory is made, so "charset.nor/" becomes a directory
      // with the name the check looks for.
      if (name.ends_with('/'))
        std::filesystem::create_directory(name.substr(0, name.size() - 1));
      else
        folder.Write(name, bytes);
    }
    const CheckResult result = CheckFolder(".");
    EXPECT_EQ(KindsAndLines(result), c.expected) << Describe(result);
    // None of the rows has a nouns.dic, so the finding about it is expected in each and is left
    // out of the comparison of file names.
    for (const Finding& f : result.Found)
      if (f.Kind != FindingKind::NoStartupList) {
        EXPECT_EQ(f.File, c.file);
      }
  }
}

TEST_F(WordToolCheck, TheBuildsOfACheckStopAtItsBudget) {
  // Each slow list costs two cancelled builds a size; the good one after them finds the budget
  // spent, and so do the lists together.
  for (const char* name : {"a.dic", "b.dic", "c.dic"}) dir.Write(name, LongAnswers());
  // The name puts this list after the three slow ones, so its builds come up when the budget is
  // already spent.
  dir.Write("d.dic", GoodPairs(100));
  const CheckResult result = CheckFolder(".");
  long long attempts = 0;
  int builds = 0;
  for (const BuildReport& report : result.Builds) {
    attempts += report.Trials.Attempts;
    // Each size is allowed one build more than it reports as run, which widens the bound below by
    // one attempt per build.
    for (const SizeTrial& size : report.Trials.Sizes) builds += size.Run + 1;
  }
  EXPECT_LE(attempts, CheckBuildBudget + builds);  // the cancelling pump of each build
  // Four lists and then all of them together: index 3 is d.dic and index 4 the joint build.
  ASSERT_EQ(result.Builds.size(), 5u);
  // The first list still has budget, so it must be judged slow and not left unmeasured.
  EXPECT_EQ(result.Builds[0].Trials.Sizes[0].Verdict, TrialVerdict::Slow);
  // The braces copy the two reports into a temporary list that lives until the loop ends, so the
  // references stay valid.
  for (const BuildReport& report : {result.Builds[3], result.Builds[4]})
    for (const SizeTrial& size : report.Trials.Sizes)
      EXPECT_EQ(size.Verdict, TrialVerdict::NotMeasured) << report.Subject << " at " << size.Size;
  // What is not measured is no finding.
  for (const Finding& f : result.Found) EXPECT_NE(f.File, "d.dic") << f.Message;
}

TEST_F(WordToolCheck, FilesTheGameCannotOpenOrListAreNamed) {
  std::filesystem::create_directory("folder.dic");
  // The link's target does not exist, so the name appears in the folder but cannot be opened. Like
  // the directory above, it must give two findings, one for the listing and one for the reading.
  std::filesystem::create_symlink("gone", "dangling.dic");
  const CheckResult result = CheckFolder(".");
  // Keyed by file name and not by line, since these findings concern whole entries and two of them
  // share each name.
  std::set<std::pair<std::string, FindingKind>> found;
  for (const Finding& f : result.Found) found.insert({f.File, f.Kind});
  const std::set<std::pair<std::string, FindingKind>> expected = {
      {"dangling.dic", FindingKind::NotListed},
      {"dangling.dic", FindingKind::Unreadable},
      {"folder.dic", FindingKind::NotListed},
      {"folder.dic", FindingKind::Unreadable},
      {".", FindingKind::NoStartupList}};
  EXPECT_EQ(found, expected) << Describe(result);
}

TEST_F(WordToolCheck, MoreListsThanTheDialogShowsAreNamed) {
  // The bound is inclusive, which makes 101 lists, f1000 to f1100. Each holds a different pair, so
  // no duplicates arise.
  for (int n = 0; n <= 100; ++n)
    dir.Write("f" + std::to_string(1000 + n) + ".dic", GoodPairs(1, n));
  const CheckResult result = CheckFolder(".");
  int named = 0;
  // Lists of one pair bring other findings with them, so only this kind is counted. It must come
  // once for the folder, not once for each list left out.
  for (const Finding& f : result.Found)
    if (f.Kind == FindingKind::NotListed) {
      ++named;
      EXPECT_EQ(f.File, ".");
      EXPECT_NE(f.Message.find("101 word lists"), std::string::npos) << f.Message;
    }
  EXPECT_EQ(named, 1) << Describe(result);
}

TEST_F(WordToolCheck, FilesGivenByNameAreCheckedInTheirFolders) {
  std::filesystem::create_directory("sub");
  dir.Write("sub/list.dic", GoodPairs(50) + "cat\n");
  dir.Write("sub/charset.nor", "0\nA 196\n");
  dir.Write("sub/other.dic", GoodPairs(50, 50) + "cheese - kAse\ncat - gatto\n");
  const CheckResult result = CheckFiles({"sub/list.dic", "sub/other.dic"});
  // kAse is defined by the charset.nor beside the files; cat is in both files.
  std::set<std::pair<std::string, KindAndLine>> found;
  for (const Finding& f : result.Found) found.insert({f.File, {f.Kind, f.Line}});
  const std::set<std::pair<std::string, KindAndLine>> expected = {
      {"sub/list.dic", {FindingKind::MissingAnswer, 51}},
      {"sub/list.dic", {FindingKind::Duplicate, 51}}};
  EXPECT_EQ(found, expected) << Describe(result);
}

struct ExitCase {
  const char* name;
  std::vector<std::string> arguments;
  int code;
};

// Three codes are told apart: 0 when there is nothing to report, 1 when there is a finding, and 2
// when the arguments cannot be carried out. Asking for help counts as success.
TEST_F(WordToolCheck, ExitCodesSayWhetherAnythingWouldGoWrong) {
  std::filesystem::create_directory("good");
  std::filesystem::create_directory("bad");
  // Both lists are called nouns.dic, because a folder without one has a finding and "good" would
  // then exit with 1.
  dir.Write("good/nouns.dic", GoodPairs(100));
  dir.Write("bad/nouns.dic", GoodPairs(100) + "cat\n");
  const std::vector<ExitCase> cases = {
      {"a good folder", {"check", "good"}, 0},
      {"a good file", {"check", "good/nouns.dic"}, 0},
      {"a folder with a finding", {"check", "bad"}, 1},
      {"a file with a finding", {"check", "--json", "bad/nouns.dic"}, 1},
      {"help", {"check", "--help"}, 0},
      {"unknown option", {"check", "--fast", "good"}, 2},
      {"no such file", {"check", "missing.dic"}, 2},
      {"a folder and a file", {"check", "good", "bad/nouns.dic"}, 2},
      {"no command", {}, 2},
      {"unknown command", {"fix", "good"}, 2},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState();
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunWordTool(c.arguments, in, out, err), c.code) << out.str() << err.str();
  }
}

TEST_F(WordToolCheck, JsonHoldsTheFindingsAndTheBuilds) {
  // The incomplete line is the 61st. It still counts as a pair, which is why the build below
  // reports 61 pairs and not 60.
  dir.Write("nouns.dic", GoodPairs(60) + "cat\n");
  std::istringstream in;
  std::ostringstream out, err;
  // No path is given, so the current folder is checked. The JSON form keeps the exit code 1 for a
  // finding.
  ASSERT_EQ(RunWordTool({"check", "--json"}, in, out, err), 1) << err.str();
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &error);
  // The assertion stops the test here, since a document that failed to parse would only yield
  // empty values below. It also proves that nothing but JSON went to the output stream.
  ASSERT_EQ(error.error, QJsonParseError::NoError) << out.str();
  const QJsonArray findings = document.object()["findings"].toArray();
  ASSERT_EQ(findings.size(), 1);
  EXPECT_EQ(findings[0]["kind"].toString(), "missing-answer");
  EXPECT_EQ(findings[0]["file"].toString(), "nouns.dic");
  EXPECT_EQ(findings[0]["line"].toInt(), 61);
  const QJsonArray builds = document.object()["builds"].toArray();
  // A folder with a single list has one build report; a joint one appears only when there are
  // several lists.
  ASSERT_EQ(builds.size(), 1);
  EXPECT_EQ(builds[0]["pairs"].toInt(), 61);
  const QJsonArray sizes = builds[0]["sizes"].toArray();
  ASSERT_EQ(sizes.size(), 3);
  // The sizes must come in the order of GridSizes, since they are compared index by index.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(sizes[k]["size"].toInt(), GridSizes[static_cast<std::size_t>(k)]);
    EXPECT_EQ(sizes[k]["verdict"].toString(), "quick");
    EXPECT_GT(sizes[k]["p90_attempts"].toInt(), 0);
  }
  EXPECT_GT(document.object()["attempts_per_second"].toDouble(), 0);
}

// A folder without nouns.dic passed without a finding, while the game opens it with "File error".
TEST_F(WordToolCheck, AFolderWithoutTheStartupListIsAFinding) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"an empty folder", {}},
      {"category lists only", {"animals.dic", "food.dic"}},
  };
  for (const auto& [name, files] : cases) {
    SCOPED_TRACE(name);
    ScratchDirectory folder;
    int first = 0;
    // The addition happens before the call, so the first list starts at pair 100 and the second at
    // 200, and the lists share no words.
    for (const std::string& file : files) folder.Write(file, GoodPairs(100, first += 100));
    const ToolRun run = Tool({"check"});
    EXPECT_EQ(run.code, 1) << run.out;
    // A finding about the folder is printed as ".", then the kind and the message, with no line
    // number between them.
    EXPECT_NE(run.out.find(".: no-nouns: no nouns.dic"), std::string::npos) << run.out;
  }
}

// The advice for a UTF-8 list moved the list away before an import that could refuse, which
// left the folder without it.
TEST_F(WordToolCheck, TheUtf8AdviceConvertsInPlaceOrChangesNothing) {
  // One row runs the check, follows the command it prints, and compares the exit code, the list's
  // bytes and the folder's names afterwards.
  struct AdviceCase {
    const char* name;
    std::string list;
    int code;
    std::string after;               // nouns.dic once the advice was followed
    std::vector<std::string> names;  // the folder's then, no temporary file among them
  };
  // The refused list has a line that could be converted after the two-word clue, so a list left
  // half converted would show up in the comparison of the bytes.
  const std::vector<AdviceCase> cases = {
      {"an import that converts",
       "cheese - käse\nstreet - straße\n",
       0,
       "cheese - kAse\nstreet - straSe\n",
       {"charset.nor", "nouns.dic"}},
      {"an import that refuses",
       "ice cream - eis\ncheese - käse\n",
       1,
       "ice cream - eis\ncheese - käse\n",
       {"nouns.dic"}},
  };
  for (const AdviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory folder;
    std::filesystem::create_directory("pair");
    folder.Write("pair/nouns.dic", c.list);
    const ToolRun check = Tool({"check", "pair"});
    const std::string prefix = "convert it in place with: verbamesh-words ";
    // The position is asserted before it is used, because the arithmetic below would go wrong on a
    // prefix that was not found.
    const auto at = check.out.find(prefix);
    ASSERT_NE(at, std::string::npos) << check.out;
    // Takes the text between the end of the prefix and the end of that line, which is the command
    // without the program's name.
    std::istringstream command(
        check.out.substr(at + prefix.size(), check.out.find('\n', at) - at - prefix.size()));
    // Splits the command at white space; the empty braces stand for the end iterator. This works
    // because the path "pair/nouns.dic" holds no space.
    const std::vector<std::string> arguments{std::istream_iterator<std::string>(command), {}};
    const ToolRun advice = Tool(arguments);
    EXPECT_EQ(advice.code, c.code) << advice.err;
    EXPECT_EQ(Read("pair/nouns.dic"), c.after);
    // Exact names also catch a temporary file left behind, or a charset.nor written by an import
    // that refused.
    EXPECT_EQ(Names("pair"), c.names);
  }
}

TEST(WordToolManual, NamesEveryKindOfFindingAndEveryVerdict) {
  std::ifstream in(VERBAMESH_WORDS_MAN_PAGE);
  ASSERT_TRUE(in) << VERBAMESH_WORDS_MAN_PAGE;
  // The page is read whole, so the searches below do not depend on where its lines end.
  std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The page writes the names with plain hyphens, as --json does.
  for (const FindingKindName& kind : FindingKindNames)
    EXPECT_NE(page.find(kind.Name), std::string::npos) << kind.Name;
  // The verdicts as one list, "(quick, ... or not-measured)", wherever the page breaks its lines.
  std::replace(page.begin(), page.end(), '\n', ' ');
  std::string verdicts = "(";
  // No separator goes before the first name, " or " before the last and a comma before the others,
  // so three names give "(a, b or c)". The page must therefore list the verdicts in the order of
  // the table.
  for (std::size_t i = 0; i < TrialVerdictNames.size(); ++i)
    verdicts += (i == 0                              ? ""
                 : i + 1 == TrialVerdictNames.size() ? " or "
                                                     : ", ") +
                std::string(TrialVerdictNames[i].Name);
  verdicts += ")";
  EXPECT_NE(page.find(verdicts), std::string::npos) << verdicts;
}

// The options are taken from the usage texts themselves, so one added to a usage text fails here
// until the page names it.
TEST(WordToolManual, NamesEveryOptionOfEveryCommand) {
  std::ifstream in(VERBAMESH_WORDS_MAN_PAGE);
  ASSERT_TRUE(in) << VERBAMESH_WORDS_MAN_PAGE;
  std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The page escapes its hyphens.
  for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
  for (const char* usage : {CheckUsage, ImportUsage, ExportUsage, LettersUsage}) {
    const std::string text = usage;
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
      // An option ends at the first character that is neither a lower-case letter nor a hyphen, so
      // "[--json]" gives "--json". When the text ends with the option, end is npos and substr
      // takes all that is left.
      const std::size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
      const std::string option = text.substr(at, end - at);
      EXPECT_NE(page.find(option), std::string::npos) << option;
    }
  }
}

}  // namespace
