// Drawing the crossword: the whole picture composed in the off-screen bitmap, and single cells
// drawn straight onto the screen for entry mode.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"

// The off-screen picture of the grid, the size of the paint box; created at start-up and released
// when the window closes.
extern std::unique_ptr<Bitmap> GridBitmap;

// The size of the grid's letters: 12 points on the 20 by 20 grid, 16 on the smaller ones.
int LetterPoints();

// Frame, rulers and grid lines, then, unless a build is running, every cell. False when the cells
// were left out.
bool ComposeGridPicture(Bitmap& bitmap, bool buildRunning);

// The font of the grid's letters in the given colour; the weight is left as the canvas has it.
void SetLetterFont(Canvas& canvas, const QColor& colour);

// One letter byte in its display form, centred on the cell in the canvas's current font.
void DrawCellLetter(Canvas& canvas, int x, int y, std::uint8_t letter);
// A character already in its display form, centred the same way; 0 draws nothing.
void DrawShownLetter(Canvas& canvas, int x, int y, std::uint8_t shown);

// A cell of the word being entered (aqua) or the cursor cell (lime, highlight not 0), with its
// entered letter in black; the weight is left as the canvas has it.
void DrawHighlightedCell(Canvas& canvas, int x, int y, std::uint8_t highlight);
