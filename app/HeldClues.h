// The clues a build gives while it holds the screen. The list itself is left alone meanwhile: a
// 20 x 20 build starts over several times, and every clearing and refilling of the list would lay
// it out, move its scroll bar and tell a screen reader, none of which the player sees. The list
// takes the clues when the screen shows: at a frame of a long build and when the build ends.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/SortedListBox.h"

class HeldClues {
 public:
  // The list stands as it is until the build clears it.
  void Hold() {
    Clear();
    cleared_ = false;
  }
  void Clear() {
    clues_.clear();
    inList_ = 0;
    cleared_ = true;
  }
  void Add(const std::string& clue) { clues_.push_back(clue); }

  // How many clues the list holds once it is brought up to the build.
  int CountWith(const SortedListBox& list) const {
    const auto waiting = static_cast<int>(clues_.size() - inList_);
    return cleared_ ? static_cast<int>(clues_.size()) : list.Count() + waiting;
  }

  // Brings the list up to the build's clues: cleared if the build cleared them since the last
  // time, then the clues it has not taken yet, in the order of their arrival.
  void ShowIn(SortedListBox& list) {
    if (cleared_) list.clear();
    cleared_ = false;
    for (; inList_ < clues_.size(); ++inList_) list.AddItem(clues_[inList_]);
  }

 private:
  std::vector<std::string> clues_;
  std::size_t inList_ = 0;  // how many of clues_ the list holds
  bool cleared_ = false;
};
