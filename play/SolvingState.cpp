// The entry-mode flags and their reset.
#include "play/SolvingState.h"

#include "play/Judging.h"

std::uint8_t Entering = 0;
std::uint8_t KeyReady = 0;
std::uint8_t LastKey = 0;

void ResetSolvingState() {
  Entering = 0;
  KeyReady = 0;
  LastKey = 0;
  Solved = 0;
}
