// The start-up load and the category reload: the logic of the window's FormCreate and
// Button5Click, reaching the window only through a message box and the word-count label.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class WordListWindow {
 public:
  virtual ~WordListWindow() = default;
  // A modal box with one OK button and no icon; returns when the player closes it.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // A box with the application's title as caption.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void SetWordCountCaption(const std::string& text) = 0;
};

// nouns.dic into the empty pool; "File error" when it does not open.
void LoadStartupDictionary(WordListWindow& window);

// The caption of the word-count label.
void ShowWordCount(WordListWindow& window);

// LetterMap to zeros, then charset.nor under a guard of its own: an error shows
// "Charset file error!" and keeps what was read until then.
void LoadNationalLetters(WordListWindow& window);

// Rebuilds the pool from Categories, reports files that do not open, shows the word count and
// reports duplicate pairs.
void ReloadCategories(WordListWindow& window);

// Calls visit(i, j) for every two pool entries i < j with equal answers or equal clues, in the
// order the duplicate report shows them.
void ForEachDuplicate(const std::function<void(std::int32_t, std::int32_t)>& visit);

// One box "clue - answer" per pair of pool entries with equal answers or equal clues.
void ReportDuplicates(WordListWindow& window);
