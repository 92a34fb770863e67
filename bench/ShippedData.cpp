// The scratch directory with the shipped English-German word lists.
#include "ShippedData.h"

#include <filesystem>

namespace fs = std::filesystem;

ShippedDataDirectory::ShippedDataDirectory() {
  const fs::path shipped = fs::path(VERBAMESH_DATA_DIR) / "en-de";
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), Path() / entry.path().filename());
}
