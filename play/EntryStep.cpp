// The key actions of entry mode: letters, the arrows along the word, Backspace, Enter and Esc.
#include "play/EntryStep.h"

#include <algorithm>

#include "play/KeyCodes.h"

namespace {

struct CellPosition {
  std::int32_t X;
  std::int32_t Y;
};

CellPosition CellAtPosition(const EntryState& state, std::int32_t position) {
  return state.Direction == Vertical ? CellPosition{state.X, position}
                                     : CellPosition{position, state.Y};
}

std::uint8_t& EnteredAt(GridColumns& grid, const EntryState& state, std::int32_t position) {
  const CellPosition cell = CellAtPosition(state, position);
  return grid[cell.X][cell.Y].Entered;
}

void AddCursorCell(EntryOutcome& outcome, int highlight) {
  const CellPosition cell = CellAtPosition(outcome.State, outcome.State.Cursor);
  outcome.Redraws.Add({cell.X, cell.Y, highlight});
}

void MoveBack(EntryOutcome& outcome) {
  EntryState& s = outcome.State;
  AddCursorCell(outcome, 0);
  if (s.Cursor > s.First()) --s.Cursor;
  AddCursorCell(outcome, 1);
}

void MoveOn(EntryOutcome& outcome) {
  EntryState& s = outcome.State;
  AddCursorCell(outcome, 0);
  if (s.Cursor < s.Last()) ++s.Cursor;
  AddCursorCell(outcome, 1);
}

void Backspace(EntryOutcome& outcome, GridColumns& grid) {
  EntryState& s = outcome.State;
  // A full word loses its last letter first, and on the first cell there is no letter before the
  // cursor: either way the cursor cell's own letter goes and the cursor stays.
  const bool fullWord = s.Cursor == s.Last() && EnteredAt(grid, s, s.Cursor) != 0;
  if (fullWord || s.Cursor <= s.First()) {
    EnteredAt(grid, s, s.Cursor) = 0;
    AddCursorCell(outcome, 1);
    return;
  }
  // Clears the letter before the cursor, not the cursor cell's own.
  EnteredAt(grid, s, s.Cursor - 1) = 0;
  AddCursorCell(outcome, 0);
  --s.Cursor;
  AddCursorCell(outcome, 1);
}

}  // namespace

std::optional<EntryState> BeginEntry(std::int32_t x, std::int32_t y, std::int32_t length,
                                     std::int32_t direction, std::int32_t offset) {
  if (direction != Horizontal && direction != Vertical) return std::nullopt;
  // The callers pass placed-word entries that may be left over from another build or size, so the
  // word is cut to the grid in use (and never beyond the 20 by 20 table) before anything is drawn.
  const std::int64_t n = SquareSide();
  const bool vertical = direction == Vertical;
  const std::int64_t across = vertical ? x : y;
  if (across < 0 || across >= n) return std::nullopt;

  const std::int64_t start = vertical ? y : x;
  const std::int64_t first = std::max<std::int64_t>(start, 0);
  const std::int64_t last = std::min<std::int64_t>(start + length - 1, n - 1);
  if (first > last) return std::nullopt;

  EntryState state;
  state.X = vertical ? x : static_cast<std::int32_t>(first);
  state.Y = vertical ? static_cast<std::int32_t>(first) : y;
  state.Length = static_cast<std::int32_t>(last - first + 1);
  state.Direction = direction;
  state.Cursor = static_cast<std::int32_t>(std::clamp<std::int64_t>(start + offset, first, last));
  return state;
}

std::vector<CellRedraw> WordRedraws(const EntryState& state) {
  std::vector<CellRedraw> cells;
  cells.reserve(state.Length + 1);
  for (std::int32_t position = state.First(); position <= state.Last(); ++position) {
    const CellPosition cell = CellAtPosition(state, position);
    cells.push_back({cell.X, cell.Y, 0});
  }
  const CellPosition cursor = CellAtPosition(state, state.Cursor);
  cells.push_back({cursor.X, cursor.Y, 1});
  return cells;
}

EntryOutcome StepEntry(const EntryState& state, std::uint8_t key, GridColumns& grid) {
  EntryOutcome outcome{state, {}, false};
  const bool horizontal = state.Direction == Horizontal;

  if (key == KeyCode::Enter || key == KeyCode::Esc) {
    // Both keep every letter typed.
    outcome.Ended = true;
  } else if (key >= KeyCode::A) {
    // Every code from 65 up is a letter and is stored unchanged; on the last cell the cursor
    // stays, so further letters overwrite it.
    EnteredAt(grid, state, state.Cursor) = key;
    MoveOn(outcome);
  } else if ((horizontal && key == KeyCode::Left) || (!horizontal && key == KeyCode::Up)) {
    MoveBack(outcome);
  } else if ((horizontal && key == KeyCode::Right) || (!horizontal && key == KeyCode::Down)) {
    MoveOn(outcome);
  } else if (key == KeyCode::Backspace) {
    Backspace(outcome, grid);
  }
  // Anything else, the arrows across the word and 0 among them, changes nothing.
  return outcome;
}
