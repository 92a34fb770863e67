// Single-byte code pages: the system's (from the user's locale), for the window's texts, and the
// one a font character set draws its letter bytes in.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

// Byte strings of the window (clues, messages) in the system's code page.
QString FromSystemBytes(const std::string& bytes);

// A byte string drawn in a font character set; each code page is decoded once and then looked up,
// a byte it has no single character for becoming the replacement character.
QString FromCharsetBytes(std::uint8_t charset, const std::string& bytes);
