// Printing the crossword on the screen: Ctrl+P opens the system's print dialog, which prints the
// sheet (or writes it to a PDF file) with its key on a second page.
#pragma once

#include <QPrinter>
#include <functional>

class QWidget;
class TForm1;

// Remembers whether the build about to start is the one its seed alone rebuilds, so that the
// sheet can name the seed.
void NoteBuildStart();

// Shows the print dialog and prints; nothing while a build or an entry runs, or with no crossword
// on the screen.
void PrintCrossword(TForm1& window);

// The dialog: true when the user chose to print. Tests replace it.
extern std::function<bool(QPrinter& printer, QWidget* parent)> RunPrintDialog;
