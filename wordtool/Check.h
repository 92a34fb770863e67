// verbamesh-words check: what would go wrong in the game with the word lists of a folder.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "wordtool/BuildTrials.h"
#include "wordtool/Findings.h"

struct BuildReport {
  std::string Subject;  // a file, or the folder as a whole
  int Pairs = 0;        // in the pool the builds drew from
  PoolTrials Trials;
};

struct CheckResult {
  Findings Found;
  std::vector<BuildReport> Builds;
  double AttemptsPerSecond = 0;  // measured over every build of the check
};

// Every file of the folder whose name ends in .dic in any case, and the folder as a whole.
CheckResult CheckFolder(const std::filesystem::path& folder);

// The files given, each in its folder, and those of one folder together.
CheckResult CheckFiles(const std::vector<std::filesystem::path>& files);

// The command: arguments after "check"; returns the exit code.
int RunCheck(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err);

extern const char* const CheckUsage;
