// Shared helpers of the logic tests: state resets, a scratch working directory, ASCII grids and
// recording fakes of the window seams.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/BuildWindow.h"
#include "words/WordLoading.h"

// Every process-wide global back to its program-start value.
void ResetAllState();

// A fresh temporary directory that is the working directory for the helper's lifetime.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes the bytes as they stand (no line-end translation).
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The fixture of a test that works on files: every process-wide global reset when it begins and
// again when it ends, and a scratch working directory between, holding a copy of the regular
// files of the lists folder when one is given.
class ScratchState : public ScratchDirectory {
 public:
  explicit ScratchState(const std::filesystem::path& lists = {});
  ~ScratchState();
  ScratchState(const ScratchState&) = delete;
  ScratchState& operator=(const ScratchState&) = delete;
};

// Copies every regular file of the folder from into the folder to, replacing files of its names.
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to);

// Sets Grid from rows of text: '.' empty, '#' blocked, any other byte a solution letter. Row y of
// the picture is row y of the grid; GridSize becomes the number of rows.
void GridFromPicture(const std::string& picture);

// Rows of the n by n square, in the same notation.
std::string PictureOfGrid();

struct MessageRecord {
  std::string text;
  std::string caption;  // empty for the application's title
  bool operator==(const MessageRecord&) const = default;
};

class FakeWordListWindow : public WordListWindow {
 public:
  void MessageBox(const std::string& text, const std::string& caption) override {
    messages.push_back({text, caption});
  }
  void ShowMessage(const std::string& text) override { messages.push_back({text, ""}); }
  void SetWordCountCaption(const std::string& text) override { wordCount = text; }

  std::vector<MessageRecord> messages;
  std::string wordCount;
};

class FakeBuildWindow : public BuildWindow {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void SetProgressMax(int value) override { progressMax = value; }
  void SetProgressPosition(int value) override { progressPosition = value; }
  void SetProgressVisible(bool visible) override { progressVisible = visible; }
  void SetCancelVisible(bool visible) override { cancelVisible = visible; }
  void RepaintCancel() override {}
  void FocusCancel() override { cancelFocused = true; }
  void SetBuildingVisible(bool visible) override { buildingVisible = visible; }
  void RepaintBuilding() override {}
  void ClearClues() override {
    clues.clear();
    ++clueClears;
  }
  void AddClue(const std::string& clue) override;  // keeps the list sorted, as the list box does
  void ProcessMessages() override;

  // Runs at every pump with its number (1 = the first), before Cancel is looked at.
  std::function<void(long long)> onPump;
  // Pressing Cancel at the given pump; 0 never.
  long long cancelAtPump = 0;
  long long pumps = 0;
  int clueClears = 0;

  std::vector<std::string> messages;
  std::vector<std::string> clues;
  int progressMax = 0;
  int progressPosition = 0;
  bool progressVisible = false;
  bool cancelVisible = false;
  bool buildingVisible = false;
  bool cancelFocused = false;
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Puts pairs into the pool, replacing it.
void SetPool(const Pairs& pairs);
// The pool's valid pairs as clue and answer.
Pairs PoolPairs();
