// A scratch working directory holding copies of the shipped data files, for the benchmarks that
// start the real main window as the player's copy of the game would.
#pragma once

#include <filesystem>

class ShippedDataDirectory {
 public:
  // Copies every file of data/ into a fresh temporary directory and makes it the working
  // directory; the previous one comes back, and the copy goes, with the helper.
  ShippedDataDirectory();
  ~ShippedDataDirectory();
  ShippedDataDirectory(const ShippedDataDirectory&) = delete;
  ShippedDataDirectory& operator=(const ShippedDataDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
