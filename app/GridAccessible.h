// The grid as assistive tools read it: a table of the cells of the square in use, each cell with
// its row, column, the letter the screen shows and the clues of its words; and the texts the grid
// announces when an entry begins or ends and when Check has marked the letters.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <vector>

#include "play/Judging.h"

class QWidget;

// Makes the paint box a table for assistive tools; once per application.
void InstallGridAccessibility();

class GridSpeech {
  Q_DECLARE_TR_FUNCTIONS(GridSpeech)

 public:
  // "C4": the row's ruler letter and the column's ruler number.
  static QString CellReference(int x, int y);
  // The letter the screen shows in the cell, "" for none (an empty or blocked cell never shows
  // one).
  static QString ShownLetter(int x, int y);
  // "Horizontal: bread, Vertical: cheese", from the clues of the words through the cell.
  static QString CluesOf(int x, int y);
  static QString EntryBegan(int x, int y, int length, int direction, int cursorX, int cursorY);
  static QString EntryEnded();
  static QString CheckResult(const std::vector<CheckMark>& marks);
};

// Announces the text on the grid: it becomes the grid's accessible description, which tells the
// tools that it changed.
void AnnounceOnGrid(QWidget* grid, const QString& text);
// Tells the tools that the cell (x, y) of the square in use has the focus within the grid.
void FocusGridCell(QWidget* grid, int x, int y);
// Tells the tools that the letters of the cells may have changed: every cell of the square.
void GridLettersChanged(QWidget* grid);
void GridCellChanged(QWidget* grid, int x, int y);
