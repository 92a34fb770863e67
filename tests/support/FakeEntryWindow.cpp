// The scripted main window of the entry-mode tests.
#include "support/FakeEntryWindow.h"

#include <gtest/gtest.h>

#include "play/Judging.h"
#include "play/KeyMapping.h"

namespace {

const char* ControlName(EntryControl control) {
  switch (control) {
    case EntryControl::Button1: return "Button1";
    case EntryControl::Button2: return "Button2";
    case EntryControl::Button3: return "Button3";
    case EntryControl::Button4: return "Button4";
    case EntryControl::Button5: return "Button5";
    case EntryControl::Button7: return "Button7";
    case EntryControl::Button8: return "Button8";
    case EntryControl::ComboBox1: return "ComboBox1";
    case EntryControl::ListBox1: return "ListBox1";
  }
  return "?";
}

}  // namespace

void FakeEntryWindow::Keys(const std::vector<std::uint16_t>& keys, bool shift) {
  for (const std::uint16_t key : keys) script.push_back({{{key, shift}}, {}, false});
}

void FakeEntryWindow::DrawCell(std::int32_t x, std::int32_t y, int highlight) {
  draws.push_back({x, y, highlight});
  log.push_back("draw " + std::to_string(x) + "," + std::to_string(y) + "," +
                std::to_string(highlight));
}

void FakeEntryWindow::SetControlEnabled(EntryControl control, bool enabled) {
  log.push_back(std::string(enabled ? "enable " : "disable ") + ControlName(control));
}

void FakeEntryWindow::WaitForMessages() {
  ++waits;
  log.push_back("wait");
  if (script.empty()) {
    ADD_FAILURE() << "entry mode waited beyond the scripted input";
    closed = true;
    return;
  }
  Batch batch = std::move(script.front());
  script.pop_front();
  for (const auto& [key, shift] : batch.keys) MapKeyDown(key, shift);
  if (batch.action) batch.action();
  if (batch.close) closed = true;
}

void FakeEntryWindow::ShowMessage(const std::string& text) {
  messages.push_back(text);
  solvedAtMessage.push_back(Solved);
  log.push_back("message");
}

std::vector<std::string> LockedControlLog(bool enabled) {
  std::vector<std::string> lines;
  for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button7",
                           "Button8", "ComboBox1", "ListBox1"})
    lines.push_back(std::string(enabled ? "enable " : "disable ") + name);
  return lines;
}
