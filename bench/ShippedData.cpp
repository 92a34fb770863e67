// The scratch directory with the shipped word lists of one language pair.
#include "ShippedData.h"

#include <filesystem>

#include "support/ShippedPairs.h"

namespace fs = std::filesystem;

ShippedDataDirectory::ShippedDataDirectory(const std::string& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(ShippedDataDir() / folder))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), Path() / entry.path().filename());
}
