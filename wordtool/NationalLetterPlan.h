// Which uppercase letter and which code stand for each national letter of an import, in the code
// page of the folder's charset.nor or in the first one that holds them all.
#pragma once

#include <QChar>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ExistingCharset {
  bool Exists = false;
  std::uint8_t Charset = 0;
  std::array<std::uint8_t, 26> Codes{};  // by letter - 'A'; 0 undefined
};

struct LetterUse {
  QChar Letter;  // lower case
};

struct LetterPlan {
  std::uint8_t Charset = 0;
  const char* CodePage = nullptr;
  std::map<QChar, char> LetterOf;  // a national letter to the uppercase letter for it
  std::vector<std::pair<char, std::uint8_t>> Added;  // lines charset.nor gains, in order
  std::map<QChar, std::string> Refused;  // a national letter that cannot be carried over, and why
};

// letters: in the order of their first use. wanted: letters the player chose (--letter).
LetterPlan PlanLetters(const std::vector<LetterUse>& letters, const ExistingCharset& existing,
                       const std::map<QChar, char>& wanted);

// The byte of one character in a code page; none when the page has no single byte above 127 for
// it that decodes back to it.
std::optional<std::uint8_t> ByteInCodePage(const char* codePage, QChar c);
