// The scripted main window of the entry-mode tests.
#include "support/FakeEntryWindow.h"

#include <gtest/gtest.h>

#include "play/Judging.h"
#include "play/KeyMapping.h"

// Each key gets a batch of its own, so three keys take three waits to arrive; Pump is the way to
// put several into one wait.
void FakeEntryWindow::Keys(const std::vector<std::uint16_t>& keys, bool shift) {
  for (const std::uint16_t key : keys) script.push_back({{{key, shift}}, {}, false});
}

void FakeEntryWindow::DrawCell(std::int32_t x, std::int32_t y, int highlight) {
  draws.push_back({x, y, highlight});
  log.push_back("draw " + std::to_string(x) + "," + std::to_string(y) + "," +
                std::to_string(highlight));
}

void FakeEntryWindow::SetControlEnabled(EntryControl control, bool enabled) {
  log.push_back(std::string(enabled ? "enable " : "disable ") + DesignerName(control));
}

void FakeEntryWindow::WaitForMessages() {
  ++waits;
  log.push_back("wait");
  if (script.empty()) {
    ADD_FAILURE() << "entry mode waited beyond the scripted input";
    closed = true;
    return;
  }
  // The batch leaves the queue before its keys and action run, so an action that queues more input
  // or waits again meets the next batch, not this one.
  Batch batch = std::move(script.front());
  script.pop_front();
  for (const auto& [key, shift] : batch.keys) MapKeyDown(key, shift);
  if (batch.action) batch.action();
  if (batch.close) closed = true;
}

void FakeEntryWindow::ShowMessage(const std::string& text) {
  messages.push_back(text);
  // Sampled during the call, since Solved may change later; entry i belongs to messages[i].
  solvedAtMessage.push_back(Solved);
  log.push_back("message");
}

std::vector<std::string> LockedControlLog(bool enabled) {
  std::vector<std::string> lines;
  lines.reserve(LockedControls.size());
  // The strings must match what SetControlEnabled logs, so locked.Name has to equal DesignerName
  // of the same control.
  for (const LockedControl& locked : LockedControls)
    lines.push_back(std::string(enabled ? "enable " : "disable ") + locked.Name);
  return lines;
}
