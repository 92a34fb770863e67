// A panel with a raised outer and a lowered inner bevel, one pixel each.
#pragma once

#include <QFrame>

class Panel : public QFrame {
  Q_OBJECT

 public:
  explicit Panel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
