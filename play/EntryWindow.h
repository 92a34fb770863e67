// What entry mode needs of the main window: drawing one cell, the commands it locks, the message
// pump, whether the window has been closed, the congratulation box, and where an entry begins
// and ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "play/Judging.h"

// The controls that entry mode disables.
enum class EntryControl {
  Button1,
  Button2,
  Button3,
  Button4,
  Button5,
  Button7,
  Button8,
  ComboBox1,
  ListBox1
};

struct LockedControl {
  EntryControl Control;
  const char* Name;  // the designer name, which the window also gives the widget as object name
};

// The controls in the order entry mode disables them and enables them again. Row i holds
// EntryControl value i.
inline constexpr std::array<LockedControl, 9> LockedControls = {{
    {EntryControl::Button1, "Button1"},      // New
    {EntryControl::Button2, "Button2"},      // Exit
    {EntryControl::Button3, "Button3"},      // About
    {EntryControl::Button4, "Button4"},      // Solve
    {EntryControl::Button5, "Button5"},      // Select categories
    {EntryControl::Button7, "Button7"},      // Help
    {EntryControl::Button8, "Button8"},      // Check
    {EntryControl::ComboBox1, "ComboBox1"},  // grid size
    {EntryControl::ListBox1, "ListBox1"},    // clue list
}};

// A window may keep its locked controls in an array indexed by EntryControl.
static_assert([] {
  for (std::size_t i = 0; i < LockedControls.size(); ++i)
    if (static_cast<std::size_t>(LockedControls[i].Control) != i) return false;
  return true;
}());

constexpr const char* DesignerName(EntryControl control) {
  return LockedControls[static_cast<std::size_t>(control)].Name;
}

class EntryWindow : public CompletionWindow {
 public:
  // Draws cell (x, y) on the paint box with its Entered letter: aqua for highlight 0 (a cell of
  // the word), lime for highlight 1 (the cursor cell).
  virtual void DrawCell(std::int32_t x, std::int32_t y, int highlight) = 0;
  virtual void SetControlEnabled(EntryControl control, bool enabled) = 0;
  // Handles every pending window message, waiting without using the processor until at least one
  // has arrived. Key-downs reach MapKeyDown from here.
  virtual void WaitForMessages() = 0;
  // True once the player has closed the main window; nothing may be drawn after that.
  virtual bool WindowClosed() = 0;
  // Told, for assistive tools, when an entry has drawn its word with the cursor on (cursorX,
  // cursorY), and when it has ended (before the completion test). Nothing by default.
  virtual void EntryBegan(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*length*/,
                          std::int32_t /*direction*/, std::int32_t /*cursorX*/,
                          std::int32_t /*cursorY*/) {}
  virtual void EntryEnded() {}
};
