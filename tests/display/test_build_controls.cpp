// The progress bar gone from the window once a build is over, on X11 (Xvfb) and Wayland (a headless
// Weston), at scale 1 and 2: after a cancelled build, a long one that restarts many times and a
// short one, no pixel of the bar's place may differ from the window's background, neither in the
// backing store the window system was given nor, on X11, on the screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "display/ShippedLists.h"
#include "display/WindowPlaces.h"
#include "display/XSession.h"
#include "support/TestSupport.h"

namespace {

// Where the bar stands in the main window, and a place beside it where only the background shows.
const QRect BarPlace = AreaOf(DesignOf("ProgressBar1"));
// Halfway from the bar to the paint box, a little below the bar's top.
const QPoint BackgroundPoint((BarPlace.right() + 1 + AreaOf(DesignOf("PaintBox1")).left()) / 2,
                             BarPlace.top() + 2);
constexpr int MainWidth = Form1ClientWidth;

enum class Platform { X11, Wayland };

struct BuildCase {
  const char* name;
  // Writes the folder's word lists.
  void (*lists)(const std::filesystem::path& folder);
  int cancelAfterMs;  // 0: the build runs to its end
};

void WriteLines(const std::filesystem::path& file, const std::string& lines) {
  std::ofstream(file, std::ios::binary) << lines;
}

// Every answer as long as the grid: no word ever fits, and the build restarts until Cancel.
void TooLongAnswers(const std::filesystem::path& folder) {
  std::string lines;
  for (int i = 0; i < 12; ++i) lines += "clue" + std::to_string(i) + " - abcdefghijkl\n";
  WriteLines(folder / "nouns.dic", lines);
}

// 31 answers of seven common letters: a build at 10 x 10 restarts many times, for tens to hundreds
// of milliseconds, and then ends.
void RestartingAnswers(const std::filesystem::path& folder) {
  std::mt19937 random(5);
  const std::string letters = "aeinrst";
  std::string lines;
  for (int i = 0; i < 31; ++i) {
    std::string answer(7, ' ');
    for (char& c : answer) c = letters[random() % letters.size()];
    lines += "clue" + std::to_string(i) + " - " + answer + "\n";
  }
  WriteLines(folder / "nouns.dic", lines);
}

void Shipped(const std::filesystem::path& folder) { CopyFiles(ShippedLists(), folder); }

const BuildCase BuildCases[] = {
    {"cancelled", TooLongAnswers, 300},
    {"finished_long", RestartingAnswers, 0},
    {"finished_short", Shipped, 0},
};

void PrintTo(const BuildCase& build, std::ostream* out) { *out << build.name; }
void PrintTo(Platform platform, std::ostream* out) {
  *out << (platform == Platform::X11 ? "X11" : "Wayland");
}

// The preload of the driver, after the sanitizer runtime when the game was built with one.
QString Preload() {
  QProcess ldd;
  ldd.start("ldd", {VERBAMESH_GAME});
  ldd.waitForFinished(10000);
  const QRegularExpressionMatch asan =
      QRegularExpression(R"(\s(/\S*libasan\S*))").match(QString::fromLocal8Bit(ldd.readAll()));
  return (asan.hasMatch() ? asan.captured(1) + " " : QString()) + VERBAMESH_DRIVER;
}

using Param = std::tuple<Platform, int, BuildCase>;

class BuildControls : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    const auto& [platform, scale, build] = GetParam();
    build.lists(directory.Path());
    if (platform == Platform::X11) {
      session = std::make_unique<XSession>();
      ASSERT_FALSE(session->Display().isEmpty()) << "Xvfb did not start";
    }
  }

  void TearDown() override {
    if (game && game->state() != QProcess::NotRunning) {
      game->kill();
      game->waitForFinished(5000);
    }
  }

  // The game with the driver in it: New, Cancel when the case says so, the report of the bar's
  // place, and Exit (on X11 once the test has looked at the screen).
  void StartGame() {
    const auto& [platform, scale, build] = GetParam();
    QProcessEnvironment environment =
        session ? session->Environment() : QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    QStringList driver = {"VERBAMESH_DRIVER_ROUND=bar", "LD_PRELOAD=" + Preload()};
    if (build.cancelAfterMs > 0)
      driver << "VERBAMESH_DRIVER_CANCEL_MS=" + QString::number(build.cancelAfterMs);
    if (session) driver << "VERBAMESH_DRIVER_HOLD=" + ExitSignal();
    game = std::make_unique<QProcess>();
    game->setWorkingDirectory(QString::fromStdString(directory.Path().string()));
    game->setProcessEnvironment(environment);
    game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Only the game gets the driver, not the compositor that the Wayland runner starts.
    if (platform == Platform::Wayland)
      game->start("bash", QStringList{RUN_ON_WAYLAND, "env"} + driver << VERBAMESH_GAME);
    else
      game->start("env", driver << VERBAMESH_GAME);
    ASSERT_TRUE(game->waitForStarted(10000));
  }

  QString ExitSignal() const {
    return QString::fromStdString((directory.Path() / "driver-exit").string());
  }

  // The driver's lines until one starts with the prefix; that line, or empty after the limit.
  // A restarting build in the sanitizer build, which unwinds the stack at every allocation for
  // the Wayland cases, takes a minute or more.
  std::string AwaitLine(const QString& prefix, qint64 limitMs = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs) {
      while (game->canReadLine()) {
        const QString line = QString::fromUtf8(game->readLine()).trimmed();
        output += line.toStdString() + "\n";
        if (line.startsWith(prefix)) return line.toStdString();
      }
      if (!game->waitForReadyRead(1000) && game->state() == QProcess::NotRunning) break;
    }
    return {};
  }

  // On the screen: the pixels of the bar's place that differ from the background, looked at until
  // none does or two seconds have gone.
  int ScreenPixelsLeft(int scale) {
    unsigned long window = 0;
    XSession::WaitUntil([&] {
      const ToolResult search =
          session->Run("xdotool", {"search", "--onlyvisible", "--name", "^Verbamesh$"});
      for (const QByteArray& id : search.Output.trimmed().split('\n'))
        if (!id.isEmpty() && session->Geometry(id.toULong()).width() == MainWidth * scale)
          window = id.toULong();
      return window != 0;
    });
    if (window == 0) return -1;
    int left = -1;
    XSession::WaitUntil(
        [&] {
          const QImage shot = session->Shot(window);
          if (shot.isNull()) return false;
          const QRect place(BarPlace.topLeft() * scale, BarPlace.size() * scale);
          const QRgb background = shot.pixel(BackgroundPoint * scale);
          left = 0;
          for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
              left += shot.pixel(x, y) != background;
          return left == 0;
        },
        2000);
    return left;
  }

  ScratchDirectory directory;
  std::unique_ptr<XSession> session;
  std::unique_ptr<QProcess> game;
  std::string output;  // what the driver said, for the failure messages
};

TEST_P(BuildControls, LeaveNoBarBehind) {
  const auto& [platform, scale, build] = GetParam();
  StartGame();
  const std::string ended = AwaitLine("build: ", 400000);
  ASSERT_EQ(ended, build.cancelAfterMs > 0 ? "build: cancelled" : "build: finished") << output;
  EXPECT_EQ(AwaitLine("bar place: "), "bar place: 0 pixels differ from the background") << output;
  if (session) {
    EXPECT_EQ(ScreenPixelsLeft(scale), 0) << "pixels of the bar left on the screen";
    QFile(ExitSignal()).open(QIODevice::WriteOnly);
  }
  ASSERT_TRUE(game->waitForFinished(30000)) << output;
  EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game->exitCode(), 0) << output;
}

std::string Name(const ::testing::TestParamInfo<Param>& info) {
  const auto& [platform, scale, build] = info.param;
  return std::string(platform == Platform::X11 ? "x11" : "wayland") + "_scale" +
         std::to_string(scale) + "_" + build.name;
}

INSTANTIATE_TEST_SUITE_P(EveryPlatformAndScale, BuildControls,
                         ::testing::Combine(::testing::Values(Platform::X11, Platform::Wayland),
                                            ::testing::Values(1, 2),
                                            ::testing::ValuesIn(BuildCases)),
                         Name);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
