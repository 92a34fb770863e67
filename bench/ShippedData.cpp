// The scratch directory with the shipped word lists of one language pair.
#include "ShippedData.h"

#include "support/ShippedPairs.h"

ShippedDataDirectory::ShippedDataDirectory(const std::string& folder) {
  CopyFiles(ShippedDataDir() / folder, Path());
}
