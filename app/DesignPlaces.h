// The main window's controls where the design puts them, as shell assignments for the scripts that
// click them: area_NAME="LEFT TOP WIDTH HEIGHT" and centre_NAME="X Y", in the window's own pixels.
#pragma once

#include <string>

#include "app/Unit1Design.h"

inline std::string DesignPlacesForShell() {
  std::string text = "window=\"" + std::to_string(Form1ClientWidth) + " " +
                     std::to_string(Form1ClientHeight) + "\"\n";
  for (const ControlDesign& control : Form1Controls) {
    const DesignedArea area = AreaInWindow(control);
    const DesignedPoint centre = CentreInWindow(control);
    text += std::string("area_") + control.Name + "=\"" + std::to_string(area.Left) + " " +
            std::to_string(area.Top) + " " + std::to_string(area.Width) + " " +
            std::to_string(area.Height) + "\"\n";
    text += std::string("centre_") + control.Name + "=\"" + std::to_string(centre.X) + " " +
            std::to_string(centre.Y) + "\"\n";
  }
  return text;
}
