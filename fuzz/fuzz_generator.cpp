// Fuzzes the generator against its plain reference: the input gives the grid size, the seed, a
// size change and a cancel point, and a pool of answers of any bytes; both generators build on it
// and must leave the same grid, the same tables and the same window calls at the same pumps.
//
// The input, byte by byte:
//   0       the size: 10, 15 or 20 (the byte modulo 3)
//   1 to 4  the seed, least significant byte first
//   5       bit 0: the size changes during the build; bit 1: the player presses Cancel (without
//           it, a build that has not finished is cancelled at MaxPumps)
//   6       the new size, as byte 0
//   7, 8    the pump at which the size changes, and 9, 10 the pump of Cancel (each modulo
//           MaxPumps, plus 1)
//   then    the answers, each a length byte and that many bytes (the last one takes what is
//           left), at most the pool's 1000; the clue of answer i is "c" and i.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzCheck.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "reference/BuildComparison.h"
#include "reference/ReferenceGenerator.h"
#include "support/TestSupport.h"
#include "words/WordPool.h"

namespace {

// Every build ends by this pump: two restarts after 500 failed attempts each, and then some. The
// reference scans every cell for every letter at every attempt, so the bound sets the pace.
constexpr long long MaxPumps = 1200;
constexpr std::size_t HeaderSize = 11;

int SizeOf(std::uint8_t byte) { return GridSizes[byte % GridSizes.size()]; }

long long PumpOf(const std::uint8_t* bytes) { return (bytes[0] | (bytes[1] << 8)) % MaxPumps + 1; }

struct BuildInput {
  int size = 10;
  unsigned seed = 0;
  int changedSize = 0;  // 0: no change
  long long changeAtPump = 0;
  long long cancelAtPump = MaxPumps;
  WordPairs pool;
};

BuildInput Parse(const std::uint8_t* data, std::size_t size) {
  BuildInput input;
  std::uint8_t header[HeaderSize] = {};
  for (std::size_t i = 0; i < HeaderSize && i < size; ++i) header[i] = data[i];
  input.size = SizeOf(header[0]);
  input.seed = header[1] | (header[2] << 8) | (header[3] << 16) | (unsigned{header[4]} << 24);
  if (header[5] & 1) {
    input.changedSize = SizeOf(header[6]);
    input.changeAtPump = PumpOf(header + 7);
  }
  if (header[5] & 2) input.cancelAtPump = PumpOf(header + 9);
  for (std::size_t at = HeaderSize; at < size && input.pool.size() < PoolCapacity;) {
    const std::size_t length = data[at++];
    const std::size_t taken = length < size - at ? length : size - at;
    input.pool.emplace_back("c" + std::to_string(input.pool.size()),
                            std::string(reinterpret_cast<const char*>(data + at), taken));
    at += taken;
  }
  return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const BuildInput input = Parse(data, size);
  auto resize = [&input](long long pump) {
    if (input.changedSize != 0 && pump == input.changeAtPump) GridSize = input.changedSize;
  };
  const auto program =
      OutcomeOf(BuildCrossword, input.pool, input.size, input.seed, input.cancelAtPump, resize);
  const auto reference = OutcomeOf(ReferenceBuildCrossword, input.pool, input.size, input.seed,
                                   input.cancelAtPump, resize);
  const std::string difference = FirstDifference(program, reference);
  if (!difference.empty()) std::fprintf(stderr, "%s\n", difference.c_str());
  FUZZ_CHECK(difference.empty());
  ResetAllState();  // frees what the run allocated, so that no run looks like a leak
  return 0;
}
