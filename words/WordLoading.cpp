// Filling the pool at start-up and from the chosen categories.
#include "words/WordLoading.h"

#include "words/NationalLetters.h"
#include "words/WordPool.h"

namespace {

const std::string FileErrorCaption = "File error";

// Told once per load, after its files were read, when the full pool left lines out.
void ReportOverflow(WordListWindow& window) {
  if (!PoolOverflowed) return;
  window.ShowMessage("The word pool holds at most " + std::to_string(PoolCapacity) +
                     " pairs. The first " + std::to_string(PoolCount) +
                     " were kept and the rest were left out.");
}

// Each load starts from an empty pool and a clear overflow flag.
void EmptyPool() {
  PoolCount = 0;
  PoolOverflowed = false;
}

}  // namespace

void LoadStartupDictionary(WordListWindow& window) {
  EmptyPool();
  if (!ReadDictionary("nouns.dic")) window.MessageBox("nouns.dic", FileErrorCaption);
  ReportOverflow(window);
}

void ShowWordCount(WordListWindow& window) { window.SetWordCountCaption(WordCountText()); }

void LoadNationalLetters(WordListWindow& window) {
  LetterMap.fill(0);
  try {
    ReadCharset();
  } catch (const std::exception&) {
    window.ShowMessage("Charset file error!");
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
  ForEachDuplicate([&window](std::int32_t i, std::int32_t) {
    window.MessageBox(WordPool[i].Clue + " - " + WordPool[i].Answer, "Duplicate words");
  });
}
