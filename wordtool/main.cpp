// verbamesh-words: checks, imports and exports the game's word lists, and lays crosswords out
// for print.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "text/Translation.h"
#include "wordtool/WordTool.h"

namespace {

// A sheet needs fonts, which only a GUI application has; without a display it draws off screen.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
  const bool sheet = argc > 1 && std::strcmp(argv[1], "sheet") == 0;
  if (!sheet) return std::make_unique<QCoreApplication>(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  // A sheet's labels in the locale's language, from the game's catalogues.
  InstallWindowTranslation(*application, PathProgramTranslationFolders());
  return application;
}

}  // namespace

int main(int argc, char** argv) {
  // As the game's application does, this sets the C library's locale from the environment, which
  // the readers' character classes follow.
  const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv);
  return RunWordTool(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                     std::cerr);
}
