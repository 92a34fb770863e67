// The shipped word lists, one folder per language pair of data/pairs.tsv: one pair a line in the
// letter encoding, sizes that fit the pool, no duplicates with every file ticked, and builds that
// finish after few attempts.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "support/ShippedPairs.h"
#include "support/TestSupport.h"
#include "words/LineReader.h"
#include "words/NationalLetters.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"

namespace {

namespace fs = std::filesystem;

const std::string StartupFile = StartupDictionary;

constexpr int MinStartupPairs = 300;
constexpr int MinCategoryFiles = 8;
constexpr int MinCategoryPairs = 75;
// An answer of n letters never fits an n by n grid, and 10 is the smallest size.
constexpr std::size_t MaxAnswerLength = 9;
// The reader takes at most this many bytes of a line at a time, its line feed included.
constexpr std::size_t MaxLineBytes = LineBufferSize - 1;

// The letters a clue may hold, by the language of the clues, and the code page its bytes are in.
// The letters are a to z and the clue letters of the language's rows in the table. English clues
// keep to lower case but for the names of the months and days, which English writes with a capital
// (lower-case "march" and "may" read as other words); German ones are spelled as German spells
// them, nouns with a capital, so any of their letters may be one; the others are in lower case.
struct ClueAlphabet {
  std::string language;
  const char* codePage;
  std::wstring letters;
  std::vector<std::wstring> capitalised = {};
};
const std::wstring PlainLetters = L"abcdefghijklmnopqrstuvwxyz";
const std::vector<std::wstring> MonthAndDayNames = {
    L"January",   L"February",  L"March",   L"April",    L"May",      L"June",   L"July",
    L"August",    L"September", L"October", L"November", L"December", L"Monday", L"Tuesday",
    L"Wednesday", L"Thursday",  L"Friday",  L"Saturday", L"Sunday"};
const std::map<std::string, const char*> ClueCodePages = {
    {"English", "WINDOWS-1252"}, {"German", "WINDOWS-1252"},  {"French", "WINDOWS-1252"},
    {"Spanish", "WINDOWS-1252"}, {"Italian", "WINDOWS-1252"}, {"Polish", "WINDOWS-1250"},
};

// The alphabet of the pair's clue language; nothing when no code page is known for it.
std::optional<ClueAlphabet> ClueAlphabetOf(const LanguagePair& pair) {
  const auto codePage = ClueCodePages.find(pair.Clues);
  if (codePage == ClueCodePages.end()) return std::nullopt;
  ClueAlphabet alphabet{pair.Clues, codePage->second, PlainLetters + pair.ClueLetters};
  if (pair.Clues == "English") alphabet.capitalised = MonthAndDayNames;
  if (pair.Clues == "German")
    alphabet.letters += QString::fromStdWString(alphabet.letters).toUpper().toStdWString();
  return alphabet;
}

// A clue's bytes as the characters of its code page; nothing for a byte the page does not define.
std::optional<std::wstring> DecodeClue(const std::string& bytes, const char* codePage) {
  const iconv_t converter = iconv_open("WCHAR_T", codePage);
  // iconv_open gives (iconv_t)-1 when it knows no such code page.
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
  std::string in = bytes;
  std::wstring out(bytes.size(), L'\0');
  char* inPointer = in.data();
  std::size_t inLeft = in.size();
  char* outPointer = reinterpret_cast<char*>(out.data());
  std::size_t outLeft = out.size() * sizeof(wchar_t);
  const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft / sizeof(wchar_t));
  return out;
}

// Why a clue breaks the letter rule of its language, or nothing when it keeps it.
std::optional<std::string> ClueFault(const std::string& clue, const ClueAlphabet& alphabet) {
  const std::optional<std::wstring> text = DecodeClue(clue, alphabet.codePage);
  if (!text) return std::string("a byte undefined in ") + alphabet.codePage;
  const auto& names = alphabet.capitalised;
  if (std::find(names.begin(), names.end(), *text) != names.end()) return std::nullopt;
  for (const std::wstring& name : names) {
    std::wstring lower = name;
    lower[0] = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(lower[0])));
    if (*text == lower) return "a name written without its capital";
  }
  if (!std::all_of(text->begin(), text->end(), [&alphabet](wchar_t c) {
        return alphabet.letters.find(c) != std::wstring::npos;
      }))
    return "a letter " + alphabet.language + " clues do not use";
  return std::nullopt;
}

// The rule itself: a capital only on the English names of months and days, national letters only
// in their own language and as the bytes of its code page.
TEST(ClueLetterRule, AcceptsEachLanguagesSpellingAndNothingElse) {
  struct Case {
    std::string language;
    std::string clue;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"English", "house", true},
      {"English", "March", true},
      {"English", "Friday", true},
      {"English", "march", false},    // the month without its capital reads as the word march
      {"English", "Marches", false},  // a capital on anything but a name
      {"English", "House", false},
      {"English", "caf\xe9", false},
      {"German", "K\xe4se", true},
      {"German", "Gru\xdf", true},
      {"French", "ch\xe2teau", true},
      {"French", "\x9cuf", true},  // œ of windows-1252
      {"French", "Ch\xe2teau", false},
      {"French", "\xdf", false},
      {"Spanish", "ni\xf1o", true},
      {"Spanish", "ping\xfcino", true},
      {"Spanish", "ni\xd1o", false},
      {"Italian", "citt\xe0", true},
      {"Italian", "citt\xe2", false},
      {"Polish", "krzes\xb3o", true},    // ł of windows-1250, ³ in windows-1252
      {"Polish", "\x9cwi\xeato", true},  // święto
      {"Polish", "\xe4", false},         // ä: a letter of windows-1250, not of Polish
      {"Polish", "\x98", false},         // no character in windows-1250
      {"English", "\x81", false},
  };
  const std::vector<LanguagePair> pairs = ReadPairTable().Pairs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + " " + c.clue);
    const auto pair = std::find_if(pairs.begin(), pairs.end(),
                                   [&c](const LanguagePair& p) { return p.Clues == c.language; });
    ASSERT_NE(pair, pairs.end()) << "no pair has " << c.language << " clues";
    const std::optional<ClueAlphabet> alphabet = ClueAlphabetOf(*pair);
    ASSERT_TRUE(alphabet);
    EXPECT_EQ(ClueFault(c.clue, *alphabet) == std::nullopt, c.kept);
  }
}

std::vector<LanguagePair> Pairs() { return ReadPairTable().Pairs; }

// A pair's folder name as a test name: en-fr gives en_fr.
std::string TestNameOf(const std::string& folder) {
  std::string name = folder;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Every *.dic file of a folder, in the order of the category dialog's sorted list.
std::vector<std::string> DictionaryNames(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".dic")
      names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> CategoryNames(const fs::path& dir) {
  std::vector<std::string> names = DictionaryNames(dir);
  std::erase(names, StartupFile);
  return names;
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file as stored, each with its line feed (a last line without one stays bare).
std::vector<std::string> RawLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream in(FileBytes(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line + (in.eof() ? "" : "\n"));
  return lines;
}

// The pool as the program's own reader fills it from the folder's files, in order.
void LoadPool(const fs::path& dir, const std::vector<std::string>& names) {
  ResetWordPoolState();
  for (const std::string& name : names) ASSERT_TRUE(ReadDictionary((dir / name).string())) << name;
}

// LetterMap and FontCharset as start-up reads them from the folder's charset.nor.
void LoadCharset(const fs::path& dir) {
  ScratchDirectory scratch;
  scratch.Write("charset.nor", FileBytes(dir / "charset.nor"));
  ResetNationalLetterState();
  ReadCharset();
}

bool IsPlainLetter(char c) { return c >= 'a' && c <= 'z'; }

bool IsNationalLetter(char c) { return c >= 'A' && c <= 'Z' && LetterMap[c - 'A'] != 0; }

TEST(PairTable, RowsAreReadAndEveryFolderOfTheDataIsListed) {
  const PairTable table = ReadPairTable();
  for (const std::string& fault : table.Faults) ADD_FAILURE() << fault;
  ASSERT_FALSE(table.Pairs.empty());

  std::set<std::string> listed;
  std::map<std::string, std::wstring> clueLetters;  // by the language of the clues
  for (const LanguagePair& pair : table.Pairs) {
    EXPECT_TRUE(listed.insert(pair.Folder).second) << pair.Folder << " is listed twice";
    // The clue letters are those of the language: every row of its clues gives the same.
    const auto [first, added] = clueLetters.emplace(pair.Clues, pair.ClueLetters);
    EXPECT_EQ(pair.ClueLetters, first->second) << pair.Folder;
  }
  // A folder left out of the table would be neither installed nor offered.
  for (const fs::directory_entry& entry : fs::directory_iterator(ShippedDataDir())) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(listed.contains(entry.path().filename().string())) << entry.path();
  }
}

class ShippedPairWords : public ::testing::TestWithParam<LanguagePair> {
 protected:
  void SetUp() override { ResetAllState(); }
  const LanguagePair& pair() const { return GetParam(); }
  fs::path dir() const { return FolderOf(GetParam()); }
};

// Besides the lists, every folder is a working directory of its own with a guide for its pair: the
// list of its files names them, the one the game starts from first.
TEST(PairFiles, NameTheStartupListFirstAndTheFilesBesideIt) {
  const std::vector<std::string> names = PairFiles();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), StartupDictionary);
  for (const char* name : {"charset.nor", "clues.nor", "readme.doc"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST_P(ShippedPairWords, FolderHoldsItsFilesAndTheCharsetOfItsRow) {
  ASSERT_TRUE(fs::is_directory(dir())) << dir();
  for (const std::string& name : PairFiles())
    EXPECT_TRUE(fs::is_regular_file(dir() / name)) << name;
  LoadCharset(dir());
  EXPECT_EQ(static_cast<int>(FontCharset), pair().Charset);
  EXPECT_TRUE(ClueAlphabetOf(pair())) << "no code page known for " << pair().Clues << " clues";
}

TEST_P(ShippedPairWords, EveryLineIsOneClueAndOneAnswerInTheLetterEncoding) {
  LoadCharset(dir());
  const std::optional<ClueAlphabet> clueAlphabet = ClueAlphabetOf(pair());
  ASSERT_TRUE(clueAlphabet) << pair().Clues;

  const std::vector<std::string> names = DictionaryNames(dir());
  ASSERT_FALSE(names.empty()) << "no dictionary in " << dir();
  int answers = 0;
  int shortAnswers = 0;  // 3 to 6 letters
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = RawLines(dir() / name);
    LoadPool(dir(), {name});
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
      EXPECT_EQ(ClueFault(pair.Clue, *clueAlphabet), std::nullopt);

      EXPECT_GE(pair.Answer.size(), 2u);
      EXPECT_LE(pair.Answer.size(), MaxAnswerLength);
      for (const char c : pair.Answer) EXPECT_TRUE(IsPlainLetter(c) || IsNationalLetter(c)) << c;
      if (pair.Answer.size() >= 3) ++usualLength;
      if (pair.Answer.size() >= 3 && pair.Answer.size() <= 6) ++shortAnswers;
    }
    // Two-letter answers such as "ei" are the rare exception.
    EXPECT_GE(usualLength * 10, PoolCount * 9);
    answers += PoolCount;
  }
  // Short answers cross easily and keep the builds quick.
  EXPECT_GT(shortAnswers * 2, answers) << shortAnswers << " of " << answers << " are 3 to 6 long";
}

// A letter charset.nor defines but no answer uses is a slip in one file or the other.
TEST_P(ShippedPairWords, EveryNationalLetterIsUsedBySomeAnswer) {
  LoadCharset(dir());
  std::set<char> used;
  for (const std::string& name : DictionaryNames(dir())) {
    LoadPool(dir(), {name});
    for (int i = 0; i < PoolCount; ++i) {
      const std::string& answer = WordPool[i].Answer;
      used.insert(answer.begin(), answer.end());
    }
  }
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (!IsNationalLetter(c)) continue;
    EXPECT_TRUE(used.contains(c)) << c << " is defined but never used";
  }
}

TEST_P(ShippedPairWords, StartupNounsAndEightCategoriesFitThePool) {
  const std::vector<std::string> names = DictionaryNames(dir());
  ASSERT_NE(std::find(names.begin(), names.end(), StartupFile), names.end());
  LoadPool(dir(), {StartupFile});
  EXPECT_GE(PoolCount, MinStartupPairs);

  const std::vector<std::string> categories = CategoryNames(dir());
  EXPECT_GE(static_cast<int>(categories.size()), MinCategoryFiles);
  for (const std::string& name : categories) {
    LoadPool(dir(), {name});
    EXPECT_GE(PoolCount, MinCategoryPairs) << name;
  }

  // Ticking every file loses nothing.
  LoadPool(dir(), names);
  EXPECT_LE(PoolCount, PoolCapacity);
  EXPECT_FALSE(PoolOverflowed);
}

TEST_P(ShippedPairWords, EveryFileTickedReportsNoDuplicates) {
  const std::vector<std::string> names = DictionaryNames(dir());
  ASSERT_FALSE(names.empty()) << "no dictionary in " << dir();
  ASSERT_LE(static_cast<int>(names.size()), CategoryCapacity);
  for (const std::string& name : names) Categories[CategoryCount++] = (dir() / name).string();
  FakeWordListWindow window;
  ReloadCategories(window);

  int lines = 0;
  for (const std::string& name : names) lines += static_cast<int>(RawLines(dir() / name).size());
  EXPECT_EQ(PoolCount, lines);
  for (const MessageRecord& message : window.messages)
    ADD_FAILURE() << message.caption << ": " << message.text;
}

INSTANTIATE_TEST_SUITE_P(Pairs, ShippedPairWords, ::testing::ValuesIn(Pairs()),
                         [](const ::testing::TestParamInfo<LanguagePair>& info) {
                           return TestNameOf(info.param.Folder);
                         });

TEST(EnglishGermanWords, CharsetGivesTheGermanLettersInWesternEurope) {
  ResetAllState();
  LoadCharset(ShippedDataDir() / "en-de");
  EXPECT_EQ(FontCharset, 0);
  // Ä, Ö, Ü and ß in windows-1252; no other uppercase letter stands for anything.
  const std::vector<std::pair<char, int>> expected = {{'A', 196},
                                                      {'O', 214},
                                                      {'U', 220},
                                                      {'S', 223}};
  for (char c = 'A'; c <= 'Z'; ++c) {
    SCOPED_TRACE(std::string(1, c));
    int code = 0;
    for (const auto& [letter, value] : expected)
      if (letter == c) code = value;
    EXPECT_EQ(LetterMap[c - 'A'], code);
  }
}

// Builds from the shipped files: the median of the attempts over seeded builds, counted as the
// generator's pumps, one per attempt.
struct BuildCase {
  std::string folder;
  std::string label;
  std::vector<std::string> files;
  int size;
  long long maxMedianAttempts;
};

// ctest names each case by its pair, label and size; the same for a failure message.
void PrintTo(const BuildCase& c, std::ostream* out) {
  *out << c.folder << ' ' << c.label << " at " << c.size;
}

constexpr unsigned SeedCount = 20;

std::vector<BuildCase> BuildCases() {
  std::vector<BuildCase> cases;
  for (const LanguagePair& pair : Pairs()) {
    const std::string& f = pair.Folder;
    cases.push_back({f, "nouns", {StartupFile}, 20, 100'000});
    cases.push_back({f, "nouns", {StartupFile}, 15, 20'000});
    cases.push_back({f, "nouns", {StartupFile}, 10, 10'000});
    for (const std::string& name : CategoryNames(FolderOf(pair))) {
      const std::string label = fs::path(name).stem().string();
      cases.push_back({f, label, {name}, 15, 50'000});
      cases.push_back({f, label, {name}, 10, 10'000});
    }
    const std::vector<std::string> all = DictionaryNames(FolderOf(pair));
    if (!all.empty()) cases.push_back({f, "all", all, 20, 50'000});
  }
  return cases;
}

class ShippedWordBuilds : public ::testing::TestWithParam<BuildCase> {
 protected:
  void SetUp() override { ResetAllState(); }
};

TEST_P(ShippedWordBuilds, MedianAttemptsStayWithinBound) {
  const BuildCase& c = GetParam();
  LoadPool(ShippedDataDir() / c.folder, c.files);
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
  // The figure goes into the XML report (--gtest_output=xml), for the lists' notes.
  RecordProperty("median_attempts", std::to_string(median));
  std::ostringstream all;
  for (const long long a : attempts) all << ' ' << a;
  EXPECT_LE(median, c.maxMedianAttempts) << "attempts, sorted:" << all.str();
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedWordBuilds, ::testing::ValuesIn(BuildCases()),
                         [](const ::testing::TestParamInfo<BuildCase>& info) {
                           return TestNameOf(info.param.folder + "_" + info.param.label + "_" +
                                             std::to_string(info.param.size));
                         });

}  // namespace
