// The program: the application, the main window and the hidden category dialog, then the run.
#include <exception>

#include "app/Unit1.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "words/Unit2.h"

int main(int argc, char** argv) {
  Application application(argc, argv);
  try {
    TForm1 mainWindow;                   // becomes Form1 and runs FormCreate
    TForm2 categoryDialog(&mainWindow);  // hidden until Select categories shows it
    Form2 = &categoryDialog;
    mainWindow.show();
    Application::exec();
  } catch (const std::exception& error) {
    ShowException(error.what());
  }
  return 0;
}
