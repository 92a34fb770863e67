// A Mersenne Twister; a draw drops its lowest bit so that it fits 31 bits.
#include "grid/Random.h"

#include <ctime>
#include <random>

namespace {
std::mt19937 Source;
}

void SeedRandom(std::uint32_t seed) { Source.seed(seed); }

void SeedRandomFromClock() { SeedRandom(static_cast<std::uint32_t>(std::time(nullptr))); }

std::int32_t RandomDraw() { return static_cast<std::int32_t>(Source() >> 1); }
