// Single-byte code pages: the system's (from the user's locale), for the window's texts, and the
// one a font character set draws its letter bytes in.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct CharsetCodePage {
  std::uint8_t Charset;
  const char* CodePage;
};

// The font character sets that draw in a code page of their own, the Western European set first
// and the single-byte pages of European languages before the others. Character set 1 draws in
// the system's code page; any number not listed draws as 0 does.
inline constexpr std::array<CharsetCodePage, 12> CharsetCodePages = {{
    {0, "windows-1252"},
    {238, "windows-1250"},
    {162, "windows-1254"},
    {186, "windows-1257"},
    {161, "windows-1253"},
    {204, "windows-1251"},
    {177, "windows-1255"},
    {178, "windows-1256"},
    {163, "windows-1258"},
    {222, "windows-874"},
    {77, "macintosh"},
    {255, "IBM437"},
}};

// The code page a font character set draws its letter bytes in.
const char* CodePageOfCharset(std::uint8_t charset);

// The system's single-byte code page, from the user's locale.
const char* SystemCodePage();

// Byte strings of the window in the system's code page.
QString FromSystemBytes(const std::string& bytes);

// The code page of a folder's clues: that of the character set its clues.nor names, or the
// system's code page when the folder names none.
const char* ClueCodePageOf(std::optional<std::uint8_t> clueCharset);
// The clues of the word lists in use are decoded in this code page; the system's until set.
void UseClueCodePage(const char* codePage);
const char* ClueCodePage();
// Clues (and the texts of the window that show them) in the clue code page.
QString FromClueBytes(const std::string& bytes);
// Bytes in a code page named as the table names them.
QString FromCodePageBytes(const char* codePage, const std::string& bytes);

// A byte string drawn in a font character set; each code page is decoded once and then looked up,
// a byte it has no single character for becoming the replacement character.
QString FromCharsetBytes(std::uint8_t charset, const std::string& bytes);
