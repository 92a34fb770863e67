// The key-code table. Letters and digits keep their codes; symbols are the keys of a US layout, so
// a shifted digit still gives the digit's key.
#include "ui/KeyTranslation.h"

#include <Qt>

#include "text/CodePages.h"

namespace {

struct KeyTableRow {
  int QtKey;
  std::uint16_t Code;
};

// Symbols whose keypad key has a code other than the main block's: an asterisk is 106 here but 56,
// the 8 key, in Keys. The decimal key may type a period or a comma depending on the layout, so
// both give 110.
constexpr KeyTableRow KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// Searched from the top, the first match winning. Several Qt keys may share a code, since Qt names
// the typed symbol and the code names the physical key.
constexpr KeyTableRow Keys[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    // The digit row with Shift held.
    {Qt::Key_ParenRight, 48},
    {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
    // Punctuation keys, unshifted and shifted.
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

}  // namespace

// Ranges are computed first, then the tables are searched. Qt's values for A to Z are the ASCII
// capitals, 65 to 90, which are also the key codes.
std::uint16_t VirtualKeyCode(int qtKey, bool keypad) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::uint16_t>(qtKey);
  // The 5 of the main block stays 53, that of the keypad becomes 96 + 5 = 101.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<std::uint16_t>(keypad ? 96 + (qtKey - Qt::Key_0) : qtKey);
  // F1 gives 112 and F24 gives 135.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return static_cast<std::uint16_t>(112 + (qtKey - Qt::Key_F1));
  // The keypad table must come before the general one, or keypad plus would give 187 instead of
  // 107. Keypad keys it does not list, such as Enter or the arrows, fall through to the general
  // table.
  if (keypad)
    for (const KeyTableRow& key : KeypadKeys)
      if (key.QtKey == qtKey) return key.Code;
  for (const KeyTableRow& key : Keys)
    if (key.QtKey == qtKey) return key.Code;
  return 0;
}

// Finds the letter key whose entry in letterMap, a byte in the given character set, is the typed
// character. Entry 0 belongs to A and entry 25 to Z; if two entries match, the earlier one wins.
std::uint16_t NationalLetterKey(const QString& typed, const std::array<std::uint8_t, 26>& letterMap,
                                std::uint8_t charset) {
  // Keys such as the arrows type no text, and a longer text cannot equal a single decoded byte.
  if (typed.size() != 1) return 0;
  const QChar c = typed[0];
  // Plain Latin letters already have their own codes through VirtualKeyCode and must not be
  // redirected to another letter's key.
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return 0;
  for (std::size_t i = 0; i < letterMap.size(); ++i) {
    // A zero entry means that the letter has no national character.
    if (letterMap[i] == 0) continue;
    // Through the decoded table: a decoder per entry would be built again at every key press.
    const QString national =
        FromCharsetBytes(charset, std::string(1, static_cast<char>(letterMap[i])));
    if (national == QChar(QChar::ReplacementCharacter)) continue;  // a byte the code page lacks
    // Ignoring case lets both forms of a letter find the same key: with 0xE4 of windows-1252 in
    // entry 0, a small or a capital a-umlaut gives 65, the A key.
    if (QString::compare(typed, national, Qt::CaseInsensitive) == 0)
      return static_cast<std::uint16_t>(65 + i);
  }
  return 0;
}
