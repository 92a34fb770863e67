// The game's window on whatever platform QT_QPA_PLATFORM names (a Wayland compositor, an X server):
// started as the program starts it, in a scratch copy of the shipped lists, it builds a crossword,
// plays one word through the window's own input path and ends with Exit. Exit code 0 when the word
// went in and the program ended by itself.
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/GridGeometry.h"
#include "app/Unit1.h"
#include "display/ShippedLists.h"
#include "grid/Grid.h"
#include "play/EntryFlags.h"
#include "support/TestSupport.h"
#include "ui/Application.h"
#include "words/Unit2.h"

namespace {

int failures = 0;

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "FAIL: %s\n", what);
  ++failures;
}

// The point of a cell in the main window's own pixels.
QPoint CellInWindow(TForm1& form, int x, int y) {
  const PixelPoint centre = CellCentre(x, y);
  return form.PaintBox1->mapTo(&form, QPoint(centre.X, centre.Y));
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
                       typing->deleteLater();
                       typing->stop();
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

void Play(TForm1& form) {
  QWindow* window = form.windowHandle();
  Expect(window && QTest::qWaitForWindowExposed(window, 10000), "the window was never shown");
  if (!window) return;
  std::fprintf(stderr, "platform %s, desktop file name %s\n",
               qPrintable(QGuiApplication::platformName()),
               qPrintable(QGuiApplication::desktopFileName()));
  Expect(QGuiApplication::platformName() == qgetenv("QT_QPA_PLATFORM"), "not the wanted platform");
  Expect(QGuiApplication::desktopFileName() == DesktopId,
         "the desktop file name is not the entry's");

  QTest::mouseClick(window, Qt::LeftButton, {}, form.Button1->mapTo(&form, QPoint(30, 12)));
  Expect(PlacedCount == WordTarget && PlacedCount > 0, "New built no crossword");

  // The first word, entered with a press on its first cell: the hover names it, the press starts
  // the entry, whose wait for keys takes the keys queued here.
  const MatrWords word = PlacedWords[0];
  const QPoint first = CellInWindow(form, word.X, word.Y);
  QTest::mouseMove(window, first);
  TypeAnswer(window, word.Answer);
  const Qt::MouseButton button = word.Direction == Vertical ? Qt::RightButton : Qt::LeftButton;
  QTest::mouseClick(window, button, {}, first);
  for (int i = 0; i < static_cast<int>(word.Answer.size()); ++i) {
    const int x = word.Direction == Vertical ? word.X : word.X + i;
    const int y = word.Direction == Vertical ? word.Y + i : word.Y;
    Expect(Grid[x][y].Entered == Grid[x][y].Solution, "a letter of the word did not go in");
  }
  QTest::mouseClick(window, Qt::LeftButton, {}, form.Button2->mapTo(&form, QPoint(30, 12)));
}

}  // namespace

int main(int argc, char** argv) {
  Application application(argc, argv);
  ScratchDirectory lists;
  CopyShippedLists(lists.Path());
  int result = 1;
  {
    TForm1 mainWindow;
    TForm2 categoryDialog(&mainWindow);
    Form2 = &categoryDialog;
    mainWindow.show();
    QTimer::singleShot(0, [&] { Play(mainWindow); });
    // A window that never closes would hang the test; the test's timeout ends it.
    result = Application::exec();
    Form2 = nullptr;
  }
  Expect(result == 0, "the event loop did not end cleanly");
  if (failures == 0) std::fprintf(stderr, "one word played, window closed by Exit\n");
  return failures == 0 ? 0 : 1;
}
