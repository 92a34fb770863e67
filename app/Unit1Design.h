// The main window's controls as designed: one row per control, which the layout is built from.
#pragma once

#include <array>
#include <string_view>

#include "words/Translatable.h"

struct ControlDesign {
  const char* Name;    // the designer name, which the layout also gives the widget as object name
  const char* Parent;  // the designer name of the control it lies on; nullptr for the window
  int Left, Top, Width, Height;  // within the parent; 0 by 0 for a label, sized to its caption
  const char* Caption;           // "" for a control without one; English, translated when shown
  bool Visible;
  int TabOrder;  // the place in the window's tab order; -1 for a control outside it
  bool TabStop;  // whether Tab stops on it
};

// The window's client area as designed; the controls keep their places when it grows.
inline constexpr int Form1ClientWidth = 743;
inline constexpr int Form1ClientHeight = 519;

// In the order of creation, which is also the order of stacking: the commands below the grid lie
// on top of the panel.
inline constexpr std::array<ControlDesign, 19> Form1Controls = {{
    {"PaintBox1", nullptr, 272, 8, 450, 450, "", true, -1, false},
    {"Label1", nullptr, 144, 24, 0, 0, "0 words", true, -1, false},
    {"Label2", nullptr, 16, 48, 0, 0, QT_TRANSLATE_NOOP("Form1", "Building"), false, -1, false},
    {"Label3", nullptr, 16, 120, 0, 0, QT_TRANSLATE_NOOP("Form1", "Horizontal: "), true, -1, false},
    {"Label4", nullptr, 16, 144, 0, 0, QT_TRANSLATE_NOOP("Form1", "Vertical:"), true, -1, false},
    {"Label5", nullptr, 112, 120, 0, 0, "wordhoriz", true, -1, false},
    {"Label6", nullptr, 112, 144, 0, 0, "wordvert", true, -1, false},
    {"Panel1", nullptr, 8, 472, 729, 41, "", true, -1, false},
    {"Button8", "Panel1", 352, 8, 75, 25, QT_TRANSLATE_NOOP("Form1", "Check"), true, 10, true},
    {"ComboBox1", nullptr, 16, 480, 129, 21, "", true, 0, true},
    {"Button1", nullptr, 160, 480, 75, 25, QT_TRANSLATE_NOOP("Form1", "New"), true, 1, true},
    {"Button2", nullptr, 648, 480, 75, 25, QT_TRANSLATE_NOOP("Form1", "Exit"), true, 2, true},
    {"Button3", nullptr, 560, 480, 75, 25, QT_TRANSLATE_NOOP("Form1", "About"), true, 3, true},
    {"Button4", nullptr, 272, 480, 75, 25, QT_TRANSLATE_NOOP("Form1", "Solve"), true, 4, true},
    {"Button5", nullptr, 16, 16, 115, 25, QT_TRANSLATE_NOOP("Form1", "Select categories"), true, 5,
     true},
    {"ProgressBar1", nullptr, 64, 48, 169, 16, "", false, 6, false},
    {"Button6", nullptr, 160, 72, 75, 25, QT_TRANSLATE_NOOP("Form1", "Cancel"), false, 7, true},
    {"ListBox1", nullptr, 16, 176, 217, 281, "", true, 8, false},
    {"Button7", nullptr, 472, 480, 75, 25, QT_TRANSLATE_NOOP("Form1", "Help"), true, 9, true},
}};

// The place of the row of a control of that name in Form1Controls; -1 when there is none. An index
// rather than a pointer: with the undefined-behaviour sanitizer, GCC does not take a comparison of
// a pointer into the table with null as a constant expression.
constexpr int DesignIndex(std::string_view name) {
  for (std::size_t i = 0; i < Form1Controls.size(); ++i)
    if (Form1Controls[i].Name == name) return static_cast<int>(i);
  return -1;
}

// The row of a control; a name without a row does not compile.
consteval const ControlDesign& DesignOf(std::string_view name) {
  const int index = DesignIndex(name);
  if (index < 0) throw "no control of that name";
  return Form1Controls[static_cast<std::size_t>(index)];
}

struct DesignedArea {
  int Left, Top, Width, Height;
};

struct DesignedPoint {
  int X, Y;
};

// A control's place in the window rather than in its parent: the rows of the controls it lies on
// move it. For a label the size is 0 by 0, as in its row.
constexpr DesignedArea AreaInWindow(const ControlDesign& control) {
  DesignedArea area{control.Left, control.Top, control.Width, control.Height};
  // A control without a parent has the empty name, which no row has.
  for (int parent = DesignIndex(control.Parent ? control.Parent : ""); parent >= 0;) {
    const ControlDesign& row = Form1Controls[static_cast<std::size_t>(parent)];
    area.Left += row.Left;
    area.Top += row.Top;
    parent = DesignIndex(row.Parent ? row.Parent : "");
  }
  return area;
}

// The middle of a control in the window, where a click on it lands.
constexpr DesignedPoint CentreInWindow(const ControlDesign& control) {
  const DesignedArea area = AreaInWindow(control);
  return {area.Left + area.Width / 2, area.Top + area.Height / 2};
}
