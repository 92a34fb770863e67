// The flags of entry mode, the one-key slot that the key handler fills, and resetting them.
#pragma once

#include <cstdint>

extern std::uint8_t Entering;  // 1 while entry mode runs
extern std::uint8_t KeyReady;  // 1 when LastKey holds a key entry mode has not taken yet
extern std::uint8_t LastKey;   // the translated key; 0 = no usable key

// Entering, KeyReady, LastKey and Solved back to their program-start value 0, for tests.
void ResetSolvingState();
