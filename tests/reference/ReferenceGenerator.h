// The generator written as plainly as its rules read: the oracle against which the program's fast
// generator is compared and measured. Slow by design; never used by the game.
#pragma once

#include "grid/BuildWindow.h"

// The same steps, draws and window calls as BuildCrossword, on the same globals, with its own
// fit test, writing and clearing.
void ReferenceBuildCrossword(BuildWindow& window);
