// Running verbamesh-words inside a test: its exit code and what it wrote, and the files it left.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "wordtool/WordTool.h"

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

inline ToolRun Tool(const std::vector<std::string>& arguments, const std::string& input = "") {
  ResetAllState();
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = RunWordTool(arguments, in, out, err);
  return {code, out.str(), err.str()};
}

// import INPUT out.dic with the options before the two names.
inline ToolRun Import(const std::vector<std::string>& options,
                      const std::string& input = "in.txt") {
  std::vector<std::string> arguments = {"import"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.insert(arguments.end(), {input, "out.dic"});
  return Tool(arguments);
}

inline std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names a folder holds, sorted: shows that no temporary file was left behind.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
