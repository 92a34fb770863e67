// Where the tests that play the shipped game find its English-German word lists.
#pragma once

#include <filesystem>

inline std::filesystem::path ShippedLists() {
  return std::filesystem::path(VERBAMESH_DATA_DIR) / "en-de";
}
