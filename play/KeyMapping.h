// The key handler's translation of a key-down into the letter encoding: plain letters lowercase,
// national letters uppercase, left in the one-key slot for entry mode.
#pragma once

#include <cstdint>

// Sets LastKey from the key code and the Shift state, then KeyReady = 1, on every key-down, in
// entry mode or not. The window's FormKeyDown calls it and lets the key through to the focused
// control.
void MapKeyDown(std::uint16_t key, bool shift);
