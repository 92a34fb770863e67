// The squares of cells in use at each grid size.
#include "grid/CellSet.h"

const CellSet& CellSet::Square(std::int32_t n) {
  static const std::array<CellSet, MaxGridSize + 1> squares = [] {
    std::array<CellSet, MaxGridSize + 1> out{};
    for (int size = 0; size <= MaxGridSize; ++size)
      for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) out[size].Insert(x, y);
    return out;
  }();
  static const CellSet none{};
  return n >= 0 && n <= MaxGridSize ? squares[n] : none;
}
