// Key preview: every key press meant for a widget of one window goes to that window's key handler
// first, as a virtual-key code with the Shift state; the focused widget still gets the key. A key
// that types a letter standing for a letter key may be handed on as Shift and that letter key.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class KeyPreview : public QObject {
  Q_OBJECT

 public:
  using KeyHandler = std::function<void(std::uint16_t key, bool shift)>;
  // The letter key that a typed text stands for, 0 for none.
  using TypedLetterKey = std::function<std::uint16_t(const QString& typed)>;

  KeyPreview(QWidget* window, KeyHandler handler);
  ~KeyPreview() override;

  // Installs or removes the application-wide filter.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  void SetTypedLetterKey(TypedLetterKey lookup) { typedLetterKey_ = std::move(lookup); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  KeyHandler handler_;
  TypedLetterKey typedLetterKey_;
  bool enabled_ = false;
  // The press being delivered: a widget that ignores it passes it on to its parent, and the filter
  // sees it again there.
  const QEvent* press_ = nullptr;
  QPointer<QWidget> pressReceiver_;
};
