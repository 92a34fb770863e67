// A rename that never replaces what is at the new name, shared by the programs that stage files.
#pragma once

#include <string>

// Renames without replacing: the kernel's no-replace rename, or a hard link where the file
// system has none. False, with errno set, when the new name exists or the rename fails.
bool RenameNoReplace(const std::string& from, const std::string& to);
