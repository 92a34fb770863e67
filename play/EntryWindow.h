// What entry mode needs of the main window: drawing one cell, the commands it locks, the message
// pump, whether the window has been closed, and the congratulation box.
#pragma once

#include <array>
#include <cstdint>

#include "play/Judging.h"

// The controls that entry mode disables, in the order it disables and enables them again.
enum class EntryControl {
  Button1,    // New
  Button2,    // Exit
  Button3,    // About
  Button4,    // Solve
  Button5,    // Select categories
  Button7,    // Help
  Button8,    // Check
  ComboBox1,  // grid size
  ListBox1,   // clue list
};

inline constexpr std::array<EntryControl, 9> LockedControls = {
    EntryControl::Button1, EntryControl::Button2, EntryControl::Button3,
    EntryControl::Button4, EntryControl::Button5, EntryControl::Button7,
    EntryControl::Button8, EntryControl::ComboBox1, EntryControl::ListBox1};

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
};
