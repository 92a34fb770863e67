// A scripted main window for entry mode: each wait delivers the next scripted batch of key-downs
// through the key handler, and every call the loop makes is logged in order.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "play/EntryStep.h"
#include "play/EntryWindow.h"

class FakeEntryWindow : public EntryWindow {
 public:
  // What one wait dispatches: its key-downs in turn, then the action, then perhaps a close.
  struct Batch {
    std::vector<std::pair<std::uint16_t, bool>> keys;  // key code, Shift held
    std::function<void()> action;
    bool close = false;
  };

  // One wait that delivers one key-down each, in order.
  void Keys(const std::vector<std::uint16_t>& keys, bool shift = false);
  // One wait that delivers nothing, as when a paint or pointer message woke the pump.
  void Idle() { script.push_back({}); }
  // One wait with any mix: several key-downs, an action run inside the pump, a close.
  void Pump(std::vector<std::pair<std::uint16_t, bool>> keys, std::function<void()> action = {},
            bool close = false) {
    script.push_back({std::move(keys), std::move(action), close});
  }

  void DrawCell(std::int32_t x, std::int32_t y, int highlight) override;
  void SetControlEnabled(EntryControl control, bool enabled) override;
  // An empty script at a wait is a fault of the test: it fails and closes the window so that the
  // loop ends.
  void WaitForMessages() override;
  bool WindowClosed() override { return closed; }
  void ShowMessage(const std::string& text) override;

  std::deque<Batch> script;
  bool closed = false;
  int waits = 0;
  std::vector<CellRedraw> draws;
  std::vector<std::string> messages;
  std::vector<std::uint8_t> solvedAtMessage;  // Solved while each box was showing
  // Every call in order: "draw x,y,h", "disable <control>", "enable <control>", "wait", "message".
  std::vector<std::string> log;
};

// The log lines of the nine locked controls, disabled or enabled, in their order.
std::vector<std::string> LockedControlLog(bool enabled);
