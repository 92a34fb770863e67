// Loaded into the built game (LD_PRELOAD) to play one short round where no one can press a button:
// every message box is written to standard output and closed with OK; once the main window is up,
// its word count is written, New is pressed, the number of clues is written when the build is
// over, and the window is closed, which ends the game. With VERBAMESH_DRIVER_ROUND=word (for a real
// display) it first writes the platform and the desktop file name, and before the window closes it
// plays the first placed word through the window's own input path, writes whether the letters went
// into its cells, and ends the game with Exit. With VERBAMESH_DRIVER_ROUND=bar it presses Cancel
// after VERBAMESH_DRIVER_CANCEL_MS milliseconds of the build (when given), then writes how many
// pixels of the progress bar's place in the window's backing store differ from the window's
// background once the build is over, and ends the game with Exit; with VERBAMESH_DRIVER_HOLD set,
// only once a file of that name appears in the working directory, so that the screen can be looked
// at first.
#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/GridGeometry.h"
#include "grid/Grid.h"
#include "play/SolvingState.h"

namespace {

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QWidget* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "Form1" && widget->isVisible()) return widget;
  return nullptr;
}

// Runs the action from the application's event loop, outside the driver's timer: Qt holds a timer
// back while its handler runs, so a box that comes up inside the action is still answered.
template <typename Action>
void Post(Action action) {
  QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

// A press and release of the left button on the middle of the button, as the platform delivers it.
void Press(QWidget* form, QPushButton* button) {
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                    button->mapTo(form, button->rect().center()));
}

// Keys reach the window as the platform delivers them, each once entry mode has taken the one
// before (a key that arrives earlier is dropped, as a real flood of keys is); a national letter
// (uppercase) with Shift, Return at the end.
void TypeAnswer(QWindow* window, const std::string& answer) {
  auto* typing = new QTimer(window);
  typing->setInterval(10);
  QObject::connect(typing, &QTimer::timeout,
                   [typing, window, answer, next = std::size_t{0}]() mutable {
                     if (KeyReady) return;
                     if (next == answer.size()) {
                       QTest::keyClick(window, Qt::Key_Return);
                       typing->stop();
                       typing->deleteLater();
                       return;
                     }
                     const char c = answer[next++];
                     const bool national = c >= 'A' && c <= 'Z';
                     const char lower = national ? static_cast<char>(c - 'A' + 'a') : c;
                     QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_A + (lower - 'a')),
                                     national ? Qt::ShiftModifier : Qt::NoModifier);
                   });
  typing->start();
}

// The first placed word, entered with a press on its first cell (left for across, right for down)
// once the pointer's hover has named it; the press starts entry mode, whose wait for keys takes
// the keys typed meanwhile, and returns when Return has ended it.
void PlayFirstWord(QWidget* form) {
  if (PlacedCount <= 0) {
    Say("word: none placed");
    return;
  }
  const MatrWords word = PlacedWords[0];
  auto* paintBox = form->findChild<QWidget*>("PaintBox1");
  const PixelPoint centre = CellCentre(word.X, word.Y);
  const QPoint first = paintBox->mapTo(form, QPoint(centre.X, centre.Y));
  QWindow* window = form->windowHandle();
  QTest::mouseMove(window, first);
  TypeAnswer(window, word.Answer);
  QTest::mouseClick(window, word.Direction == Vertical ? Qt::RightButton : Qt::LeftButton, {},
                    first);
  const auto length = static_cast<int>(word.Answer.size());
  for (int i = 0; i < length; ++i) {
    int x = word.X;
    int y = word.Y;
    StepAlong(word.Direction, x, y, i);
    if (Grid[x][y].Entered != Grid[x][y].Solution) {
      Say(QString("word: letter %1 of %2 did not go in").arg(i + 1).arg(length));
      return;
    }
  }
  Say(QString("word: %1 letters in their cells").arg(length));
}

struct Round {
  enum class Step { PressNew, AwaitBuild, Playing, Done } step = Step::PressNew;
  bool built = false;
  bool playWord = qgetenv("VERBAMESH_DRIVER_ROUND") == "word";
  bool checkBar = qgetenv("VERBAMESH_DRIVER_ROUND") == "bar";
};

// A place of the main window where only its background shows: between the clue list and the grid.
const QPoint BackgroundPoint(250, 50);

// The pixels of the progress bar's place, in the device pixels of the window's backing store (what
// the window system was last given), that differ from the background; -1 when the backing store
// holds no image.
int BarPixelsLeft(QWidget* form) {
  QBackingStore* store = form->backingStore();
  if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
    return -1;
  const QImage& image = *static_cast<const QImage*>(store->paintDevice());
  const qreal ratio = image.devicePixelRatio();
  const QRect bar = form->findChild<QProgressBar*>("ProgressBar1")->geometry();
  const QRect place(QPoint(qFloor(bar.left() * ratio), qFloor(bar.top() * ratio)),
                    QPoint(qCeil((bar.right() + 1) * ratio) - 1,
                           qCeil((bar.bottom() + 1) * ratio) - 1));
  const QRgb background = image.pixel(BackgroundPoint * ratio);
  int left = 0;
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x) left += image.pixel(x, y) != background;
  return left;
}

// Once the build is over: the bar's place, looked at until it is clean or two seconds have gone
// (the window may not have painted yet), then Exit.
void ReportBarPlace(QWidget* form) {
  Say(QString("build: ") + (PlacedCount > 0 ? "finished" : "cancelled"));
  auto* poll = new QTimer(form);
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, [poll, form, tries = 0]() mutable {
    const int left = BarPixelsLeft(form);
    if (left != 0 && ++tries < 40) return;
    Say(QString("bar place: %1 pixels differ from the background").arg(left));
    poll->stop();
    const QString hold = qEnvironmentVariable("VERBAMESH_DRIVER_HOLD");
    if (hold.isEmpty()) {
      Press(form, form->findChild<QPushButton*>("Button2"));  // Exit
      return;
    }
    auto* wait = new QTimer(form);
    QObject::connect(wait, &QTimer::timeout, [wait, form, hold] {
      if (!QFileInfo::exists(hold)) return;
      wait->stop();
      Press(form, form->findChild<QPushButton*>("Button2"));
    });
    wait->start(50);
  });
  poll->start();
}

void Drive() {
  auto* timer = new QTimer(qApp);
  const auto round = std::make_shared<Round>();
  // The timer fires in every event loop: the application's, a box's, the build's pump, entry mode.
  QObject::connect(timer, &QTimer::timeout, [round] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Say("box: " + box->windowTitle() + " | " + box->text());
      box->button(QMessageBox::Ok)->click();
      return;
    }
    QWidget* form = MainWindow();
    if (!form || !form->windowHandle() || !form->windowHandle()->isExposed()) return;
    switch (round->step) {
      case Round::Step::PressNew: {
        if (round->checkBar && qEnvironmentVariableIsSet("VERBAMESH_DRIVER_CANCEL_MS")) {
          // The timer fires in the build's own message pump.
          QTimer::singleShot(qEnvironmentVariableIntValue("VERBAMESH_DRIVER_CANCEL_MS"), form,
                             [form] { Press(form, form->findChild<QPushButton*>("Button6")); });
        }
        if (round->playWord) {
          Say("platform: " + QGuiApplication::platformName());
          Say("desktop file name: " + QGuiApplication::desktopFileName());
        }
        Say("words: " + form->findChild<QLabel*>("Label1")->text());
        auto* button = form->findChild<QPushButton*>("Button1");
        // Our handler runs after the window's own, so when the build is over.
        QObject::connect(button, &QPushButton::clicked, [round] { round->built = true; });
        Post([form, button] { Press(form, button); });
        round->step = Round::Step::AwaitBuild;
        break;
      }
      case Round::Step::AwaitBuild:
        if (!round->built) return;
        Say("clues: " +
            QString::number(form->findChild<QAbstractItemView*>("ListBox1")->model()->rowCount()));
        if (round->checkBar) {
          round->step = Round::Step::Playing;
          ReportBarPlace(form);
        } else if (round->playWord) {
          round->step = Round::Step::Playing;
          Post([form] {
            PlayFirstWord(form);
            Press(form, form->findChild<QPushButton*>("Button2"));  // Exit
          });
        } else {
          QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
          round->step = Round::Step::Done;
        }
        break;
      case Round::Step::Playing:
      case Round::Step::Done: break;
    }
  });
  timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Drive)
