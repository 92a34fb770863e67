// The application-level filter behind key preview.
#include "ui/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/KeyTranslation.h"

KeyPreview::KeyPreview(QWidget* window, KeyHandler handler)
    : window_(window), handler_(std::move(handler)) {}

KeyPreview::~KeyPreview() { SetEnabled(false); }

void KeyPreview::SetEnabled(bool enabled) {
  if (enabled == enabled_ || !qApp) return;
  enabled_ = enabled;
  if (enabled)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
      // Every press is announced by a shortcut override; a new press may reuse the old address.
      press_ = nullptr;
      pressReceiver_ = nullptr;
      break;
    case QEvent::KeyPress: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || widget->window() != window_) break;
      const bool passedOn =
          event == press_ && pressReceiver_ && widget->isAncestorOf(pressReceiver_);
      press_ = event;
      pressReceiver_ = widget;
      if (passedOn) break;
      const auto* key = static_cast<const QKeyEvent*>(event);
      const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
      std::uint16_t code = VirtualKeyCode(key->key(), keypad);
      bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
      // The a-umlaut key of a German keyboard enters what Shift and A enter where A stands for it.
      if (const std::uint16_t letter = typedLetterKey_ ? typedLetterKey_(key->text()) : 0) {
        code = letter;
        shift = true;
      }
      if (handler_) handler_(code, shift);
      break;
    }
    default: break;
  }
  return false;
}
