// verbamesh-words import: an ordinary UTF-8 word list or a KVTML document into the game's format.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

int RunImport(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
              std::ostream& err);

extern const char* const ImportUsage;
