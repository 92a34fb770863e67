// Resetting the flags of solving, for tests.
#pragma once

// Entering, KeyReady, LastKey and Solved back to their program-start value 0.
void ResetSolvingState();
