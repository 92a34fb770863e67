// Listing the working directory for the category dialog.
#include "words/CategoryFiles.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "ui/AlphabeticalOrder.h"

namespace {

// Lower case only: the dialog appends ".dic" to a shown name, so "x.DIC" would not open again.
const std::string Extension = ".dic";

std::optional<QString> ShownName(const std::filesystem::directory_entry& entry) {
  const std::string bytes = entry.path().filename().native();
  if (!bytes.ends_with(Extension) || bytes.front() == '.') return {};  // dot files are hidden
  std::error_code error;
  if (!entry.is_regular_file(error)) return {};  // follows links; a dangling one is no file
  // A name in another encoding than the file system's would be shown garbled and not open again.
  const QByteArray raw = QByteArray::fromStdString(bytes);
  const QString name = QFile::decodeName(raw);
  if (QFile::encodeName(name) != raw) return {};
  return name.chopped(static_cast<qsizetype>(Extension.size()));
}

// Keeps the alphabetically first names within the table's capacity.
void Offer(CategoryFileList& list, const QString& name) {
  ++list.Found;
  auto* const begin = list.Names.data();
  const int row = static_cast<int>(
      std::upper_bound(begin, begin + list.Count, name, AlphabeticallyBefore) - begin);
  if (row >= ListedCategoryCapacity) return;
  const int kept = std::min(list.Count, ListedCategoryCapacity - 1);  // a full table drops its last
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
  return (QFile::encodeName(shownName) + QByteArray::fromStdString(Extension)).toStdString();
}
