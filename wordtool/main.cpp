// verbamesh-words: checks, imports and exports the game's word lists.
#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "wordtool/WordTool.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // the system's locale and code pages for Qt
  return RunWordTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
