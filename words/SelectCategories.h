// The Select categories command: the category dialog, then the pool rebuilt from its choice.
#pragma once

class TForm2;
class WordListWindow;

// Shows the dialog modally; however it was closed, rebuilds the pool from Categories, reports
// files that do not open, shows the word count and reports duplicate pairs.
void SelectCategories(TForm2& dialog, WordListWindow& window);
