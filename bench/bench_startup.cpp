// Start-up to the first painted window on Qt's offscreen platform, in a scratch directory holding
// the shipped data files: a fresh process of this program goes through the game's start-up
// sequence (application, main window with FormCreate, hidden category dialog, show) until the
// paint box has painted the grid once; and the same sequence from the main window on, inside one
// process whose Qt is already warm.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchmarkMain.h"
#include "ShippedData.h"
#include "app/Unit1.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "words/Unit2.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* ChildArgument = "--start-up-child";

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The main window and the hidden dialog as the program's main makes them, shown, then Qt's
// events until the paint box has run its paint handler; the event run in which that happens
// also puts the picture on the screen. False when no paint came within five seconds or a
// message box was shown (start-up found a fault in the data files).
struct StartedWindow {
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TForm2> dialog;
};

bool StartAndPaint(StartedWindow& started, Clock::time_point& created) {
  bool boxShown = false;
  SetMessageBoxHandler([&](const std::string&, const std::string&) { boxShown = true; });
  started.form = std::make_unique<TForm1>();
  started.dialog = std::make_unique<TForm2>(started.form.get());
  Form2 = started.dialog.get();
  created = Clock::now();

  TForm1& form = *started.form;
  bool painted = false;
  form.PaintBox1->SetPaintHandler([&] {
    form.PaintBox1Paint();
    painted = true;
  });
  bool timedOut = false;
  QTimer::singleShot(5000, [&] { timedOut = true; });
  form.show();
  while (!painted && !timedOut) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  SetMessageBoxHandler({});
  return painted && !boxShown;
}

void CloseWindow(StartedWindow& started) {
  Form2 = nullptr;
  started.dialog.reset();
  started.form.reset();
  QCoreApplication::processEvents();
}

// The child: writes "<application ms> <window ms> <first paint ms>" to the report pipe, each
// measured from the start of its main, and ends.
int RunChild(int argc, char** argv, int reportFd) {
  const Clock::time_point start = Clock::now();
  Application application(argc, argv);
  const Clock::time_point applicationReady = Clock::now();
  StartedWindow started;
  Clock::time_point created;
  const bool painted = StartAndPaint(started, created);
  const Clock::time_point firstPaint = Clock::now();
  char line[128];
  const int length =
      painted ? std::snprintf(line, sizeof line, "%.3f %.3f %.3f\n",
                              Milliseconds(applicationReady - start), Milliseconds(created - start),
                              Milliseconds(firstPaint - start))
              : std::snprintf(line, sizeof line, "failed\n");
  if (write(reportFd, line, length) != length) return 1;
  close(reportFd);
  CloseWindow(started);
  return 0;
}

// A fresh process until its first paint, as the player starts the game: the time from launching
// it until it reports the paint, with the child's own view of its phases.
void BM_StartupProcess(benchmark::State& state) {
  ShippedDataDirectory directory;
  char* const program = realpath("/proc/self/exe", nullptr);
  double applicationMs = 0, windowMs = 0, paintMs = 0;
  for (auto _ : state) {
    int report[2];
    if (pipe(report) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    fcntl(report[0], F_SETFD, FD_CLOEXEC);  // the child keeps only its end
    const std::string fd = std::to_string(report[1]);
    char* const arguments[] = {program, const_cast<char*>(ChildArgument),
                               const_cast<char*>(fd.c_str()), nullptr};
    const Clock::time_point launch = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, nullptr, nullptr, arguments, environ);
    close(report[1]);
    char line[128] = {};
    ssize_t got = 0;
    if (spawned == 0) {
      for (ssize_t n; got < static_cast<ssize_t>(sizeof line) - 1 &&
                      (n = read(report[0], line + got, sizeof line - 1 - got)) > 0;) {
        got += n;
        if (std::memchr(line, '\n', got)) break;
      }
    }
    const Clock::time_point reported = Clock::now();
    close(report[0]);
    if (spawned == 0) waitpid(child, nullptr, 0);
    double application = 0, window = 0, paint = 0;
    if (spawned != 0 || std::sscanf(line, "%lf %lf %lf", &application, &window, &paint) != 3) {
      state.SkipWithError("the start-up child did not report its first paint");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(reported - launch).count());
    applicationMs += application;
    windowMs += window;
    paintMs += paint;
  }
  std::free(program);
  const double runs = static_cast<double>(state.iterations());
  if (runs == 0) return;
  state.counters["application ms"] = applicationMs / runs;
  state.counters["window made ms"] = windowMs / runs;
  state.counters["first paint ms"] = paintMs / runs;
}
BENCHMARK(BM_StartupProcess)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The main window's start-up on a warm Qt: FormCreate with its files, the dialog, show and the
// first paint.
void BM_StartupWindow(benchmark::State& state) {
  ShippedDataDirectory directory;
  double windowMs = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    StartedWindow started;
    Clock::time_point created;
    const bool painted = StartAndPaint(started, created);
    const Clock::time_point end = Clock::now();
    CloseWindow(started);
    if (!painted) {
      state.SkipWithError("the window did not paint, or start-up showed a message box");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    windowMs += Milliseconds(created - start);
  }
  if (state.iterations() > 0)
    state.counters["window made ms"] = windowMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartupWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], ChildArgument) == 0) {
    UseOffscreenPlatform();
    int childArgc = 1;
    return RunChild(childArgc, argv, std::atoi(argv[2]));
  }
  return RunBenchmarksWithApplication<Application>(argc, argv);
}
