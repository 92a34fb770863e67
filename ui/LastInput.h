// Where the player's last press, anywhere in the application, went: a key to which widget, or the
// pointer. The keyboard's marks show only to a player who is using the keyboard.
#pragma once

#include <QObject>
#include <QPointer>

class LastInput : public QObject {
  Q_OBJECT

 public:
  // Watches the whole application from now on.
  explicit LastInput(QObject* parent = nullptr);
  ~LastInput() override;

  // True when the last press was a key that the widget received.
  bool KeyPressedOn(const QObject* widget) const { return keyReceiver_ && keyReceiver_ == widget; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QObject> keyReceiver_;
  bool pressSeen_ = false;
};
