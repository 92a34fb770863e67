// The shipped English-German word lists: one pair a line in the letter encoding, sizes that fit the
// pool, no duplicates with every file ticked, and builds that finish after few attempts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "support/TestSupport.h"
#include "words/LineReader.h"
#include "words/NationalLetters.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"

namespace {

namespace fs = std::filesystem;

const fs::path DataDir = fs::path(VERBAMESH_DATA_DIR) / "en-de";
const std::string StartupFile = "nouns.dic";

constexpr int MinStartupPairs = 300;
constexpr int MinCategoryFiles = 8;
constexpr int MinCategoryPairs = 75;
// An answer of n letters never fits an n by n grid, and 10 is the smallest size.
constexpr std::size_t MaxAnswerLength = 9;
// The reader takes at most this many bytes of a line at a time, its line feed included.
constexpr std::size_t MaxLineBytes = LineBufferSize - 1;

// Every *.dic file of the folder, in the order of the category dialog's sorted list.
std::vector<std::string> DictionaryNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(DataDir, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".dic")
      names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> CategoryNames() {
  std::vector<std::string> names = DictionaryNames();
  std::erase(names, StartupFile);
  return names;
}

std::string PathOf(const std::string& name) { return (DataDir / name).string(); }

std::string FileBytes(const std::string& name) {
  std::ifstream in(PathOf(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file as stored, each with its line feed (a last line without one stays bare).
std::vector<std::string> RawLines(const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(FileBytes(name));
  for (std::string line; std::getline(in, line);) lines.push_back(line + (in.eof() ? "" : "\n"));
  return lines;
}

// The pool as the program's own reader fills it from the files, in order.
void LoadPool(const std::vector<std::string>& names) {
  ResetWordPoolState();
  for (const std::string& name : names) ASSERT_TRUE(ReadDictionary(PathOf(name))) << name;
}

// LetterMap and FontCharset as start-up reads them from the shipped charset.nor.
void LoadShippedCharset() {
  ScratchDirectory dir;
  dir.Write("charset.nor", FileBytes("charset.nor"));
  ResetNationalLetterState();
  ReadCharset();
}

bool IsPlainLetter(char c) { return c >= 'a' && c <= 'z'; }

bool IsNationalLetter(char c) { return c >= 'A' && c <= 'Z' && LetterMap[c - 'A'] != 0; }

class ShippedWords : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
};

TEST_F(ShippedWords, CharsetGivesTheGermanLettersInWesternEurope) {
  LoadShippedCharset();
  EXPECT_EQ(FontCharset, 0);
  // Ä, Ö, Ü and ß in windows-1252; no other uppercase letter stands for anything.
  const std::vector<std::pair<char, int>> expected = {{'A', 196}, {'O', 214}, {'U', 220}, {'S', 223}};
  for (char c = 'A'; c <= 'Z'; ++c) {
    SCOPED_TRACE(std::string(1, c));
    int code = 0;
    for (const auto& [letter, value] : expected)
      if (letter == c) code = value;
    EXPECT_EQ(LetterMap[c - 'A'], code);
  }
}

TEST_F(ShippedWords, EveryLineIsOneClueAndOneAnswerInTheLetterEncoding) {
  LoadShippedCharset();
  const std::vector<std::string> names = DictionaryNames();
  ASSERT_FALSE(names.empty()) << "no dictionary in " << DataDir;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = RawLines(name);
    LoadPool({name});
    ASSERT_EQ(PoolCount, static_cast<int>(lines.size()));

    int usualLength = 0;
    for (int i = 0; i < PoolCount; ++i) {
      const std::string& line = lines[i];
      const Words& pair = WordPool[i];
      SCOPED_TRACE(line);
      // Exactly two tokens in the written form, an LF line end, and no line the reader would cut.
      EXPECT_EQ(line, pair.Clue + " - " + pair.Answer + "\n");
      EXPECT_LE(line.size(), MaxLineBytes);

      EXPECT_FALSE(pair.Clue.empty());
      EXPECT_TRUE(std::all_of(pair.Clue.begin(), pair.Clue.end(), IsPlainLetter));

      EXPECT_GE(pair.Answer.size(), 2u);
      EXPECT_LE(pair.Answer.size(), MaxAnswerLength);
      for (const char c : pair.Answer) EXPECT_TRUE(IsPlainLetter(c) || IsNationalLetter(c)) << c;
      if (pair.Answer.size() >= 3) ++usualLength;
    }
    // Two-letter answers such as "ei" are the rare exception.
    EXPECT_GE(usualLength * 10, PoolCount * 9);
  }
}

TEST_F(ShippedWords, StartupNounsAndEightCategoriesFitThePool) {
  const std::vector<std::string> names = DictionaryNames();
  ASSERT_NE(std::find(names.begin(), names.end(), StartupFile), names.end());
  LoadPool({StartupFile});
  EXPECT_GE(PoolCount, MinStartupPairs);

  const std::vector<std::string> categories = CategoryNames();
  EXPECT_GE(static_cast<int>(categories.size()), MinCategoryFiles);
  for (const std::string& name : categories) {
    LoadPool({name});
    EXPECT_GE(PoolCount, MinCategoryPairs) << name;
  }

  // Ticking every file loses nothing.
  LoadPool(names);
  EXPECT_LE(PoolCount, PoolCapacity);
  EXPECT_FALSE(PoolOverflowed);
}

TEST_F(ShippedWords, EveryFileTickedReportsNoDuplicates) {
  const std::vector<std::string> names = DictionaryNames();
  ASSERT_LE(static_cast<int>(names.size()), CategoryCapacity);
  for (const std::string& name : names) Categories[CategoryCount++] = PathOf(name);
  FakeWordListWindow window;
  ReloadCategories(window);

  int lines = 0;
  for (const std::string& name : names) lines += static_cast<int>(RawLines(name).size());
  EXPECT_EQ(PoolCount, lines);
  for (const MessageRecord& message : window.messages)
    ADD_FAILURE() << message.caption << ": " << message.text;
}

// Builds from the shipped files: the median of the attempts over seeded builds, counted as the
// generator's pumps, one per attempt.
struct BuildCase {
  std::string label;
  std::vector<std::string> files;
  int size;
  long long maxMedianAttempts;
};

// ctest names each case by its label and size; the same for a failure message.
void PrintTo(const BuildCase& c, std::ostream* out) { *out << c.label << " at " << c.size; }

constexpr unsigned SeedCount = 20;

std::vector<BuildCase> BuildCases() {
  std::vector<BuildCase> cases = {{"nouns", {StartupFile}, 20, 100'000},
                                  {"nouns", {StartupFile}, 15, 20'000},
                                  {"nouns", {StartupFile}, 10, 10'000}};
  for (const std::string& name : CategoryNames()) {
    const std::string label = fs::path(name).stem().string();
    cases.push_back({label, {name}, 15, 50'000});
    cases.push_back({label, {name}, 10, 10'000});
  }
  cases.push_back({"all", DictionaryNames(), 20, 50'000});
  return cases;
}

class ShippedWordBuilds : public ::testing::TestWithParam<BuildCase> {
 protected:
  void SetUp() override { ResetAllState(); }
};

TEST_P(ShippedWordBuilds, MedianAttemptsStayWithinBound) {
  const BuildCase& c = GetParam();
  LoadPool(c.files);
  std::vector<long long> attempts;
  for (unsigned seed = 1; seed <= SeedCount; ++seed) {
    GridSize = c.size;
    ClearGrid();
    SeedRandom(seed);
    FakeBuildWindow window;
    // A build still running past the bound is cancelled; it counts as over the bound.
    window.cancelAtPump = c.maxMedianAttempts + 1;
    BuildCrossword(window);
    if (window.pumps <= c.maxMedianAttempts) {
      EXPECT_EQ(PlacedCount, WordTarget) << "seed " << seed;
    }
    attempts.push_back(window.pumps);
  }
  std::sort(attempts.begin(), attempts.end());
  // The upper of the two middle values, so that the bound holds for the median either way.
  const long long median = attempts[SeedCount / 2];
  std::ostringstream all;
  for (const long long a : attempts) all << ' ' << a;
  EXPECT_LE(median, c.maxMedianAttempts) << "attempts, sorted:" << all.str();
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedWordBuilds, ::testing::ValuesIn(BuildCases()),
                         [](const ::testing::TestParamInfo<BuildCase>& info) {
                           return info.param.label + "_" + std::to_string(info.param.size);
                         });

}  // namespace
