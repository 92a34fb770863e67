// verbamesh-words export: a dictionary as UTF-8 "clue<TAB>answer" lines on standard output.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

int RunExport(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
              std::ostream& err);

extern const char* const ExportUsage;
