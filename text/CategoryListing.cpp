// The rules by which the category dialog lists a file.
#include "text/CategoryListing.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

// Judges a directory entry by its name first, then its file type, then its encoding; the first
// test that fails names the reason.
CategoryListing ListingOf(const std::filesystem::directory_entry& entry) {
  const std::string bytes = entry.path().filename().native();
  if (!bytes.ends_with(CategoryExtension)) return CategoryListing::NoDictionaryName;
  // The suffix test above leaves at least four bytes, so front() has one to read.
  if (bytes.front() == '.') return CategoryListing::Hidden;
  std::error_code error;
  if (!entry.is_regular_file(error)) return CategoryListing::NotRegularFile;  // follows links
  const QByteArray raw = QByteArray::fromStdString(bytes);
  if (QFile::encodeName(QFile::decodeName(raw)) != raw) return CategoryListing::NameNotReadable;
  return CategoryListing::Listed;
}
