// The application object: an exception raised in an event handler is shown in a box and the
// program goes on.
#pragma once

#include <QApplication>

// The name of the menu entry, which the running window gives as its class (X11) and desktop file
// name (Wayland), so that shells show the entry's icon and group the windows under it.
inline constexpr const char* DesktopId = "org.verbamesh.Verbamesh";

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
