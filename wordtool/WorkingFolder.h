// The game reads its files from the working directory, so the tool works from the folder it
// looks at, and goes back when done.
#pragma once

#include <filesystem>
#include <system_error>

#include "wordtool/ToolError.h"

class WorkingFolder {
 public:
  // Throws ToolError when the folder cannot be entered (a folder the user may not enter).
  explicit WorkingFolder(const std::filesystem::path& folder) {
    std::error_code error;
    previous_ = std::filesystem::current_path(error);
    if (!error) std::filesystem::current_path(folder, error);
    if (error)
      throw ToolError(2, folder.string() + ": cannot enter the folder: " + error.message());
  }
  ~WorkingFolder() {
    std::error_code error;
    std::filesystem::current_path(previous_, error);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path previous_;
};
