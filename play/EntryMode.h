// Entry mode: the modal loop in which the player types one word into the grid.
#pragma once

#include <cstdint>

#include "play/EntryWindow.h"

// Enters the word with first letter (x, y), the given length and direction, the cursor starting
// offset cells after the first letter. Returns when the player presses Enter or Esc (after the
// completion test), when the window is closed, or at once while another entry runs.
void EnterWord(EntryWindow& window, std::int32_t x, std::int32_t y, std::int32_t length,
               std::int32_t direction, std::int32_t offset);
