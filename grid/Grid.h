// The crossword model: the cells, the table of placed words, the grid size and the three primitives
// the generator is built from.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

struct Cell {
  std::uint8_t Entered = 0;   // the player's letter; 0 = none
  std::uint8_t Solution = 0;  // 0 = empty, Blocked, or above Blocked: the solution letter
  std::int32_t AcrossIndex = 0;
  std::int32_t DownIndex = 0;
};

struct MatrWords {
  std::string Clue;
  std::string Answer;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Direction = 0;
};

inline constexpr int MaxGridSize = 20;
// The sizes the player can choose from, in the order the size chooser lists them, smallest first;
// a program starts with the first.
inline constexpr std::array<std::int32_t, 3> GridSizes = {10, 15, 20};
static_assert(GridSizes.back() == MaxGridSize);
inline constexpr int MaxPlacedWords = MaxGridSize * MaxGridSize / 10;

// Kind and direction codes.
inline constexpr std::int32_t Horizontal = 10;
inline constexpr std::int32_t Vertical = 11;
inline constexpr std::int32_t SingleCell = 12;

// The Solution value of a cell on which no word may put a letter.
inline constexpr std::uint8_t Blocked = 10;

using GridColumns = std::array<std::array<Cell, MaxGridSize>, MaxGridSize>;

extern GridColumns Grid;  // indexed [x][y], x outer
extern std::array<MatrWords, MaxPlacedWords> PlacedWords;
extern std::int32_t PlacedCount;
extern std::int32_t GridSize;
extern std::int32_t WordTarget;

// True when (x, y) lies in the n by n square of the grid in use.
inline bool InGrid(std::int32_t x, std::int32_t y) {
  return x >= 0 && y >= 0 && x < GridSize && y < GridSize;
}

// The side of the square in use, never beyond the 20 by 20 table, for code that may run with a
// size the grid was not built for.
inline std::int32_t SquareSide() { return std::clamp<std::int32_t>(GridSize, 0, MaxGridSize); }

// A cell holds a letter when its Solution is above Blocked.
inline bool HoldsLetter(const Cell& cell) { return cell.Solution > Blocked; }

// Free for a guard: empty or blocked. A byte from 1 to 9 (a tab that ends an answer) is no letter
// to draw, but it is a word's cell all the same, and no guard may stand on it.
inline bool FreeForGuard(const Cell& cell) {
  return cell.Solution == 0 || cell.Solution == Blocked;
}

// The words' cells sit along x for Horizontal and along y for Vertical; every kind that is not
// Vertical runs along x.
inline void StepAlong(std::int32_t kind, std::int32_t& x, std::int32_t& y, std::int32_t i) {
  if (kind == Vertical)
    y += i;
  else
    x += i;
}

void ClearGrid();
bool WordFits(std::int32_t x, std::int32_t y, const std::string& word, std::int32_t kind);
void PlaceWord(std::int32_t x, std::int32_t y, const std::string& word, std::int32_t kind,
               std::int32_t index);

// Back to the state of program start: every field of every cell 0, empty placed words, size 10.
void ResetGridState();
