// The application object: an exception raised in an event handler is shown in a box and the
// program goes on.
#pragma once

#include <QApplication>

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
