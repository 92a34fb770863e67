// Keeps the program running when an event handler throws: the exception is shown in a box.
#include "ui/Application.h"

#include <exception>

#include "text/Translation.h"
#include "ui/MessageBox.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // On X11 the application's name is the class part of WM_CLASS.
  setApplicationName(DesktopId);
  setDesktopFileName(DesktopId);
  InstallWindowTranslation(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException("Unknown error");
  }
  return false;
}
