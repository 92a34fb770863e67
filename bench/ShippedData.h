// A scratch working directory holding copies of the shipped data files, for the benchmarks that
// start the real main window as the player's copy of the game would.
#pragma once

#include <string>

#include "support/TestSupport.h"

// The tests' scratch directory, with every file of one pair's folder under data/ copied into it:
// data/en-de/ unless another folder is named.
class ShippedDataDirectory : public ScratchDirectory {
 public:
  explicit ShippedDataDirectory(const std::string& folder = "en-de");
};
