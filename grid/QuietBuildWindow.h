// A build window nobody looks at: every control does nothing, for builds run to be measured.
#pragma once

#include <string>

#include "grid/BuildWindow.h"

class QuietBuildWindow : public BuildWindow {
 public:
  void ShowMessage(const std::string&) override {}
  void SetProgressMax(int) override {}
  void SetProgressPosition(int) override {}
  void SetProgressVisible(bool) override {}
  void SetCancelVisible(bool) override {}
  void RepaintCancel() override {}
  void FocusCancel() override {}
  void SetBuildingVisible(bool) override {}
  void RepaintBuilding() override {}
  void ClearClues() override {}
  void AddClue(const std::string&) override {}
  void ProcessMessages() override {}
};
