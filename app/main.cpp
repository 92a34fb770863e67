// The program: the application, the main window and the hidden category dialog, then the run.
#include <exception>

#include "app/Unit1.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"

int main(int argc, char** argv) {
  Application application(argc, argv);
  try {
    TForm1 mainWindow;  // becomes Form1 and runs FormCreate
    // The category dialog is created here, hidden until Select categories shows it.
    mainWindow.show();
    Application::exec();
  } catch (const std::exception& error) {
    ShowException(error.what());
  }
  return 0;
}
