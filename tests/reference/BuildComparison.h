// The program's generator and its reference run on the same pool, seed and size, and what each
// build left behind, to be compared line by line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "grid/BuildWindow.h"
#include "reference/GeneratorPools.h"

using Generator = void (*)(BuildWindow&);

// Everything a build leaves behind, as lines of text: every field of all 400 cells, all 40 table
// entries with the counters, and every call the window received with the number of pumps made
// before it, so that a placement, restart or progress step at another attempt shows as a
// difference. The build runs on the pool, size and seed from a cleared grid; the window presses
// Cancel at the given pump (0 never) and runs onPump at every pump before that. The globals are
// left as the build left them.
std::vector<std::string> OutcomeOf(Generator build, const WordPairs& pool, int size, unsigned seed,
                                   long long cancelAtPump,
                                   std::function<void(long long)> onPump = nullptr);

// The first line where the two differ, or an empty text.
std::string FirstDifference(const std::vector<std::string>& program,
                            const std::vector<std::string>& reference);
