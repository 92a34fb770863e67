// A scratch working directory holding copies of the shipped data files, for the benchmarks that
// start the real main window as the player's copy of the game would.
#pragma once

#include "support/TestSupport.h"

// The tests' scratch directory, with every file of data/en-de/ copied into it.
class ShippedDataDirectory : public ScratchDirectory {
 public:
  ShippedDataDirectory();
};
