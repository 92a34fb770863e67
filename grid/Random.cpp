// A Mersenne Twister; a draw drops its lowest bit so that it fits 31 bits.
#include "grid/Random.h"

#include <ctime>
#include <random>

namespace {
std::mt19937 Source;
std::uint32_t Seed = std::mt19937::default_seed;
std::uint64_t Draws = 0;
}  // namespace

void SeedRandom(std::uint32_t seed) {
  Source.seed(seed);
  Seed = seed;
  Draws = 0;
}

void SeedRandomFromClock() { SeedRandom(static_cast<std::uint32_t>(std::time(nullptr))); }

std::int32_t RandomDraw() {
  ++Draws;
  return static_cast<std::int32_t>(Source() >> 1);
}

std::uint32_t CurrentSeed() { return Seed; }

std::uint64_t DrawsSinceSeed() { return Draws; }
