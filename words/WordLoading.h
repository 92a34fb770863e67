// The start-up load and the category reload: the logic of the window's FormCreate and
// Button5Click, reaching the window only through a message box and the word-count label.
#pragma once

#include <cstddef>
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

// The word list loaded at start-up.
inline constexpr const char* StartupDictionary = "nouns.dic";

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

// A box per duplicate pair for the first ones; beyond them a single box counts the rest, so that a
// list of many equal lines (half a million pairs from a full pool) still lets the player go on.
inline constexpr long long DuplicateBoxLimit = 20;
// How many of the pairs beyond the limit that last box names.
inline constexpr std::size_t DuplicatesNamedAfterLimit = 3;

// One box "clue - answer" per pair of pool entries with equal answers or equal clues, for the
// first DuplicateBoxLimit pairs; then one box with the number of the others and the next few.
void ReportDuplicates(WordListWindow& window);
