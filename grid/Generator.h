// The crossword generator: random draws from the pool, first-fit placement, restart after 500
// failed attempts, one message pump per attempt.
#pragma once

#include <cstdint>
#include <string>

#include "grid/BuildWindow.h"

extern std::uint8_t CancelBuild;
// 1 from the moment a build shows its controls until it hides them again.
extern std::uint8_t BuildRunning;

inline constexpr int AttemptsBeforeRestart = 500;

// False for an answer that fits nowhere on an n by n grid: an empty one, or one of n letters or
// more (a word never reaches the last column or row).
bool CanEverFit(const std::string& answer, std::int32_t n);

void BuildCrossword(BuildWindow& window);

// CancelBuild and BuildRunning back to their program-start value 0.
void ResetGeneratorState();
