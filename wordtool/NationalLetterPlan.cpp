// Choosing the code page and the uppercase letters of the national letters.
#include "wordtool/NationalLetterPlan.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "ui/CodePages.h"

namespace {

// The grid shows letters in upper case, so a national letter stands for its upper-case form
// where the page has one (ß has none of a single letter).
std::optional<std::uint8_t> CodeOf(const char* page, QChar letter) {
  if (const auto upper = ByteInCodePage(page, letter.toUpper())) return upper;
  return ByteInCodePage(page, letter);
}

// The letter a player would guess: the base of ä, ç or ş, the first letter of ß's "SS".
char Mnemonic(QChar letter) {
  const QString decomposed = letter.decomposition();
  const QString base = decomposed.isEmpty() ? QString(letter).toUpper() : decomposed.toUpper();
  const QChar first = base.isEmpty() ? QChar() : base[0];
  return first >= 'A' && first <= 'Z' ? static_cast<char>(first.toLatin1()) : '\0';
}

const char* BestCodePage(const std::vector<LetterUse>& letters, std::uint8_t& charset) {
  std::size_t best = 0;
  const CharsetCodePage* chosen = &CharsetCodePages[0];
  for (const CharsetCodePage& entry : CharsetCodePages) {
    std::size_t held = 0;
    for (const LetterUse& use : letters) held += CodeOf(entry.CodePage, use.Letter) ? 1 : 0;
    if (held > best) {
      best = held;
      chosen = &entry;
    }
  }
  charset = chosen->Charset;
  return chosen->CodePage;
}

std::string Quote(QChar c) { return "'" + QString(c).toStdString() + "'"; }

}  // namespace

std::optional<std::uint8_t> ByteInCodePage(const char* codePage, QChar c) {
  QStringEncoder encoder(codePage);
  const QByteArray bytes = encoder.encode(QString(c));
  if (encoder.hasError() || bytes.size() != 1 || static_cast<std::uint8_t>(bytes[0]) < 128)
    return std::nullopt;
  QStringDecoder decoder(codePage);
  if (QString(decoder.decode(bytes)) != QString(c)) return std::nullopt;
  return static_cast<std::uint8_t>(bytes[0]);
}

LetterPlan PlanLetters(const std::vector<LetterUse>& letters, const ExistingCharset& existing,
                       const std::map<QChar, char>& wanted) {
  LetterPlan plan;
  if (existing.Exists) {
    plan.Charset = existing.Charset;
    plan.CodePage = CodePageOfCharset(existing.Charset);
  } else {
    plan.CodePage = BestCodePage(letters, plan.Charset);
  }
  std::array<std::uint8_t, 26> codes = existing.Codes;
  auto isFree = [&](char letter) {
    return letter >= 'A' && letter <= 'Z' && codes[letter - 'A'] == 0;
  };
  for (const LetterUse& use : letters) {
    const QChar letter = use.Letter;
    const auto code = CodeOf(plan.CodePage, letter);
    if (!code) {
      plan.Refused[letter] =
          Quote(letter) +
          (existing.Exists
               ? " is not in the code page of the folder's charset.nor (character set " +
                     std::to_string(plan.Charset) + ", " + plan.CodePage + ")"
               : " is in no single-byte code page together with the file's other national letters "
                 "(the most of them are in " +
                     std::string(plan.CodePage) + ")");
      continue;
    }
    const auto lowerCode = ByteInCodePage(plan.CodePage, letter);
    char chosen = 0;
    for (char u = 'A'; u <= 'Z' && !chosen; ++u)
      if (codes[u - 'A'] != 0 &&
          (codes[u - 'A'] == *code || (lowerCode && codes[u - 'A'] == *lowerCode)))
        chosen = u;
    if (const auto want = wanted.find(letter); want != wanted.end()) {
      if (chosen && chosen != want->second) {
        plan.Refused[letter] = Quote(letter) + " is " + std::string(1, chosen) +
                               " in the folder's charset.nor, not " + std::string(1, want->second);
        continue;
      }
      if (!chosen && !isFree(want->second)) {
        plan.Refused[letter] = "charset.nor maps " + std::string(1, want->second) + " to " +
                               std::to_string(codes[want->second - 'A']) + " already, not to " +
                               Quote(letter) + "'s " + std::to_string(*code);
        continue;
      }
      if (!chosen) chosen = want->second;
    }
    if (!chosen && isFree(Mnemonic(letter))) chosen = Mnemonic(letter);
    for (char u = 'A'; u <= 'Z' && !chosen; ++u)
      if (isFree(u)) chosen = u;
    if (!chosen) {
      plan.Refused[letter] = Quote(letter) +
                             " finds no uppercase letter left: at most 26 "
                             "national letters";
      continue;
    }
    if (codes[chosen - 'A'] == 0) {
      codes[chosen - 'A'] = *code;
      plan.Added.push_back({chosen, *code});
    }
    plan.LetterOf[letter] = chosen;
  }
  return plan;
}
