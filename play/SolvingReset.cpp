// Resetting the flags of solving, for tests.
#include "play/SolvingReset.h"

#include "play/EntryFlags.h"
#include "play/Judging.h"

void ResetSolvingState() {
  Entering = 0;
  KeyReady = 0;
  LastKey = 0;
  Solved = 0;
}
