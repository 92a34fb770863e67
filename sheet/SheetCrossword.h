// A crossword as a sheet shows it: the letter cells, their numbers, the clue lists and the key.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "grid/Grid.h"

// One clue list entry: "7. dog (4)"; the key lists its answer after it.
struct SheetEntry {
  int Number = 0;
  QString Clue;
  int Length = 0;
  QString Answer;  // as the language writes it, in lowercase
  bool operator==(const SheetEntry&) const = default;
};

// The character a stored letter code is shown as, on the screen and on a sheet: its display
// letter in the font's character set. Empty for an uppercase letter without a national letter,
// which the grid leaves blank, and for a control byte (a tab that ends an answer).
QString ShownLetter(std::uint8_t code);

template <typename T>
using SheetCells = std::array<std::array<T, MaxGridSize>, MaxGridSize>;  // [x][y], as Grid

struct SheetCrossword {
  std::int32_t Size = 0;
  SheetCells<bool> LetterCell{};
  SheetCells<int> Number{};      // 0: no word starts here
  SheetCells<QString> Letter{};  // the key's letter as the grid shows it, in uppercase
  std::vector<SheetEntry> Across;
  std::vector<SheetEntry> Down;
  QString Title;    // a heading of the user's own; empty for none
  QString Details;  // the language pair, the size, the categories and the seed
};

// What the sheet's details line says besides the size.
struct SheetDescription {
  QString Title;
  QString Folder;  // the pair's folder, such as "en-pl", which names its languages
  QStringList Categories;
  std::optional<std::uint32_t> Seed;
};

// The crossword of Grid, PlacedWords and GridSize, its letters shown through the national letters
// of LetterMap in the code page of FontCharset and its clues in the system's code page. Words are
// numbered left to right, top to bottom; a cell that starts an across and a down word carries
// one number.
SheetCrossword TakeCrossword(const SheetDescription& description);

// "English → Polish · 15 × 15 · nouns · seed 42", the pair's words left out for a folder that is
// not a pair, the seed for a crossword that no seed rebuilds.
QString DetailsLine(const SheetDescription& description, std::int32_t size);
