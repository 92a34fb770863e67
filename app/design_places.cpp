// Prints the main window's designed places for a shell script to source.
#include <iostream>

#include "app/DesignPlaces.h"

int main() {
  std::cout << DesignPlacesForShell();
  return 0;
}
