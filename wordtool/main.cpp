// verbamesh-words: checks, imports and exports the game's word lists.
#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "wordtool/WordTool.h"

int main(int argc, char** argv) {
  // As the game's application does, this sets the C library's locale from the environment, which
  // the readers' character classes follow.
  QCoreApplication application(argc, argv);
  return RunWordTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
