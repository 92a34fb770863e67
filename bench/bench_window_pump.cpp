// New on the real main window at the three sizes: the time of a build with the window's own message
// pump (Qt's event processing at most once a millisecond), the share of the build that the pump
// takes, and the plain generator with Qt's event processing at every attempt on the same seeds.
// Runs on Qt's offscreen platform in a scratch directory holding the shipped word lists.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include "ShippedData.h"
#include "app/Unit1.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "reference/ReferenceGenerator.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every iteration builds once for each of these seeds, so every variant does the same builds (the
// same seeds as the generator's own benchmark).
constexpr unsigned SeedCount = 16;

// Runs of Qt's event processing: the event dispatcher wakes at least once in every run.
long long EventProcessingRuns = 0;

enum class Pump {
  Window,       // the window's own pump, as shipped
  TimedWindow,  // the same, with the time spent in it added up
  Silent,       // a pump that does nothing: what a build costs without one
  Plain,        // Qt's event processing at every attempt, as a pump without the throttle
};

// The real main window with the pump of the given kind. Every kind counts its calls (one per
// attempt) and the calls in which Qt's event processing ran; the timed kinds add up their time,
// and the timed window pump also the time of the progress bar's updates. The two clock reads of a
// timed call cost about as much as the window's throttle test, so the share of the timed window
// pump is an upper bound.
template <Pump Kind>
class BenchForm : public TForm1 {
 public:
  static constexpr bool Timed = Kind == Pump::TimedWindow || Kind == Pump::Plain;

  void ProcessMessages() override {
    ++attempts;
    if constexpr (Kind == Pump::Silent) return;
    const long long runsBefore = EventProcessingRuns;
    Clock::time_point start;
    if constexpr (Timed) start = Clock::now();
    if constexpr (Kind == Pump::Plain)
      QCoreApplication::processEvents();
    else
      TForm1::ProcessMessages();
    if constexpr (Timed) pumpTime += Clock::now() - start;
    if (EventProcessingRuns != runsBefore) ++qtRuns;
  }

  // The progress bar draws itself at once whenever its value changes, once per placed word.
  void SetProgressPosition(int value) override {
    if constexpr (Kind != Pump::TimedWindow) return TForm1::SetProgressPosition(value);
    const Clock::time_point start = Clock::now();
    TForm1::SetProgressPosition(value);
    progressTime += Clock::now() - start;
  }

  long long attempts = 0;
  long long qtRuns = 0;
  Clock::duration pumpTime{};
  Clock::duration progressTime{};
};

// New as the player gives it: Button1Click clears the grid, builds and paints.
template <class Form>
void PressNew(Form& form) {
  form.Button1Click();
}

// The plain generator in New's place: the same clearing and painting around it.
template <class Form>
void ReferenceNew(Form& form) {
  ClearGrid();
  ReferenceBuildCrossword(form);
  form.PaintBox1Paint();
}

template <class Form>
std::unique_ptr<Form> StartWindow(int sizeItem) {
  auto form = std::make_unique<Form>();  // runs FormCreate: nouns.dic from the working directory
  form->show();
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
  while (!(form->windowHandle() && form->windowHandle()->isExposed()) && Clock::now() < giveUp)
    QCoreApplication::processEvents();
  form->ComboBox1->SetItemIndex(sizeItem);
  form->ComboBox1Change();
  return form;
}

template <class Form, void (*New)(Form&)>
void BuildOnWindow(benchmark::State& state) {
  std::vector<std::string> boxes;
  SetMessageBoxHandler([&](const std::string& text, const std::string&) { boxes.push_back(text); });
  const int sizeItem = static_cast<int>(state.range(0));
  std::unique_ptr<Form> form = StartWindow<Form>(sizeItem);
  if (!boxes.empty()) {
    state.SkipWithError(("start-up showed \"" + boxes.front() + "\"").c_str());
    SetMessageBoxHandler({});
    return;
  }

  long long builds = 0, placementFaults = 0;
  Clock::duration total{};
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= SeedCount; ++seed) {
      SeedRandom(seed);
      const Clock::time_point start = Clock::now();
      New(*form);
      total += Clock::now() - start;
      if (PlacedCount != WordTarget) ++placementFaults;
      ++builds;
    }
  }
  SetMessageBoxHandler({});
  if (placementFaults || !boxes.empty()) {
    state.SkipWithError("a build did not place every word");
    return;
  }

  const double totalSeconds = std::chrono::duration<double>(total).count();
  state.SetLabel(std::to_string(GridSize) + " x " + std::to_string(GridSize));
  state.counters["ms/build"] = totalSeconds * 1e3 / builds;
  state.counters["attempts/build"] = static_cast<double>(form->attempts) / builds;
  state.counters["Qt runs/build"] = static_cast<double>(form->qtRuns) / builds;
  if constexpr (Form::Timed) {
    const double pumpSeconds = std::chrono::duration<double>(form->pumpTime).count();
    state.counters["pump %"] = 100 * pumpSeconds / totalSeconds;
  }
  if constexpr (std::is_same_v<Form, BenchForm<Pump::TimedWindow>>) {
    const double progressSeconds = std::chrono::duration<double>(form->progressTime).count();
    state.counters["progress bar %"] = 100 * progressSeconds / totalSeconds;
  }
}

using WindowPumpForm = BenchForm<Pump::Window>;
using TimedPumpForm = BenchForm<Pump::TimedWindow>;
using SilentPumpForm = BenchForm<Pump::Silent>;
using PlainPumpForm = BenchForm<Pump::Plain>;

void BM_NewWindowPump(benchmark::State& state) { BuildOnWindow<WindowPumpForm, PressNew>(state); }
void BM_NewTimedPump(benchmark::State& state) { BuildOnWindow<TimedPumpForm, PressNew>(state); }
void BM_NewSilentPump(benchmark::State& state) { BuildOnWindow<SilentPumpForm, PressNew>(state); }
void BM_ReferencePlainPump(benchmark::State& state) {
  BuildOnWindow<PlainPumpForm, ReferenceNew>(state);
}

// The console report, then per size: New's time, the pump's share measured inside the pump and
// found against the silent pump, and how many times as long the plain generator with its plain pump
// takes.
class PumpReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      for (const char* counter : {"ms/build", "pump %"}) {
        const auto found = run.counters.find(counter);
        if (found != run.counters.end())
          figures_[run.run_name.function_name + "/" + run.run_name.args + " " + counter] =
              found->second;
      }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const char* sizes[] = {"10", "15", "20"};
    for (int item = 0; item < 3; ++item) {
      const std::string arg = "/" + std::to_string(item);
      const double window = Find("BM_NewWindowPump" + arg + " ms/build");
      const double timedShare = Find("BM_NewTimedPump" + arg + " pump %");
      const double silent = Find("BM_NewSilentPump" + arg + " ms/build");
      const double reference = Find("BM_ReferencePlainPump" + arg + " ms/build");
      if (window <= 0) continue;
      std::printf("size %s: New %.1f ms", sizes[item], window);
      if (timedShare > 0) std::printf("; pump %.0f %% measured inside it", timedShare);
      if (silent > 0)
        std::printf(", %.0f %% against a silent pump", 100 * (window - silent) / window);
      if (reference > 0)
        std::printf("; the plain generator pumping every attempt takes %.1f times as long",
                    reference / window);
      std::printf("\n");
    }
  }

 private:
  double Find(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? 0 : found->second;
  }
  std::map<std::string, double> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application application(argc, argv);
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                   [] { ++EventProcessingRuns; });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Size by size, so that the variants compared with one another run close together in time on a
  // machine whose load changes. The argument is the size chooser's item, an index into GridSizes.
  for (int sizeItem = 0; sizeItem < static_cast<int>(GridSizes.size()); ++sizeItem) {
    const auto add = [sizeItem](const char* name, void (*function)(benchmark::State&)) {
      return benchmark::RegisterBenchmark(name, function)
          ->Arg(sizeItem)
          ->Unit(benchmark::kMillisecond);
    };
    // The program's builds are short: two seconds of them each, for steadier figures.
    add("BM_NewWindowPump", BM_NewWindowPump)->MinTime(2);
    add("BM_NewTimedPump", BM_NewTimedPump)->MinTime(2);
    add("BM_NewSilentPump", BM_NewSilentPump)->MinTime(2);
    add("BM_ReferencePlainPump", BM_ReferencePlainPump);
  }
  ShippedDataDirectory directory;
  // Colours only on a terminal, so that a report sent to a file stays plain text.
  PumpReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                              : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
