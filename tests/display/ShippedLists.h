// Where the tests that play the shipped game find its English-German word lists.
#pragma once

#include <filesystem>

inline std::filesystem::path ShippedLists() {
  return std::filesystem::path(VERBAMESH_DATA_DIR) / "en-de";
}

// Copies every file of the shipped lists into the folder.
inline void CopyShippedLists(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(ShippedLists()))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}
