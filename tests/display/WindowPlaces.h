// The main window's controls where the design puts them, in the window's own pixels, for the tests
// that click them or read them from screenshots.
#pragma once

#include <QPoint>
#include <QRect>

#include "app/Unit1Design.h"

inline QPoint CentreOf(const ControlDesign& control) {
  const DesignedPoint centre = CentreInWindow(control);
  return {centre.X, centre.Y};
}

inline QRect AreaOf(const ControlDesign& control) {
  const DesignedArea area = AreaInWindow(control);
  return {area.Left, area.Top, area.Width, area.Height};
}
