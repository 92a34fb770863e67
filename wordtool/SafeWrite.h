// Writing a file so that an interruption leaves the old one whole.
#pragma once

#include <filesystem>
#include <string>

// Writes the bytes to a temporary file created exclusively in the target's folder (never through
// a link), then renames it into place. Without replace an existing target is left alone and the
// write fails. Returns what went wrong, empty when the file was written.
std::string WriteThroughTemporary(const std::filesystem::path& target, const std::string& bytes,
                                  bool replace);
