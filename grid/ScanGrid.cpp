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

void SetBit(std::uint32_t& mask, std::uint32_t bit, bool on) { mask = on ? mask | bit : mask & ~bit; }

}  // namespace

void ScanGrid::Rebuild(std::int32_t n) {
  size_ = n;
  rows_ = {};
  columns_ = {};
  rowBytes_ = {};
  columnBytes_ = {};
  noted_ = {};
  for (std::int32_t x = 0; x < n; ++x)
    for (std::int32_t y = 0; y < n; ++y) NoteCell(x, y);
}

void ScanGrid::NoteCell(std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x >= size_ || y >= size_) return;
  const std::uint8_t before = noted_[x][y];
  const std::uint8_t now = Grid[x][y].Solution;
  noted_[x][y] = now;
  auto note = [before, now](Line& masks, ByteLines& bytes, std::int32_t line,
                            std::int32_t position) {
    const std::uint32_t bit = Bit(position);
    SetBit(masks.blocked, bit, now == Blocked);
    SetBit(masks.filled, bit, now != 0 && now != Blocked);
    SetBit(masks.letter, bit, now > Blocked);
    bytes[before][line + 1] &= ~bit;
    bytes[now][line + 1] |= bit;
  };
  note(rows_[y + 1], rowBytes_, y, x);
  note(columns_[x + 1], columnBytes_, x, y);
}

void ScanGrid::NoteWord(const Start& s, const std::string& word) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(word.size()); ++i) {
    std::int32_t x = s.x, y = s.y;
    StepAlong(s.direction, x, y, i);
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
  for (std::int32_t line = 0; line < size_; ++line) {
    for (const std::int32_t direction : {Horizontal, Vertical}) {
      const bool across = direction == Horizontal;
      const Lines& lines = across ? rows_ : columns_;
      std::uint32_t starts = CrossingStarts(lines, across ? rowBytes_ : columnBytes_, line, word);
      for (; starts != 0; starts &= starts - 1) {
        const std::int32_t first = std::countr_zero(starts) - 1;
        const std::uint32_t crossings = lines[line + 1].filled & Span(first, length);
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

std::uint32_t ScanGrid::CrossingStarts(const Lines& lines, const ByteLines& bytes,
                                       std::int32_t line, const std::string& word) const {
  // Bit s + 1 of each mask below speaks of the start at position s: a mask of cells shifted right
  // by i tells about the word's letter i.
  const std::int64_t length = static_cast<std::int64_t>(word.size());
  if (length == 0 || length >= size_) return 0;
  const Line& here = lines[line + 1];
  std::uint32_t crossing = 0, clash = 0;
  for (std::int64_t i = 0; i < length; ++i) {
    const std::uint32_t same = bytes[static_cast<std::uint8_t>(word[i])][line + 1] >> i;
    crossing |= same;
    clash |= ((here.filled >> i) & ~same) | (here.blocked >> i);
  }
  // The guard cells: before the first letter and after the last, the diagonals before the first
  // letter (position s - 1) and the cells beside the second (position s + 1) in the two
  // neighbouring lines.
  const std::uint32_t beside = lines[line].letter | lines[line + 2].letter;
  clash |= (here.letter << 1) | (here.letter >> length) | (beside << 1) | (beside >> 1);
  // Starts from 0 to n - 1 - length: the strict bound keeps the last column or row free.
  return crossing & ~clash & Span(0, size_ - length);
}

bool ScanGrid::ScanEveryCell(const std::string& word, Start& found) const {
  const std::int32_t length = static_cast<std::int32_t>(word.size());
  for (std::int32_t x = 0; x < size_; ++x)
    for (std::int32_t y = 0; y < size_; ++y) {
      const std::uint8_t solution = Grid[x][y].Solution;
      if (solution == Blocked) continue;
      for (std::int32_t k = 0; k < length; ++k) {
        const bool candidate = solution == static_cast<std::uint8_t>(word[k]) ||
                               (solution == 0 && PlacedCount == 0);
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
  if (s.x < 0 || s.y < 0 || s.x >= size_ || s.y >= size_) return false;
  const bool across = s.direction != Vertical;
  const std::int32_t line = across ? s.y : s.x, first = across ? s.x : s.y;
  if (first + length >= size_) return false;  // strict: the last column or row is never reached
  const Lines& lines = across ? rows_ : columns_;
  const Line& here = lines[line + 1];
  const std::uint32_t span = Span(first, length);
  if (here.blocked & span) return false;
  if (here.letter & (Bit(first - 1) | Bit(first + length))) return false;
  if ((lines[line].letter | lines[line + 2].letter) & (Bit(first - 1) | Bit(first + 1)))
    return false;
  for (std::int64_t i = 0; i < length; ++i) {
    const Cell& cell = across ? Grid[first + i][line] : Grid[line][first + i];
    if (cell.Solution != 0 && cell.Solution != static_cast<std::uint8_t>(word[i])) return false;
  }
  return true;
}
