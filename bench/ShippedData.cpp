// The scratch directory with the shipped data files.
#include "ShippedData.h"

#include <filesystem>

namespace fs = std::filesystem;

ShippedDataDirectory::ShippedDataDirectory() {
  for (const fs::directory_entry& entry : fs::directory_iterator(VERBAMESH_DATA_DIR))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), Path() / entry.path().filename());
}
