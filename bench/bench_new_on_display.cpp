// New in a real X window, timed as the player waits for it: the shown main window on an Xvfb
// server that the program starts for itself (xcb platform), on the shipped nouns of every pair of
// data/pairs.tsv, at each size. Each New is a press and release of the mouse button on New sent
// through the X server's XTEST extension, and it ends with the last screen update that the X
// server reports through its DAMAGE extension in the grid, the clue list, the word-count label or
// the progress bar. Percentiles of those times are reported (one frame at 60 Hz is 16.7 ms), with
// the processor time of the window's thread from the press to the last report (percentiles and
// mean) and, as a second figure, the time from the press until New returned.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <time.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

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

// After the last screen update, how long the window must stay quiet for a New to count as shown.
constexpr auto Quiet = std::chrono::milliseconds(40);

double ThreadProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index =
      static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
  return values[std::min(index, values.size() - 1)];
}

// The load average of the last minute, as the machine reports it.
double LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

// A connection of its own to the X server that sends the presses and reads the DAMAGE reports of
// one window, on a thread of its own, so that a report is timed when it arrives and not when the
// busy window thread would look.
class DamageWatch {
 public:
  DamageWatch() : connection_(xcb_connect(nullptr, nullptr)) {}
  ~DamageWatch() {
    running_ = false;
    if (reader_.joinable()) reader_.join();
    xcb_disconnect(connection_);
  }
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  // Watches the window's every damaged rectangle; false when the server lacks DAMAGE or XTEST.
  bool Watch(xcb_window_t window) {
    if (xcb_connection_has_error(connection_)) return false;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present) return false;
    firstEvent_ = damage->first_event;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                        nullptr));
    // The damage object lives as long as the connection.
    const xcb_damage_damage_t watched = xcb_generate_id(connection_);
    xcb_damage_create(connection_, watched, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_flush(connection_);
    reader_ = std::thread([this] { Read(); });
    return true;
  }

  void MovePointer(int x, int y) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    xcb_flush(connection_);
  }

  // Forgets the reports so far, then presses and releases the first button where the pointer is;
  // the time the press left for the server.
  Clock::time_point Click() {
    {
      const std::lock_guard lock(mutex_);
      reports_.clear();
    }
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    const Clock::time_point sent = Clock::now();
    xcb_flush(connection_);
    return sent;
  }

  struct Report {
    Clock::time_point at;
    QRect area;
  };
  std::vector<Report> Reports() const {
    const std::lock_guard lock(mutex_);
    return reports_;
  }

 private:
  // Waits on the connection's socket, so that a report is taken the moment it arrives, and looks
  // every few milliseconds whether to stop.
  void Read() {
    pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (running_) {
      xcb_generic_event_t* event = xcb_poll_for_event(connection_);
      if (!event) {
        if (xcb_connection_has_error(connection_)) return;
        poll(&socket, 1, 5);
        continue;
      }
      if ((event->response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        const std::lock_guard lock(mutex_);
        reports_.push_back({Clock::now(), QRect(notify->area.x, notify->area.y, notify->area.width,
                                                notify->area.height)});
      }
      free(event);
    }
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  uint8_t firstEvent_ = 0;
  std::atomic<bool> running_ = true;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::vector<Report> reports_;
};

// The widgets that New changes, where the window shows them.
std::vector<QRect> ChangedPlaces(const TForm1& form) {
  std::vector<QRect> places;
  for (const QWidget* widget :
       std::initializer_list<const QWidget*>{form.PaintBox1, form.ListBox1, form.Label1,
                                             form.ProgressBar1}) {
    const qreal ratio = form.devicePixelRatioF();
    const QRect r(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    places.push_back(QRect(QPoint(qFloor(r.left() * ratio), qFloor(r.top() * ratio)),
                           QSize(qCeil(r.width() * ratio), qCeil(r.height() * ratio))));
  }
  return places;
}

struct Shown {
  std::optional<Clock::time_point> lastPaint;  // the last report that touches a changed place
  double processor = 0;  // the window thread's processor time when the last report was seen
};

// Runs the window's events until no report has come for the quiet time.
Shown LastPaint(const DamageWatch& watch, const std::vector<QRect>& places) {
  QTimer tick;  // wakes the wait below, so that the quiet time is seen
  tick.start(2);
  Shown shown;
  Clock::time_point lastAny = Clock::now();
  std::size_t seen = 0;
  while (Clock::now() - lastAny < Quiet) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::vector<DamageWatch::Report> reports = watch.Reports();
    if (reports.size() > seen) {
      lastAny = reports.back().at;
      seen = reports.size();
      shown.processor = ThreadProcessorMilliseconds();
    }
  }
  for (const DamageWatch::Report& report : watch.Reports())
    for (const QRect& place : places)
      if (report.area.intersects(place)) shown.lastPaint = report.at;
  return shown;
}

// The pair's lists are copied into a scratch directory of their own, where the window reads them
// at its start as the player's copy does.
void NewOnDisplay(benchmark::State& state, const LanguagePair& pair, int sizeItem) {
  const ShippedDataDirectory directory(pair.Folder);
  std::vector<std::string> boxes;
  SetMessageBoxHandler([&](const std::string& text, const std::string&) { boxes.push_back(text); });
  TForm1 form;
  TForm2 dialog(&form);
  Form2 = &dialog;
  form.show();
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
  while (!(form.windowHandle() && form.windowHandle()->isExposed()) && Clock::now() < giveUp)
    QCoreApplication::processEvents();
  form.ComboBox1->SetItemIndex(sizeItem);
  form.ComboBox1Change();
  DamageWatch watch;
  if (!watch.Watch(static_cast<xcb_window_t>(form.winId()))) {
    state.SkipWithError("the X server has no DAMAGE or XTEST extension");
    return;
  }
  const QPoint newButton = form.Button1->mapToGlobal(form.Button1->rect().center());
  watch.MovePointer(newButton.x(), newButton.y());
  bool returned = false;
  Clock::time_point returnedAt;
  // Connected after the window's own handler, so it runs once New has returned.
  QObject::connect(form.Button1, &QPushButton::clicked, [&] {
    returned = true;
    returnedAt = Clock::now();
  });
  LastPaint(watch, {});  // the window settles after the move

  const double load = LoadAverage();
  std::vector<double> shown, newReturned, processor;
  long long faults = 0;
  unsigned seed = 0;
  for (auto _ : state) {
    SeedRandom(++seed);
    returned = false;
    const double processorStart = ThreadProcessorMilliseconds();
    const Clock::time_point pressed = watch.Click();
    const Shown result = LastPaint(watch, ChangedPlaces(form));
    // Up to the last report: the quiet time after it is waiting, not work.
    processor.push_back(result.processor - processorStart);
    if (!returned || !result.lastPaint || PlacedCount != WordTarget) {
      ++faults;
      continue;
    }
    shown.push_back(Milliseconds(*result.lastPaint - pressed));
    newReturned.push_back(Milliseconds(returnedAt - pressed));
  }
  Form2 = nullptr;
  SetMessageBoxHandler({});
  if (faults || !boxes.empty()) {
    state.SkipWithError("a press gave no finished build on the screen");
    return;
  }
  state.SetLabel(pair.Clues + " clues, " + pair.Answers + " answers");
  state.counters["p50 ms"] = Percentile(shown, 0.50);
  state.counters["p90 ms"] = Percentile(shown, 0.90);
  state.counters["p99 ms"] = Percentile(shown, 0.99);
  state.counters["max ms"] = *std::max_element(shown.begin(), shown.end());
  state.counters["returned p99 ms"] = Percentile(newReturned, 0.99);
  state.counters["cpu mean ms"] = std::accumulate(processor.begin(), processor.end(), 0.0) /
                                  static_cast<double>(processor.size());
  state.counters["cpu p50 ms"] = Percentile(processor, 0.50);
  state.counters["cpu p99 ms"] = Percentile(processor, 0.99);
  state.counters["load"] = load;
}

// 300 News for every pair and size, each with a seed of its own, named like
// BM_NewOnDisplay/en-pl/20.
void RegisterNewOnDisplay(const std::vector<LanguagePair>& pairs) {
  for (const LanguagePair& pair : pairs)
    for (std::size_t item = 0; item < GridSizes.size(); ++item) {
      const std::string name =
          "BM_NewOnDisplay/" + pair.Folder + "/" + std::to_string(GridSizes[item]);
      benchmark::RegisterBenchmark(name.c_str(), NewOnDisplay, pair, static_cast<int>(item))
          ->Iterations(300)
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
