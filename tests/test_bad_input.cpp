// Bad input for both file readers: each fixture is read as a dictionary and as charset.nor, and
// each row states what that reader must make of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"

namespace {

using namespace std::string_literals;
using Letters = std::vector<std::pair<char, int>>;  // every other LetterMap entry must be 0

struct DictionaryResult {
  Pairs pairs;
  bool overflowed = false;
};

struct CharsetResult {
  int charset;
  Letters letters;
};

struct BadInput {
  const char* name;
  std::string bytes;
  std::optional<DictionaryResult> dictionary;  // none where the dictionary tests cover it
  std::optional<CharsetResult> charset;        // none where the charset tests cover it
};

// The bytes from `from` down to `to`, both included.
std::string Descending(int from, int to) {
  std::string out;
  for (int b = from; b >= to; --b) out += static_cast<char>(b);
  return out;
}

constexpr std::size_t OneMegabyte = 1 << 20;

// "238", then letters A up to 1 MB, without a line feed, and a space where the 1000th piece of
// 79 bytes starts plus 3.
std::string MegabyteLine() {
  std::string line = "238" + std::string(OneMegabyte - 3, 'A');
  line[999 * 79 + 3] = ' ';
  return line;
}

Pairs MegabytePairs() {
  Pairs pairs{{"238" + std::string(76, 'A'), ""}};
  for (int i = 1; i < 999; ++i) pairs.emplace_back(std::string(79, 'A'), "");
  pairs.emplace_back("AAA", std::string(75, 'A'));
  return pairs;
}

std::string FiveThousandLines() {
  std::string lines;
  for (int i = 1; i <= 5000; ++i) lines += "A " + std::to_string(i) + "\n";
  return lines;
}

Pairs FirstThousandOfThem() {
  Pairs pairs;
  for (int i = 1; i <= PoolCapacity; ++i) pairs.emplace_back("A", std::to_string(i));
  return pairs;
}

std::vector<BadInput> BadInputs() {
  return {
      // Binary garbage: every byte value once, from 255 down. The first two pieces of 79 bytes
      // hold no delimiter; in the third, the hyphen (45) and the space (32) cut three tokens, and
      // byte 26 ends the file before the carriage return and the line feed are reached.
      {"every byte from 255 down to 0", Descending(255, 0),
       DictionaryResult{{{Descending(255, 177), ""},
                         {Descending(176, 98), ""},
                         {Descending(97, 46), Descending(44, 33)}}},
       CharsetResult{0, {}}},
      // Control and high bytes other than the delimiters stay inside words; for charset.nor
      // vertical tab, form feed and tab are white space before a number, byte 127 is not.
      {"control and high bytes", "\xc4\x01Z\nZ\x7f\xfe 12\nQ\v\f\t 7x\xff\n\x80\x81\n",
       DictionaryResult{
           {{"\xc4\x01Z", ""}, {"Z\x7f\xfe", "12"}, {"Q\v\f\t", "7x\xff"}, {"\x80\x81", ""}}},
       CharsetResult{0, {{'Q', 7}}}},

      // A zero byte as the very first byte ends a dictionary at once. charset.nor reads its line 1
      // whatever it holds, finds no number there, and reads on.
      {"zero byte first",
       "\0"
       "238\nA 5\n"s,
       DictionaryResult{}, CharsetResult{0, {{'A', 5}}}},
      {"zero byte inside a line",
       "23\0"
       "8\nA 5\0 7\n"s,
       std::nullopt, CharsetResult{23, {{'A', 5}}}},

      // Size: a 1 MB line is taken 79 bytes at a time, and only the first 1000 pieces fit the pool.
      {"1 MB line without line feed", MegabyteLine(), DictionaryResult{MegabytePairs(), true},
       CharsetResult{238, {{'A', 238}}}},
      {"5000 lines", FiveThousandLines(), DictionaryResult{FirstThousandOfThem(), true},
       CharsetResult{0, {{'A', 5000 % 256}}}},

      // Nothing to read.
      {"only CR bytes", "\r\r\r\r", std::nullopt, CharsetResult{0, {}}},
      {"only delimiters", " - -\n- -\n", std::nullopt, CharsetResult{0, {}}},
      {"byte 26 first",
       "\x1a"
       "238\nA 5\n",
       std::nullopt, CharsetResult{0, {}}},

      // Numbers: 10^20 is a multiple of 256, so twenty nines keep 255 and their negative 1; a sign
      // without digits is no number. In a dictionary they are words, and a minus sign cuts.
      {"twenty digits", "-99999999999999999999\nA 99999999999999999999\n",
       DictionaryResult{{{"99999999999999999999", ""}, {"A", "99999999999999999999"}}},
       CharsetResult{1, {{'A', 255}}}},
      {"signs without digits in line 1", "+\nA\n-\nB 7\n",
       DictionaryResult{{{"+", ""}, {"A", ""}, {"", ""}, {"B", "7"}}},
       CharsetResult{0, {{'B', 7}}}},
  };
}

class BadInputTest : public ::testing::Test {
 protected:
  ScratchDirectory dir;
};

TEST_F(BadInputTest, ReadersGiveTheDescribedResult) {
  for (const BadInput& row : BadInputs()) {
    SCOPED_TRACE(row.name);
    if (row.dictionary) {
      ResetAllState();
      dir.Write("bad.dic", row.bytes);
      ASSERT_TRUE(ReadDictionary("bad.dic"));
      EXPECT_EQ(PoolPairs(), row.dictionary->pairs);
      EXPECT_EQ(PoolOverflowed, row.dictionary->overflowed);
    }
    if (row.charset) {
      ResetAllState();
      dir.Write("charset.nor", row.bytes);
      ASSERT_NO_THROW(ReadCharset());
      EXPECT_EQ(FontCharset, row.charset->charset);
      std::array<std::uint8_t, LetterCount> expected{};
      for (const auto& [letter, code] : row.charset->letters)
        expected[letter - 'A'] = static_cast<std::uint8_t>(code);
      EXPECT_EQ(LetterMap, expected);
    }
  }
}

}  // namespace
