// Listing the working directory for the category dialog.
#include "words/CategoryFiles.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "text/CategoryListing.h"
#include "ui/AlphabeticalOrder.h"

namespace {

// Walks the working directory once, turns each listed entry into its shown name and inserts that
// into a sorted table of fixed capacity. CategoryFileName goes the other way, from a shown name
// back to the bytes of the file name.
std::optional<QString> ShownName(const std::filesystem::directory_entry& entry) {
  if (ListingOf(entry) != CategoryListing::Listed) return {};
  const QString name =
      QFile::decodeName(QByteArray::fromStdString(entry.path().filename().native()));
  return name.chopped(static_cast<qsizetype>(CategoryExtension.size()));
}

// Keeps the alphabetically first names within the table's capacity.
void Offer(CategoryFileList& list, const QString& name) {
  ++list.Found;
  auto* const begin = list.Names.data();
  const int row = static_cast<int>(
      std::upper_bound(begin, begin + list.Count, name, AlphabeticallyBefore) - begin);
  // Only a full table whose names all sort no later than this one gets here; the name is counted
  // in Found but not kept.
  if (row >= ListedCategoryCapacity) return;
  const int kept = std::min(list.Count, ListedCategoryCapacity - 1);  // a full table drops its last
  // Were the capacity 3 and the table a, c, d, the name b would get row 1 with kept 2: c moves
  // over d, and b takes its place.
  std::move_backward(begin + row, begin + kept, begin + kept + 1);
  list.Names[row] = name;
  list.Count = kept + 1;
}

}  // namespace

CategoryFileList FindCategoryFiles() {
  CategoryFileList list;
  std::error_code error;
  std::filesystem::directory_iterator entry(".", error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
    if (const auto name = ShownName(*entry)) Offer(list, *name);
  return list;
}

std::string CategoryFileName(const QString& shownName) {
  return (QFile::encodeName(shownName) +
          QByteArray(CategoryExtension.data(), static_cast<qsizetype>(CategoryExtension.size())))
      .toStdString();
}
