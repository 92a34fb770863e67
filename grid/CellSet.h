// A set of grid cells kept in the generator's scan order (columns outer, rows inner), so that
// visiting its members in order visits them as the first-fit scan does.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "grid/Grid.h"

class CellSet {
 public:
  // Every cell of the n by n square in use.
  static const CellSet& Square(std::int32_t n);

  void Insert(std::int32_t x, std::int32_t y) {
    const int i = x * MaxGridSize + y;
    bits_[i / 64] |= std::uint64_t{1} << (i % 64);
  }

  CellSet& operator|=(const CellSet& other) {
    for (int w = 0; w < WordCount; ++w) bits_[w] |= other.bits_[w];
    return *this;
  }

  CellSet& operator&=(const CellSet& other) {
    for (int w = 0; w < WordCount; ++w) bits_[w] &= other.bits_[w];
    return *this;
  }

  // Calls visit(x, y) for each member in scan order until it returns true; true if one did.
  template <typename Visit>
  bool FindFirst(Visit visit) const {
    for (int w = 0; w < WordCount; ++w)
      for (std::uint64_t rest = bits_[w]; rest != 0; rest &= rest - 1) {
        const int i = w * 64 + std::countr_zero(rest);
        if (visit(static_cast<std::int32_t>(i / MaxGridSize),
                  static_cast<std::int32_t>(i % MaxGridSize)))
          return true;
      }
    return false;
  }

 private:
  static constexpr int WordCount = (MaxGridSize * MaxGridSize + 63) / 64;
  std::array<std::uint64_t, WordCount> bits_{};
};
