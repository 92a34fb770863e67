// Writing a file so that an interruption leaves the old one whole, and putting it in place only
// once everything that belongs with it is written too.
#pragma once

#include <filesystem>
#include <string>

// Replaces the file (or the file a link names) through Qt's save file: the old one stays whole
// until the new one is complete. Throws ToolError 2 when it cannot be written.
void ReplaceFile(const std::filesystem::path& target, const std::string& bytes);

// A new file written in full under a temporary name beside its target (created exclusively, so
// never through a link) and put in place by Commit; when it never is, the temporary file goes.
class StagedFile {
 public:
  // Throws ToolError when the temporary file cannot be written.
  StagedFile(std::filesystem::path target, const std::string& bytes);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Renames it into place. Without replace an existing target is left alone: ToolError 1.
  void Commit(bool replace);

 private:
  std::filesystem::path target_;
  std::string temporary_;
  bool committed_ = false;
};
