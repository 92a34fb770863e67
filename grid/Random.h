// The process-wide pseudo-random source of the generator: seeded once, 31-bit draws.
#pragma once

#include <cstdint>

void SeedRandom(std::uint32_t seed);
// Seeds with the time in whole seconds, as the program does once at start-up.
void SeedRandomFromClock();
// An integer from 0 to 2147483647.
std::int32_t RandomDraw();
// The last seed given, and the draws made since: a build that starts with none drawn is the one
// that the seed alone rebuilds.
std::uint32_t CurrentSeed();
std::uint64_t DrawsSinceSeed();
