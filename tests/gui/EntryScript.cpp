// The entry script: a zero timer looks at every turn of the event loop whether entry mode waits.
#include "gui/EntryScript.h"

#include <QApplication>
#include <QTest>

#include "app/Unit1.h"
#include "play/SolvingState.h"

namespace {

// Keys go where the player's keyboard sends them: to the focused control, or to the window.
QWidget* KeyTarget(TForm1& form) {
  QWidget* focused = QApplication::focusWidget();
  return focused && focused->window() == &form ? focused : &form;
}

}  // namespace

EntryScript::EntryScript(TForm1& form) : form_(form) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { AtWait(); });
  timer_.start();
}

EntryScript::~EntryScript() { timer_.stop(); }

void EntryScript::Then(Step step) { steps_.push_back(std::move(step)); }

void EntryScript::Key(int qtKey, Qt::KeyboardModifiers modifiers) {
  Then([this, qtKey, modifiers] {
    QTest::keyClick(KeyTarget(form_), static_cast<Qt::Key>(qtKey), modifiers);
  });
}

void EntryScript::Type(const std::string& letters) {
  for (const char c : letters) Then([this, c] { QTest::keyClick(KeyTarget(form_), c); });
}

// Entry mode waits when it runs and has taken the last key; one step per wait, so that no key
// overwrites the one before it in the slot.
void EntryScript::AtWait() {
  if (!Entering || KeyReady) return;
  if (steps_.empty()) {
    ++unscriptedWaits;
    QTest::keyClick(KeyTarget(form_), Qt::Key_Escape);
    return;
  }
  const Step step = std::move(steps_.front());
  steps_.pop_front();
  step();
}
