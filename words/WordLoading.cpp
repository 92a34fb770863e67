// Filling the pool at start-up and from the chosen categories.
#include "words/WordLoading.h"

#include <vector>

#include "words/NationalLetters.h"
#include "words/Translatable.h"
#include "words/WordPool.h"

namespace {

const std::string FileErrorCaption = QT_TRANSLATE_NOOP("Messages", "File error");
const std::string DuplicateCaption = QT_TRANSLATE_NOOP("Messages", "Duplicate words");

// The box that stands for every duplicate pair after the first DuplicateBoxLimit, naming the next
// few of them the way their own boxes would.
std::string MoreDuplicatesText(long long more, const std::vector<std::string>& next) {
  std::string text =
      WithNumbers(QT_TRANSLATE_NOOP("Messages", "Further duplicate pairs: %1. The next of them:"),
                  {more});
  for (const std::string& pair : next) text += "\n" + pair;
  return text;
}

// What the box of the duplicate pair (i, j) shows: the earlier entry.
std::string DuplicateText(std::int32_t i) { return WordPool[i].Clue + " - " + WordPool[i].Answer; }

// Told once per load, after its files were read, when the full pool left lines out.
void ReportOverflow(WordListWindow& window) {
  if (!PoolOverflowed) return;
  window.ShowMessage(
      WithNumbers(QT_TRANSLATE_NOOP("Messages",
                                    "The word pool holds at most %1 pairs. The "
                                    "first %2 were kept and the rest were left out."),
                  {PoolCapacity, PoolCount}));
}

// Each load starts from an empty pool and a clear overflow flag.
void EmptyPool() {
  PoolCount = 0;
  PoolOverflowed = false;
}

}  // namespace

void LoadStartupDictionary(WordListWindow& window) {
  EmptyPool();
  if (!ReadDictionary(StartupDictionary)) window.MessageBox(StartupDictionary, FileErrorCaption);
  ReportOverflow(window);
}

void ShowWordCount(WordListWindow& window) { window.SetWordCountCaption(WordCountText()); }

void LoadNationalLetters(WordListWindow& window) {
  LetterMap.fill(0);
  try {
    ReadCharset();
  } catch (const std::exception&) {
    window.ShowMessage(QT_TRANSLATE_NOOP("Messages", "Charset file error!"));
  }
}

void ReloadCategories(WordListWindow& window) {
  EmptyPool();
  for (std::int32_t k = 0; k < CategoryCount && k < CategoryCapacity; ++k)
    if (!ReadDictionary(Categories[k])) window.MessageBox(Categories[k], FileErrorCaption);
  ReportOverflow(window);
  ShowWordCount(window);
  ReportDuplicates(window);
}

void ForEachDuplicate(const std::function<void(std::int32_t, std::int32_t)>& visit) {
  for (std::int32_t i = 0; i + 1 < PoolCount; ++i) {
    const Words& first = WordPool[i];
    for (std::int32_t j = i + 1; j < PoolCount; ++j) {
      const Words& second = WordPool[j];
      if (first.Answer == second.Answer || first.Clue == second.Clue) visit(i, j);
    }
  }
}

void ReportDuplicates(WordListWindow& window) {
  long long found = 0;
  std::vector<std::string> next;
  ForEachDuplicate([&](std::int32_t i, std::int32_t) {
    ++found;
    if (found <= DuplicateBoxLimit)
      window.MessageBox(DuplicateText(i), DuplicateCaption);
    else if (next.size() < DuplicatesNamedAfterLimit)
      next.push_back(DuplicateText(i));
  });
  if (found > DuplicateBoxLimit)
    window.MessageBox(MoreDuplicatesText(found - DuplicateBoxLimit, next), DuplicateCaption);
}
