// The panel's two bevels, drawn with Qt's shade panels.
#include "ui/Panel.h"

#include <QPainter>
#include <qdrawutil.h>

Panel::Panel(QWidget* parent) : QFrame(parent) { setContentsMargins(2, 2, 2, 2); }

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  qDrawShadePanel(&painter, outer, palette(), false, 1);
  qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), true, 1);
}
