// Choosing the code page and the uppercase letters of the national letters.
#include "wordtool/NationalLetterPlan.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "text/CodePages.h"

namespace {

// The grid shows letters in upper case, so a national letter stands for its upper-case form
// where the page has one (ß has none of a single letter).
std::optional<std::uint8_t> CodeOf(const char* page, QChar letter) {
  if (const auto upper = ByteInCodePage(page, letter.toUpper())) return upper;
  return ByteInCodePage(page, letter);
}

// Letters that carry no accent a decomposition shows, and the plain letter a player reads in them.
struct OwnBase {
  char16_t Letter;
  char Base;
};
constexpr std::array<OwnBase, 9> OwnBases = {{
    {u'ł', 'L'},
    {u'ß', 'S'},
    {u'đ', 'D'},
    {u'ð', 'D'},
    {u'ø', 'O'},
    {u'ı', 'I'},
    {u'ħ', 'H'},
    {u'ŧ', 'T'},
    {u'þ', 'T'},
}};

// When several letters share a base, the accent earlier here keeps it: the dot of ż before the
// acute of ź, the acute of é and ú before the grave, the hat and the two dots of è, ê and ü.
constexpr std::array<char16_t, 12> AccentOrder = {
    0x0307,  // dot above
    0x0301,  // acute
    0x0300,  // grave
    0x0302,  // circumflex
    0x0308,  // diaeresis
    0x030C,  // caron
    0x0303,  // tilde
    0x0327,  // cedilla
    0x0328,  // ogonek
    0x030A,  // ring above
    0x0306,  // breve
    0x030B,  // double acute
};

// The second letter a player would think of, once the base is taken: G for the grave accent, H for
// the circumflex (the "hat"), W for the "double u" ü, X for ź (AltGr+X types it on the Polish
// keyboard), L for the ligatures.
struct Alternate {
  char16_t Letter;  // 0: any letter with the accent
  char16_t Accent;  // 0: the letter itself
  char Choice;
};
constexpr std::array<Alternate, 6> Alternates = {{
    {u'ü', 0, 'W'},
    {u'ź', 0, 'X'},
    {u'œ', 0, 'L'},
    {u'æ', 0, 'L'},
    {0, 0x0300, 'G'},
    {0, 0x0302, 'H'},
}};

// What the rule knows of one national letter.
struct LetterTraits {
  char Base = 0;       // 'A' to 'Z', or 0 when it has none
  int AccentRank = 0;  // lower keeps a shared base
  char Second = 0;     // the memorable letter after the base, or 0
};

LetterTraits TraitsOf(QChar letter) {
  LetterTraits traits;
  QChar accent;
  const QString decomposed =
      letter.decompositionTag() == QChar::Canonical ? letter.decomposition() : QString();
  if (!decomposed.isEmpty()) {
    const QChar first = decomposed[0].toUpper();
    if (first >= 'A' && first <= 'Z') traits.Base = static_cast<char>(first.unicode());
    if (decomposed.size() > 1) accent = decomposed[1];
  }
  for (const OwnBase& own : OwnBases)
    if (letter == QChar(own.Letter)) traits.Base = own.Base;
  const auto rank = std::find(AccentOrder.begin(), AccentOrder.end(), accent.unicode());
  traits.AccentRank = static_cast<int>(rank - AccentOrder.begin());
  for (const Alternate& alternate : Alternates)
    if (!traits.Second &&
        ((alternate.Letter && letter == QChar(alternate.Letter)) ||
         (!alternate.Letter && !accent.isNull() && accent == QChar(alternate.Accent))))
      traits.Second = alternate.Choice;
  return traits;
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

// The plan as it grows: which uppercase letter holds which code, and who wants which letter.
class Planner {
 public:
  Planner(LetterPlan& plan, const ExistingCharset& existing)
      : plan_(plan), codes_(existing.Codes) {}

  bool IsFree(char letter) const {
    return letter >= 'A' && letter <= 'Z' && codes_[letter - 'A'] == 0 && !taken_[letter - 'A'];
  }
  // The letter charset.nor gives this code already, if any.
  char Existing(std::uint8_t code, std::optional<std::uint8_t> lowerCode) const {
    for (char u = 'A'; u <= 'Z'; ++u)
      if (codes_[u - 'A'] != 0 &&
          (codes_[u - 'A'] == code || (lowerCode && codes_[u - 'A'] == *lowerCode)))
        return u;
    return 0;
  }
  void Give(QChar letter, char chosen) {
    taken_[chosen - 'A'] = true;
    plan_.LetterOf[letter] = chosen;
  }

 private:
  LetterPlan& plan_;
  std::array<std::uint8_t, 26> codes_;
  std::array<bool, 26> taken_{};
};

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

// The letters are placed in rounds, so that no letter takes what another would be guessed by:
// those charset.nor maps already, those the player named, each on its base, each on its second
// letter, and the rest on a letter no other letter of the list wants.
LetterPlan PlanLetters(const std::vector<LetterUse>& letters, const ExistingCharset& existing,
                       const std::map<QChar, char>& wanted) {
  LetterPlan plan;
  if (existing.Exists) {
    plan.Charset = existing.Charset;
    plan.CodePage = CodePageOfCharset(existing.Charset);
  } else {
    plan.CodePage = BestCodePage(letters, plan.Charset);
  }
  Planner planner(plan, existing);
  struct Pending {
    QChar Letter;
    std::uint8_t Code;
    LetterTraits Traits;
  };
  std::vector<Pending> open;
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
    const char already = planner.Existing(*code, ByteInCodePage(plan.CodePage, letter));
    const auto want = wanted.find(letter);
    if (already && want != wanted.end() && want->second != already) {
      plan.Refused[letter] = Quote(letter) + " is " + std::string(1, already) +
                             " in the folder's charset.nor, not " + std::string(1, want->second);
      continue;
    }
    if (already) {
      plan.LetterOf[letter] = already;
      continue;
    }
    open.push_back({letter, *code, TraitsOf(letter)});
  }
  auto place = [&](const Pending& p, char letter) {
    planner.Give(p.Letter, letter);
  };
  auto isOpen = [&](const Pending& p) {
    return !plan.LetterOf.count(p.Letter) && !plan.Refused.count(p.Letter);
  };
  for (const Pending& p : open) {
    const auto want = wanted.find(p.Letter);
    if (want == wanted.end()) continue;
    if (planner.IsFree(want->second))
      place(p, want->second);
    else if (std::count_if(wanted.begin(), wanted.end(),
                           [&](const auto& w) { return w.second == want->second; }) > 1)
      plan.Refused[p.Letter] = "--letter names " + std::string(1, want->second) + " twice";
    else
      plan.Refused[p.Letter] = "charset.nor maps " + std::string(1, want->second) + " to " +
                               std::to_string(existing.Codes[want->second - 'A']) +
                               " already, not to " + Quote(p.Letter) + "'s " +
                               std::to_string(p.Code);
  }
  // A shared base goes to the accent that comes first in the order above, then the lower letter.
  std::vector<const Pending*> byRank;
  byRank.reserve(open.size());
  for (const Pending& p : open) byRank.push_back(&p);
  std::stable_sort(byRank.begin(), byRank.end(), [](const Pending* a, const Pending* b) {
    return std::pair(a->Traits.AccentRank, a->Letter.unicode()) <
           std::pair(b->Traits.AccentRank, b->Letter.unicode());
  });
  for (const Pending* p : byRank)
    if (isOpen(*p) && planner.IsFree(p->Traits.Base)) place(*p, p->Traits.Base);
  for (const Pending* p : byRank)
    if (isOpen(*p) && planner.IsFree(p->Traits.Second)) place(*p, p->Traits.Second);
  auto wantedByOther = [&](char letter) {
    for (const Pending& p : open)
      if (isOpen(p) && (p.Traits.Base == letter || p.Traits.Second == letter)) return true;
    return false;
  };
  // The rest in the order of their first use, so that the letters left without one are the last.
  for (const Pending& p : open) {
    if (!isOpen(p)) continue;
    char free = 0;
    for (char u = 'A'; u <= 'Z' && !free; ++u)
      if (planner.IsFree(u) && !wantedByOther(u)) free = u;
    for (char u = 'A'; u <= 'Z' && !free; ++u)
      if (planner.IsFree(u)) free = u;
    if (free)
      place(p, free);
    else
      plan.Refused[p.Letter] =
          Quote(p.Letter) + " finds no uppercase letter left: at most 26 national letters";
  }
  // charset.nor gains its lines in the order the letters are first used.
  for (const Pending& p : open)
    if (const auto at = plan.LetterOf.find(p.Letter); at != plan.LetterOf.end())
      plan.Added.push_back({at->second, p.Code});
  return plan;
}
