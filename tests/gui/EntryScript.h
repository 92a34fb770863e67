// Plays entry modes as a player does: each step runs when entry mode waits for a key, and most
// steps type one key through the window's key preview.
#pragma once

#include <QTimer>
#include <deque>
#include <functional>
#include <string>

class TForm1;

class EntryScript {
 public:
  using Step = std::function<void()>;

  explicit EntryScript(TForm1& form);
  ~EntryScript();
  EntryScript(const EntryScript&) = delete;
  EntryScript& operator=(const EntryScript&) = delete;

  // Any action at the next wait of entry mode (reading the screen, closing the window, ...).
  void Then(Step step);
  // One step per key: a key-down and its release for the widget that has the focus.
  void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const std::string& letters);
  void Enter() { Key(Qt::Key_Return); }

  bool Done() const { return steps_.empty(); }
  // A wait that found no step left: the test forgot a key, and Esc ended the entry for it.
  int unscriptedWaits = 0;

 private:
  void AtWait();

  TForm1& form_;
  QTimer timer_;
  std::deque<Step> steps_;
};
