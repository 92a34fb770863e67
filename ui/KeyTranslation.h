// Qt's keys as the Windows virtual-key codes that the key handler works with, and the national
// letters that the player's own keyboard types.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The code of a key (a Qt::Key value), 0 for a key that has none. Keys of the numeric keypad
// have codes of their own.
std::uint16_t VirtualKeyCode(int qtKey, bool keypad);

// The letter key (65 + index) whose national letter in letterMap is the typed character, upper or
// lower case, each entry's byte read in the code page of the font character set; 0 when there is
// none. Entries 0 have no national letter; where two entries give the same character the first
// wins. Plain letters a to z stay the letters of their own keys and never match.
std::uint16_t NationalLetterKey(const QString& typed, const std::array<std::uint8_t, 26>& letterMap,
                                std::uint8_t charset);
