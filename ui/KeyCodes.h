// Qt's keys as the Windows virtual-key codes that the key handler works with.
#pragma once

#include <cstdint>

// The code of a key (a Qt::Key value), 0 for a key that has none. Keys of the numeric keypad
// have codes of their own.
std::uint16_t VirtualKeyCode(int qtKey, bool keypad);
