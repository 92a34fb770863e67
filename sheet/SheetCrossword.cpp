// Reading the built crossword into what a sheet prints.
#include "sheet/SheetCrossword.h"

#include <algorithm>

#include "sheet/SheetLabels.h"
#include "text/CodePages.h"
#include "words/NationalLetters.h"

// Copies the crossword out of the global grid and word list into one value from which pages can be
// laid out. Letters are decoded one stored code at a time through their display letter. The start
// cells are numbered before any word is listed, because each entry looks its number up in the
// finished table. Both passes apply the same bounds test, so a listed word has a number above 0.
// The globals have to stay unchanged during the call.
QString ShownLetter(std::uint8_t code) {
  const std::uint8_t shown = DisplayLetter(code);
  if (shown < ' ') return {};
  return FromCharsetBytes(FontCharset, std::string(1, static_cast<char>(shown)));
}

namespace {

// Lowercase is taken after decoding, so that national letters are folded as characters and not as
// bytes.
QString ShownAnswer(const std::string& answer) {
  QString text;
  for (const char c : answer) text += ShownLetter(static_cast<std::uint8_t>(c));
  return text.toLower();
}

struct Placed {
  int Index;
  int Number;
};

}  // namespace

SheetCrossword TakeCrossword(const SheetDescription& description) {
  SheetCrossword sheet;
  const std::int32_t n = SquareSide();
  sheet.Size = n;
  for (std::int32_t x = 0; x < n; ++x)
    for (std::int32_t y = 0; y < n; ++y) {
      const Cell& cell = Grid[x][y];
      sheet.LetterCell[x][y] = HoldsLetter(cell);
      if (HoldsLetter(cell)) sheet.Letter[x][y] = ShownLetter(cell.Solution);
    }

  // Start cells in reading order: row by row, each row left to right.
  const std::int32_t count = std::clamp<std::int32_t>(PlacedCount, 0, MaxPlacedWords);
  SheetCells<bool> starts{};
  for (std::int32_t k = 0; k < count; ++k) {
    const MatrWords& word = PlacedWords[k];
    if (word.X >= 0 && word.Y >= 0 && word.X < n && word.Y < n) starts[word.X][word.Y] = true;
  }
  // Starts at x,y of 2,0 then 0,1 then 2,1 get 1, 2 and 3. Counting up before the assignment keeps
  // 0 for cells where no word starts.
  int next = 0;
  for (std::int32_t y = 0; y < n; ++y)
    for (std::int32_t x = 0; x < n; ++x)
      if (starts[x][y]) sheet.Number[x][y] = ++next;

  std::vector<Placed> order;
  for (std::int32_t k = 0; k < count; ++k) {
    const MatrWords& word = PlacedWords[k];
    if (word.X < 0 || word.Y < 0 || word.X >= n || word.Y >= n) continue;
    order.push_back({k, sheet.Number[word.X][word.Y]});
  }
  // Two words from one cell in one direction keep the order in which they were placed.
  std::stable_sort(order.begin(), order.end(),
                   [](const Placed& a, const Placed& b) { return a.Number < b.Number; });
  // Both lists are split from one sorted order, so each comes out ascending by number.
  for (const Placed& p : order) {
    const MatrWords& word = PlacedWords[p.Index];
    SheetEntry entry{p.Number, FromClueBytes(word.Clue), static_cast<int>(word.Answer.size()),
                     ShownAnswer(word.Answer)};
    (word.Direction == Vertical ? sheet.Down : sheet.Across).push_back(std::move(entry));
  }

  sheet.Title = description.Title;
  sheet.Details = DetailsLine(description, n);
  return sheet;
}

QString DetailsLine(const SheetDescription& description, std::int32_t size) {
  QStringList parts;
  const QString pair = PairWords(description.Folder);
  if (!pair.isEmpty()) parts << pair;
  parts << SizeWords(size);
  if (!description.Categories.isEmpty()) parts << description.Categories.join(", ");
  // Tests whether a seed is present, not its value, so a seed of 0 is printed too.
  if (description.Seed) parts << SeedWords(*description.Seed);
  return parts.join(QStringLiteral(" · "));
}
