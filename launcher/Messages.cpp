// Writing the launcher's messages.
#include "launcher/Messages.h"

#include <cstdio>

// The text goes in through %s, so a percent sign in a path is printed as it stands.
void Warn(const QString& text) {
  std::fprintf(stderr, "verbamesh: %s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
}

void Print(const QString& text) {
  std::fprintf(stdout, "%s", text.toLocal8Bit().constData());
  std::fflush(stdout);
}
