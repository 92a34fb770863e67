// The dictionary files of the working directory, by the names the category dialog shows.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "text/CategoryListing.h"

struct CategoryFileList {
  // Shown names (file names less ".dic"), in alphabetical order.
  std::array<QString, ListedCategoryCapacity> Names{};
  int Count = 0;
  // Every dictionary file seen, those that did not fit in the list too.
  int Found = 0;
};

// Regular files (or links to them) whose name ends in ".dic", not hidden, whose name reads back
// to the same bytes: the first ListedCategoryCapacity of them in alphabetical order. A directory
// that cannot be read gives what was found until then.
CategoryFileList FindCategoryFiles();

// The file a shown name stands for, as a byte string relative to the working directory.
std::string CategoryFileName(const QString& shownName);
