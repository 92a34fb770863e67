// The layout of a sheet's page: heading, grid and clue lists, in points on the printable area.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <vector>

#include "sheet/SheetCrossword.h"

class QPainter;

struct SheetPage {
  const SheetCrossword* Crossword = nullptr;
  bool Key = false;  // the answer key: letters in the grid, answers in the lists
};

// Where the keys go: each after its puzzle, all after all puzzles, or nowhere.
enum class KeyPlacement { AfterEach, Last, None };

std::vector<SheetPage> ArrangePages(const std::vector<SheetCrossword>& crosswords,
                                    KeyPlacement keys);

// The grid's square on a printable area of the given size in points, with the area's top left at
// the origin: below the two heading lines, centred across, as large as leaves the clue lists
// the lower part of the page, and no cell wider than 1 cm.
QRectF GridArea(const QSizeF& area, std::int32_t size);

// Paints one page; the painter's units are points and its origin the printable area's top left.
// Black ink only.
void PaintSheetPage(QPainter& painter, const QSizeF& area, const SheetPage& page);
