// The national letters of a folder and the keys that type them in the grid, and the subcommand
// that prints them.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// "Shift+L  ł" for each letter the folder's charset.nor defines, in the order of the alphabet;
// nothing when it defines none. Throws ToolError when charset.nor cannot be read.
std::vector<std::string> KeyTable(const std::filesystem::path& folder);

// The table under a heading, as import and letters print it.
void WriteKeyTable(const std::filesystem::path& folder, std::ostream& out);

// verbamesh-words letters [FOLDER]
int RunLetters(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
               std::ostream& err);

extern const char* const LettersUsage;
