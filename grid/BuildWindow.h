// What the generator needs of the window: the build controls, the clue list, the pump and a box.
#pragma once

#include <string>

class BuildWindow {
 public:
  virtual ~BuildWindow() = default;

  virtual void ShowMessage(const std::string& text) = 0;

  virtual void SetProgressMax(int value) = 0;
  virtual void SetProgressPosition(int value) = 0;
  virtual void SetProgressVisible(bool visible) = 0;

  virtual void SetCancelVisible(bool visible) = 0;
  virtual void RepaintCancel() = 0;
  virtual void FocusCancel() = 0;

  virtual void SetBuildingVisible(bool visible) = 0;
  virtual void RepaintBuilding() = 0;

  virtual void ClearClues() = 0;
  virtual void AddClue(const std::string& clue) = 0;

  // Handles every waiting window message, a click on Cancel among them, then returns.
  virtual void ProcessMessages() = 0;
};
