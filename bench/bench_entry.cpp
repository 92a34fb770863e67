// Entry mode on the real paint surface, on Qt's offscreen platform: the cost of one key action (a
// letter through the key handler and the step, and its two cells drawn), and the processor time
// that entry mode uses while it waits for a key.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <chrono>
#include <string>
#include <sys/resource.h>

#include "BenchmarkMain.h"
#include "app/GridPainting.h"
#include "app/Unit1Design.h"
#include "grid/Grid.h"
#include "play/EntryMode.h"
#include "play/EntryStep.h"
#include "play/Judging.h"
#include "play/KeyCodes.h"
#include "play/KeyMapping.h"
#include "play/SolvingState.h"
#include "ui/PaintSurface.h"

namespace {

using Clock = std::chrono::steady_clock;

// The word being typed: eight letters across row 3 of the 20 by 20 grid.
constexpr std::int32_t WordX = 2, WordY = 3, WordLength = 8;

// A 20 by 20 grid with the word and a second one crossing it; nothing entered, so the
// completion test at the end of an entry stays silent.
void PrepareGrid() {
  GridSize = 20;
  ClearGrid();
  const std::string across = "sandburg", down = "haus";
  for (int i = 0; i < WordLength; ++i)
    Grid[WordX + i][WordY].Solution = static_cast<std::uint8_t>(across[i]);
  for (int i = 0; i < 4; ++i)
    Grid[WordX + 1][WordY - 1 + i].Solution = static_cast<std::uint8_t>(down[i]);
  Solved = 0;
  Entering = 0;
}

// The control where the main window has it, all of them straight on the window.
void SetArea(QWidget* control, const ControlDesign& design) {
  const DesignedArea area = AreaInWindow(design);
  control->setGeometry(area.Left, area.Top, area.Width, area.Height);
}

// A shown window with the paint box and the nine controls that entry mode locks; the wait is the
// one the main window uses, Qt's event processing that sleeps until an event arrives.
class SurfaceEntryWindow : public EntryWindow {
 public:
  SurfaceEntryWindow() {
    window_.resize(Form1ClientWidth, Form1ClientHeight);
    paintBox_ = new PaintSurface(&window_);
    SetArea(paintBox_, DesignOf("PaintBox1"));
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      controls_[i] = new QPushButton(QStringLiteral("Command"), &window_);
      controls_[i]->setObjectName(LockedControls[i].Name);
      const int row = DesignIndex(LockedControls[i].Name);
      if (row >= 0) SetArea(controls_[i], Form1Controls[static_cast<std::size_t>(row)]);
    }
    window_.show();
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
    while (!(window_.windowHandle() && window_.windowHandle()->isExposed()) &&
           Clock::now() < giveUp)
      QCoreApplication::processEvents();
    bitmap_.SetHeight(450);
    bitmap_.SetWidth(450);
    ComposeGridPicture(bitmap_, false);
    paintBox_->Surface().Draw(0, 0, bitmap_.Image());
    QCoreApplication::processEvents();
  }

  Canvas& Surface() { return paintBox_->Surface(); }

  void DrawCell(std::int32_t x, std::int32_t y, int highlight) override {
    DrawHighlightedCell(paintBox_->Surface(), x, y, static_cast<std::uint8_t>(highlight));
  }
  void SetControlEnabled(EntryControl control, bool enabled) override {
    controls_[static_cast<std::size_t>(control)]->setEnabled(enabled);
  }
  void WaitForMessages() override {
    ++waits;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  bool WindowClosed() override { return false; }
  void ShowMessage(const std::string&) override { ++messages; }

  long long waits = 0;
  int messages = 0;

 private:
  QWidget window_;
  PaintSurface* paintBox_;
  std::array<QPushButton*, LockedControls.size()> controls_{};
  Bitmap bitmap_;
};

// One letter as entry mode handles it: the key handler's translation, the step, and the two cells
// it redraws (the letter's cell, then the cursor's). The cursor goes back to the first cell at the
// end of the word, so every key moves it. With screen set, Qt's event processing then shows the
// changed cells, as the next wait of entry mode does.
template <bool Screen>
void KeyAction(benchmark::State& state) {
  PrepareGrid();
  SurfaceEntryWindow window;
  EntryState entry = *BeginEntry(WordX, WordY, WordLength, Horizontal, 0);
  long long keys = 0, draws = 0;
  for (auto _ : state) {
    MapKeyDown(static_cast<std::uint16_t>(KeyCode::A + keys % 26), false);
    const EntryOutcome outcome = StepEntry(entry, LastKey, Grid);
    for (const CellRedraw& cell : outcome.Redraws) {
      window.DrawCell(cell.X, cell.Y, cell.Highlight);
      ++draws;
    }
    KeyReady = 0;
    entry = outcome.State;
    if (entry.Cursor == entry.Last()) entry.Cursor = entry.First();
    if constexpr (Screen) QCoreApplication::processEvents();
    ++keys;
  }
  state.counters["keys/s"] =
      benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
  state.counters["draws/key"] = static_cast<double>(draws) / static_cast<double>(keys);
}

void BM_EntryLetter(benchmark::State& state) { KeyAction<false>(state); }
void BM_EntryLetterOnScreen(benchmark::State& state) { KeyAction<true>(state); }
BENCHMARK(BM_EntryLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntryLetterOnScreen)->Unit(benchmark::kMicrosecond);

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return t.tv_sec + t.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Entry mode started on the word and left alone; a timer presses Esc after two seconds. The
// process's processor time over the whole entry, against the time that passed.
void BM_EntryWaiting(benchmark::State& state) {
  PrepareGrid();
  SurfaceEntryWindow window;
  double wallSeconds = 0, processorSeconds = 0;
  for (auto _ : state) {
    QTimer::singleShot(std::chrono::seconds(2), Qt::PreciseTimer,
                       [] { MapKeyDown(KeyCode::Esc, false); });
    const double processorBefore = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    EnterWord(window, WordX, WordY, WordLength, Horizontal, 0);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    processorSeconds += ProcessorSeconds() - processorBefore;
    wallSeconds += wall;
    state.SetIterationTime(wall);
  }
  if (window.messages != 0 || Entering != 0)
    state.SkipWithError("the entry did not end on Esc alone");
  const double entries = static_cast<double>(state.iterations());
  state.counters["CPU %"] = 100 * processorSeconds / wallSeconds;
  state.counters["CPU ms/entry"] = 1e3 * processorSeconds / entries;
  state.counters["wakes/entry"] = static_cast<double>(window.waits) / entries;
}
BENCHMARK(BM_EntryWaiting)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithApplication<QApplication>(argc, argv); }
