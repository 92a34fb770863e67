// charset.nor and the display rule of stored letters.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "support/NotAFile.h"
#include "support/TestSupport.h"
#include "words/ClueCharset.h"
#include "words/NationalLetters.h"
#include "words/WordLoading.h"

namespace {

struct CharsetCase {
  const char* name;
  std::string file;
  int charset;
  std::vector<std::pair<char, int>> letters;  // every other entry must be 0
};

class NationalLetters : public ::testing::Test {
 protected:
  ScratchState dir;
};

TEST_F(NationalLetters, ReadsCharsetFile) {
  const std::vector<CharsetCase> cases = {
      {"example", "0\nA 196\nO 214\nU 220\n", 0, {{'A', 196}, {'O', 214}, {'U', 220}}},
      {"central european", "238\nC 200\nZ 142\n", 238, {{'C', 200}, {'Z', 142}}},
      {"no space", "0\nA200\n", 0, {{'A', 200}}},
      {"CR LF and leading blanks in line 1", "  \t 161\r\nA 193\r\n", 161, {{'A', 193}}},
      // Lines that are not uppercase letters are ignored.
      {"space first", "0\n A 200\n", 0, {}},
      {"lowercase", "0\na 200\n", 0, {}},
      {"high byte", "0\n\xc4 200\n", 0, {}},
      {"blank line", "0\n\nB 66\n", 0, {{'B', 66}}},
      // Numbers keep their low 8 bits, whatever their size or sign.
      {"300", "0\nA 300\n", 0, {{'A', 44}}},
      {"-1", "0\nA -1\n", 0, {{'A', 255}}},
      {"256 means none", "0\nA 256\n", 0, {}},
      {"charset 1000", "1000\n", 232, {}},
      {"twenty digits", "0\nA 12345678901234567890\n", 0, {{'A', 12345678901234567890ull % 256}}},
      {"plus sign", "+238\nA +5\n", 238, {{'A', 5}}},
      // A missing number carries over the number read last.
      {"line 1 carried over", "238\nA\n", 238, {{'A', 238}}},
      {"previous letter carried over", "0\nA 196\nB x\n", 0, {{'A', 196}, {'B', 196}}},
      {"sign without digits", "0\nA 5\nB -\nC +x\n", 0, {{'A', 5}, {'B', 5}, {'C', 5}}},
      {"ignored line still reads its number", "0\n5 77\nA\n", 0, {{'A', 77}}},
      {"no number in line 1", "abc\nA\n", 0, {{'A', 0}}},
      {"empty file", "", 0, {}},
      // A later line for the same letter wins.
      {"replaced", "0\nA 196\nA 197\n", 0, {{'A', 197}}},
      // What ends the reading.
      {"byte 26", "0\nA 196\x1aO 214\n", 0, {{'A', 196}}},
      {"zero byte line", std::string("0\nA 196\n\0O 214\n", 15), 0, {{'A', 196}}},
  };
  for (const CharsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState();
    dir.Write("charset.nor", c.file);
    ReadCharset();
    EXPECT_EQ(FontCharset, c.charset);
    std::array<std::uint8_t, LetterCount> expected{};
    for (const auto& [letter, code] : c.letters)
      expected[letter - 'A'] = static_cast<std::uint8_t>(code);
    EXPECT_EQ(LetterMap, expected);
  }
}

// A huge charset.nor kept the window from appearing for seconds: only its first megabyte counts,
// read by the same rules, and a line that the bound cuts keeps the part before it.
TEST_F(NationalLetters, ReadsOnlyTheFirstMegabyte) {
  const std::string tail = "B 7\nD 12\n";  // the bound falls after "D "
  const auto tailStart = static_cast<std::size_t>(CharsetReadLimit) - 6;
  std::string file = "238\n";
  while (file.size() + 6 + 2 <= tailStart) file += "A 196\n";
  // A lowercase line, which is ignored, fills the gap to the tail.
  file += std::string(tailStart - file.size() - 1, 'x') + "\n";
  file += tail + "C 9\n";
  ASSERT_EQ(file.find("D 12"), static_cast<std::size_t>(CharsetReadLimit) - 2);
  dir.Write("charset.nor", file);
  ReadCharset();
  EXPECT_EQ(FontCharset, 238);
  std::array<std::uint8_t, LetterCount> expected{};
  expected['A' - 'A'] = 196;
  expected['B' - 'A'] = 7;
  expected['D' - 'A'] = 7;  // its number lies beyond the bound: the one read last carries over
  EXPECT_EQ(LetterMap, expected);
}

// A charset.nor that a writer kept growing (yes 'A 196' >> charset.nor) was read until the writer
// stopped: the reading must end while the file still grows.
TEST_F(NationalLetters, ReadingEndsWhileTheFileGrows) {
  constexpr long long Cap = 256ll << 20;  // where the writer gives up, should the reading not end
  std::string chunk;
  while (chunk.size() < (64u << 10)) chunk += "A 196\n";
  dir.Write("charset.nor", "0\n" + chunk);
  std::atomic<bool> stop = false;
  std::atomic<long long> written = 0;
  std::thread writer([&] {
    std::ofstream out("charset.nor", std::ios::binary | std::ios::app);
    while (!stop && written < Cap) {
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      out.flush();
      written += static_cast<long long>(chunk.size());
    }
  });
  // The reader starts once the file has grown past the bound.
  while (written < 2 * CharsetReadLimit) std::this_thread::yield();
  ReadCharset();
  const bool stillGrowing = written < Cap;
  stop = true;
  writer.join();
  EXPECT_TRUE(stillGrowing) << "the reading ended only when the writer stopped";
  EXPECT_EQ(LetterMap['A' - 'A'], 196);
  std::filesystem::remove("charset.nor");
}

TEST_F(NationalLetters, MissingFileChangesNothingAndShowsNothing) {
  FontCharset = 7;
  FakeWordListWindow window;
  LoadNationalLetters(window);
  EXPECT_EQ(FontCharset, 7);
  EXPECT_EQ(LetterMap, (std::array<std::uint8_t, LetterCount>{}));
  EXPECT_TRUE(window.messages.empty());
}

// A file that is there but does not open is an error; one that is no regular file is no file.
TEST_F(NationalLetters, UnreadableFileShowsCharsetError) {
  dir.Write("charset.nor", "238\nA 196\n");
  chmod("charset.nor", 0200);
  LetterMap[3] = 9;  // start-up clears the table before reading
  FakeWordListWindow window;
  if (!WithoutRootRights([&] { LoadNationalLetters(window); }))
    GTEST_SKIP() << "running as root, and the user nobody's rights cannot be taken";
  EXPECT_EQ(window.messages, (std::vector<MessageRecord>{{"Charset file error!", ""}}));
  EXPECT_EQ(FontCharset, 0);
  EXPECT_EQ(LetterMap, (std::array<std::uint8_t, LetterCount>{}));
}

TEST_F(NationalLetters, DisplayLetter) {
  LetterMap['Z' - 'A'] = 217;
  const std::vector<std::pair<int, int>> cases = {
      {'q', 'Q'}, {'a', 'A'}, {'z', 'Z'},  // plain letters become uppercase
      {'{', '['}, {127, 95},               // the five codes above z shift too
      {'Z', 217}, {'Y', 0},                // national letters from the table, or nothing
      {'5', '5'}, {0, 0},     {'`', '`'}, {'[', '['},  // other codes as they are
      {200, 200}, {255, 255},                          // high codes are never shifted
  };
  for (const auto& [code, drawn] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(DisplayLetter(static_cast<std::uint8_t>(code)), drawn);
  }
}

// clues.nor names the character set of the clues on its first line; a file that names none, or
// is no file, leaves the clues in the system's code page.
TEST_F(NationalLetters, ReadsClueCharset) {
  const std::optional<std::uint8_t> none;
  const std::vector<std::pair<std::string, std::optional<std::uint8_t>>> cases = {
      {"0\n", 0},
      {"238", 238},
      {" \t161\r\nA 196\n", 161},  // later lines are no business of the clues
      {"-18\n", 238},              // low 8 bits, as charset.nor reads numbers
      {"1000\n", 232},
      {std::string(200, '9') + "\n", 255},  // a line longer than the reader takes
      {"", none},
      {"\n238\n", none},
      {"x238\n", none},
      {"+\n", none},
      {std::string("\0"
                   "238\n",
                   5),
       none},
      {"\x1a"
       "238\n",
       none},
      {"\xff\xfe\x00\x01", none},
  };
  for (const auto& [file, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(file));
    dir.Write("clues.nor", file);
    EXPECT_EQ(ReadClueCharset(), expected);
  }
  std::filesystem::remove("clues.nor");
  EXPECT_EQ(ReadClueCharset(), none);
  for (const NotAFileKind& kind : NotAFileKinds()) {
    SCOPED_TRACE(kind.description);
    const ScratchDirectory scratch;
    MakeNotAFile(kind.kind, "clues.nor");
    EXPECT_EQ(ReadClueCharset(), none);
  }
}

}  // namespace
