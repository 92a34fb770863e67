// Centring a top-level window on the free area of its screen.
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Takes the screen from the parent, else from the window itself, falls back to the primary screen,
// and leaves the window where it is when there is none.
void CentreOnScreen(QWidget& window) {
  const QWidget* const owner = window.parentWidget() ? window.parentWidget() : &window;
  const QScreen* const screen =
      owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  // An area at x 1920, 1000 wide, puts a 400 wide frame at 1920 + 300 = 2220.
  window.move(area.x() + (area.width() - frame.width()) / 2,
              area.y() + (area.height() - frame.height()) / 2);
}
