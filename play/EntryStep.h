// One key of entry mode as a step: the word being entered, its cursor, and what a key does to the
// player's letters and to the screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "grid/Grid.h"

// The word in entry mode and its cursor. The cursor is a column for a horizontal word and a row
// for a vertical one, in grid coordinates, and always lies on one of the word's cells.
struct EntryState {
  std::int32_t X = 0;  // the first cell
  std::int32_t Y = 0;
  std::int32_t Length = 1;
  std::int32_t Direction = Horizontal;
  std::int32_t Cursor = 0;

  std::int32_t First() const { return Direction == Vertical ? Y : X; }
  std::int32_t Last() const { return First() + Length - 1; }
};

// One cell to draw again: highlight 0 for a cell of the word, 1 for the cursor cell.
struct CellRedraw {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  int Highlight = 0;
  bool operator==(const CellRedraw&) const = default;
};

// A key redraws at most two cells, in this order.
class KeyRedraws {
 public:
  void Add(const CellRedraw& cell) { cells_[count_++] = cell; }
  const CellRedraw* begin() const { return cells_.data(); }
  const CellRedraw* end() const { return cells_.data() + count_; }

 private:
  std::array<CellRedraw, 2> cells_{};
  int count_ = 0;
};

struct EntryOutcome {
  EntryState State;
  KeyRedraws Redraws;
  bool Ended = false;  // Enter or Esc
};

// The word that entry mode may write: the cells of the given word that lie in the grid in use,
// with the cursor at first cell + offset, moved onto the nearest of those cells when the offset
// points elsewhere. Nothing when the direction is neither Horizontal nor Vertical or no cell of
// the word lies in the grid.
std::optional<EntryState> BeginEntry(std::int32_t x, std::int32_t y, std::int32_t length,
                                     std::int32_t direction, std::int32_t offset);

// What entry mode draws when it starts: every cell of the word with highlight 0, then the cursor
// cell with highlight 1.
std::vector<CellRedraw> WordRedraws(const EntryState& state);

// Acts on one translated key. Writes only the Entered field of the word's cells in grid; every
// write comes before the cells are drawn, so the redraws show the new letters.
EntryOutcome StepEntry(const EntryState& state, std::uint8_t key, GridColumns& grid);
