// Single-byte code pages: the system's, for the window's texts, and the one a font character set
// draws its letter bytes in.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

// The Windows ANSI code page of a locale language ("de", "cs", ...), as Windows picks it.
const char* CodePageOfLanguage(const QString& language);

// The system's single-byte code page, from the user's locale.
const char* SystemCodePage();

// A font character-set number to the code page its bytes are drawn in.
const char* CodePageOfCharset(std::uint8_t charset);

// Byte strings of the window (clues, messages) in the system's code page.
QString FromSystemBytes(const std::string& bytes);

// One letter byte of a grid cell in the code page of a font character set.
QString FromCharsetByte(std::uint8_t charset, std::uint8_t byte);

// A byte string drawn in a font character set; each code page is decoded once and then looked up.
QString FromCharsetBytes(std::uint8_t charset, const std::string& bytes);
