// New in a real X window: the shown main window on an Xvfb server that the program starts for
// itself (xcb platform), on the shipped nouns of every pair of data/pairs.tsv, at each size. Every
// New is timed on its own, from the press until Qt's next event processing has put the finished
// window on the screen, and the percentiles of those times are reported: one frame at 60 Hz is
// 16.7 ms. The same window with a pump that does nothing shows what the builds themselves take on
// the same seeds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <time.h>
#include <vector>

#include "ShippedData.h"
#include "app/Unit1.h"
#include "display/XSession.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "support/ShippedPairs.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "words/Unit2.h"

namespace {

using Clock = std::chrono::steady_clock;

// The processor time of this process: what a New costs the program itself, whatever else the
// machine runs meanwhile (the X server's own work is not in it).
double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index =
      static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
  return values[std::min(index, values.size() - 1)];
}

class SilentPumpForm : public TForm1 {
 public:
  void ProcessMessages() override {}
};

// The pair's lists are copied into a scratch directory of their own, where the window reads them
// at its start as the player's copy does.
template <class Form>
void NewOnDisplay(benchmark::State& state, const LanguagePair& pair, int sizeItem) {
  const ShippedDataDirectory directory(pair.Folder);
  std::vector<std::string> boxes;
  SetMessageBoxHandler([&](const std::string& text, const std::string&) { boxes.push_back(text); });
  Form form;
  TForm2 dialog(&form);
  Form2 = &dialog;
  form.show();
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
  while (!(form.windowHandle() && form.windowHandle()->isExposed()) && Clock::now() < giveUp)
    QCoreApplication::processEvents();
  form.ComboBox1->SetItemIndex(sizeItem);
  form.ComboBox1Change();
  QCoreApplication::processEvents();

  std::vector<double> milliseconds, shown, processor;
  long long faults = 0;
  unsigned seed = 0;
  for (auto _ : state) {
    SeedRandom(++seed);
    const Clock::time_point start = Clock::now();
    const double processorStart = ProcessorMilliseconds();
    form.Button1Click();
    const Clock::time_point built = Clock::now();
    QCoreApplication::processEvents();  // the finished window goes to the X server
    const Clock::time_point end = Clock::now();
    processor.push_back(ProcessorMilliseconds() - processorStart);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    shown.push_back(std::chrono::duration<double, std::milli>(end - built).count());
    if (PlacedCount != WordTarget) ++faults;
  }
  Form2 = nullptr;
  SetMessageBoxHandler({});
  if (faults || !boxes.empty()) {
    state.SkipWithError("a build did not place every word");
    return;
  }
  if (GridSize != GridSizes[static_cast<std::size_t>(sizeItem)]) {
    state.SkipWithError("the size chooser did not set the size");
    return;
  }
  state.SetLabel(pair.Clues + " clues, " + pair.Answers + " answers");
  state.counters["p50 ms"] = Percentile(milliseconds, 0.50);
  state.counters["p90 ms"] = Percentile(milliseconds, 0.90);
  state.counters["p99 ms"] = Percentile(milliseconds, 0.99);
  state.counters["max ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
  // Of that, the event processing after the build that shows the result.
  state.counters["show p50 ms"] = Percentile(shown, 0.50);
  state.counters["cpu p50 ms"] = Percentile(processor, 0.50);
  state.counters["cpu p99 ms"] = Percentile(processor, 0.99);
}

// 500 News for every pair and size, each with a seed of its own, named like
// BM_NewOnDisplay/en-pl/20; the window and its silent-pump twin run side by side.
void RegisterNewOnDisplay(const std::vector<LanguagePair>& pairs) {
  for (const LanguagePair& pair : pairs)
    for (std::size_t item = 0; item < GridSizes.size(); ++item) {
      const std::string suffix = "/" + pair.Folder + "/" + std::to_string(GridSizes[item]);
      const int sizeItem = static_cast<int>(item);
      benchmark::RegisterBenchmark(("BM_NewOnDisplay" + suffix).c_str(), NewOnDisplay<TForm1>, pair,
                                   sizeItem)
          ->Iterations(500)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_NewOnDisplaySilentPump" + suffix).c_str(),
                                   NewOnDisplay<SilentPumpForm>, pair, sizeItem)
          ->Iterations(500)
          ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
  // A display of its own unless one is given; the X server lives until the program ends.
  std::unique_ptr<XSession> server;
  if (!std::getenv("DISPLAY")) {
    int fakeArgc = 1;
    QCoreApplication starter(fakeArgc, argv);
    server = std::make_unique<XSession>();
    if (server->Display().isEmpty()) return 1;
    setenv("DISPLAY", qPrintable(server->Display()), 1);
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  const PairTable table = ReadPairTable();
  for (const std::string& fault : table.Faults) std::cerr << "data/pairs.tsv: " << fault << '\n';
  if (!table.Faults.empty() || table.Pairs.empty()) return 1;
  Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterNewOnDisplay(table.Pairs);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
