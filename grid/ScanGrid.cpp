// The generator's quick view of the grid: the first-fit scan on bit masks of rows and columns.
#include "grid/ScanGrid.h"

#include <bit>
#include <limits>

namespace {

// The bit of position i in a line's masks.
constexpr std::uint32_t Bit(std::int64_t i) { return std::uint32_t{1} << (i + 1); }

// The bits of positions first to first + length - 1.
constexpr std::uint32_t Span(std::int64_t first, std::int64_t length) {
  return ((std::uint32_t{1} << length) - 1) << (first + 1);
}

void SetBit(std::uint32_t& mask, std::uint32_t bit, bool on) {
  mask = on ? mask | bit : mask & ~bit;
}

}  // namespace

void ScanGrid::Rebuild(std::int32_t n) {
  size_ = n;
  rows_ = {};
  columns_ = {};
  noted_ = {};
  for (std::int32_t x = 0; x < n; ++x)
    for (std::int32_t y = 0; y < n; ++y) NoteCell(x, y);
}

void ScanGrid::NoteCell(std::int32_t x, std::int32_t y) {
  if (!Inside(x, y)) return;
  const std::uint8_t before = noted_[x][y];
  const std::uint8_t now = Grid[x][y].Solution;
  noted_[x][y] = now;
  auto note = [before, now](Lines& lines, std::int32_t line, std::int32_t position) {
    const std::uint32_t bit = Bit(position);
    SetBit(lines.BlockedCells[line + 1], bit, now == Blocked);
    SetBit(lines.Filled[line + 1], bit, now != 0 && now != Blocked);
    lines.Holding[before][line + 1] &= ~bit;
    lines.Holding[now][line + 1] |= bit;
  };
  note(rows_, y, x);
  note(columns_, x, y);
}

void ScanGrid::NoteWord(const Start& s, const std::string& word) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(word.size()); ++i) {
    std::int32_t x = s.X, y = s.Y;
    StepAlong(s.Direction, x, y, i);
    NoteCell(x, y);
  }
}

void ScanGrid::NoteGuards(const Start& s, std::int32_t length) {
  for (const auto& [x, y] : GuardCells(s, length)) NoteCell(x, y);
}

bool ScanGrid::FindFirstStart(const std::string& word, Start& found) const {
  // Before the first placement every empty cell is a candidate, and so it is for a word with a
  // zero byte: those scans go cell by cell.
  if (PlacedCount == 0 || word.find('\0') != std::string::npos) return ScanEveryCell(word, found);

  // Otherwise the plain scan tries a start only from a cell that holds the word's letter, and
  // first from the first such cell of the start in scan order: the leftmost crossing of a
  // horizontal start, the topmost of a vertical one. Every filled cell of a fitting start is such
  // a crossing, and whether a start fits does not depend on where it is tried from. So the scan's
  // answer is the fitting start whose first crossing comes first, then by the crossing's letter
  // position, then across before down.
  const std::int64_t length = static_cast<std::int64_t>(word.size());
  auto best = std::numeric_limits<std::int64_t>::max();
  for (const std::int32_t direction : {Horizontal, Vertical}) {
    const bool across = direction == Horizontal;
    const Lines& lines = across ? rows_ : columns_;
    const PerLine starts = CrossingStarts(lines, word);
    for (std::int32_t line = 0; line < size_; ++line) {
      for (std::uint32_t rest = starts[line + 1]; rest != 0; rest &= rest - 1) {
        const std::int32_t first = std::countr_zero(rest) - 1;
        const std::uint32_t crossings = lines.Filled[line + 1] & Span(first, length);
        const std::int32_t k = std::countr_zero(crossings) - 1 - first;
        const std::int32_t x = across ? first + k : line, y = across ? line : first + k;
        const std::int64_t order = ((std::int64_t{x} * MaxGridSize + y) * 32 + k) * 2 + !across;
        if (order >= best) continue;
        best = order;
        found = across ? Start{first, line, Horizontal} : Start{line, first, Vertical};
      }
    }
  }
  return best != std::numeric_limits<std::int64_t>::max();
}

VERBAMESH_AVX2_CLONE ScanGrid::PerLine ScanGrid::CrossingStarts(const Lines& lines,
                                                                const std::string& word) const {
  // Bit s + 1 of each mask below speaks of the start at position s: a mask of cells shifted right
  // by i tells about the word's letter i. Every entry is assigned before it is read (no zeroing
  // first: on arrays this small it costs more than the tests).
  PerLine starts, crossing, clash;
  const std::int64_t length = static_cast<std::int64_t>(word.size());
  if (length == 0 || length >= size_) {
    starts.fill(0);
    return starts;
  }
  auto letterTests = [&](std::int64_t i, auto combine) {
    const PerLine& same = lines.Holding[static_cast<std::uint8_t>(word[i])];
    for (int j = 0; j < LineCount; ++j) {
      const std::uint32_t sameHere = same[j] >> i;
      combine(crossing[j], sameHere);
      combine(clash[j], ((lines.Filled[j] >> i) & ~sameHere) | (lines.BlockedCells[j] >> i));
    }
  };
  letterTests(0, [](std::uint32_t& mask, std::uint32_t bits) { mask = bits; });
  for (std::int64_t i = 1; i < length; ++i)
    letterTests(i, [](std::uint32_t& mask, std::uint32_t bits) { mask |= bits; });
  // The guard cells: before the first letter and after the last, and in the two neighbouring
  // lines the diagonals before the first letter (position s - 1) and the cells beside the second
  // (position s + 1). Starts run from 0 to n - 1 - length: the strict bound keeps the last
  // column or row free. Lines outside the grid hold no cell, so they get no start.
  const std::uint32_t inside = Span(0, size_ - length);
  starts.front() = starts.back() = 0;
  for (int j = 1; j + 1 < LineCount; ++j) {
    const std::uint32_t beside = lines.Filled[j - 1] | lines.Filled[j + 1];
    const std::uint32_t guards =
        (lines.Filled[j] << 1) | (lines.Filled[j] >> length) | (beside << 1) | (beside >> 1);
    starts[j] = crossing[j] & ~(clash[j] | guards) & inside;
  }
  return starts;
}

bool ScanGrid::ScanEveryCell(const std::string& word, Start& found) const {
  const std::int32_t length = static_cast<std::int32_t>(word.size());
  for (std::int32_t x = 0; x < size_; ++x)
    for (std::int32_t y = 0; y < size_; ++y) {
      const std::uint8_t solution = Grid[x][y].Solution;
      if (solution == Blocked) continue;
      for (std::int32_t k = 0; k < length; ++k) {
        const bool candidate =
            solution == static_cast<std::uint8_t>(word[k]) || (solution == 0 && PlacedCount == 0);
        if (!candidate) continue;
        for (const Start s : {Start{x - k, y, Horizontal}, Start{x, y - k, Vertical}})
          if (Fits(s, word)) {
            found = s;
            return true;
          }
      }
    }
  return false;
}

bool ScanGrid::Fits(const Start& s, const std::string& word) const {
  // WordFits at the start and the six guard cells free, on the masks; all are required, so their
  // order does not change the answer.
  const std::int64_t length = static_cast<std::int64_t>(word.size());
  if (!Inside(s.X, s.Y)) return false;
  const bool across = s.Direction != Vertical;
  const std::int32_t line = across ? s.Y : s.X, first = across ? s.X : s.Y;
  if (first + length >= size_) return false;  // strict: the last column or row is never reached
  const Lines& lines = across ? rows_ : columns_;
  const std::uint32_t span = Span(first, length);
  if (lines.BlockedCells[line + 1] & span) return false;
  if (lines.Filled[line + 1] & (Bit(first - 1) | Bit(first + length))) return false;
  if ((lines.Filled[line] | lines.Filled[line + 2]) & (Bit(first - 1) | Bit(first + 1)))
    return false;
  for (std::int64_t i = 0; i < length; ++i) {
    const Cell& cell = across ? Grid[first + i][line] : Grid[line][first + i];
    if (cell.Solution != 0 && cell.Solution != static_cast<std::uint8_t>(word[i])) return false;
  }
  return true;
}
