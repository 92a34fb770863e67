// The command line of verbamesh-words: the subcommand named first, its arguments after it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit code: 0 nothing wrong, 1 something would go wrong or was refused, 2 a usage
// error or an argument that cannot be read. No exception leaves it. in is standard input.
int RunWordTool(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                std::ostream& err);
