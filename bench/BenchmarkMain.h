// The main of a benchmark program that needs a Qt application: Qt's offscreen platform unless
// another one is set, the application, then the benchmarks the command line names.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

// Before the application is made, so that Qt picks the platform from it.
inline void UseOffscreenPlatform() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

// The application is of the given class: the game's own for a start-up as the player's, a plain
// QApplication where the game's names and translations play no part.
template <class ApplicationClass>
int RunBenchmarksWithApplication(int argc, char** argv) {
  UseOffscreenPlatform();
  ApplicationClass application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
