// The scratch directory with the shipped data files.
#include "ShippedData.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

ShippedDataDirectory::ShippedDataDirectory() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "verbamesh-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
  for (const fs::directory_entry& entry : fs::directory_iterator(VERBAMESH_DATA_DIR))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), path_ / entry.path().filename());
  fs::current_path(path_);
}

ShippedDataDirectory::~ShippedDataDirectory() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}
