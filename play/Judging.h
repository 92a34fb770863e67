// Judging the player's letters: the congratulation flag.
#pragma once

#include <cstdint>

// 1 once the grid in use was completed or revealed; New sets it back to 0.
extern std::uint8_t Solved;
