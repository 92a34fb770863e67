// The application-wide filter that tells key presses from pointer presses.
#include "ui/LastInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

LastInput::LastInput(QObject* parent) : QObject(parent) {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->installEventFilter(this);
}

LastInput::~LastInput() {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->removeEventFilter(this);
}

bool LastInput::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // A key that its widget passes on to the parent is seen again there: the first widget counts.
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget) break;
      auto* receiver = qobject_cast<QWidget*>(keyReceiver_.data());
      if (!(pressSeen_ && receiver && widget->isAncestorOf(receiver))) keyReceiver_ = widget;
      pressSeen_ = true;
      break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease: pressSeen_ = false; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: keyReceiver_ = nullptr; break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}
