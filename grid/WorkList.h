// The pairs a build may still draw (its working lists): copies of the pool's pairs in pool order,
// placed pairs removed, and which of them are known to fail on the grid as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WorkList {
 public:
  // Room for the pool's first `size` pairs, copied in.
  explicit WorkList(std::int32_t size);

  // Copies the pool's pairs in again, all available, none known to fail. Reuses the storage.
  void Refill();

  // The pairs still available: entries 0 to WorkCount() - 1 of WorkClues and WorkAnswers.
  std::int32_t WorkCount() const { return count_; }
  const std::string& WorkClues(std::int32_t entry) const { return clues_[order_[entry]]; }
  const std::string& WorkAnswers(std::int32_t entry) const { return answers_[order_[entry]]; }

  // Takes the entry out; the entries after it move down one place, keeping their order.
  void Remove(std::int32_t entry);

  // A failure stands until the grid changes: a placement or a restart forgets them all.
  bool KnownToFail(std::int32_t entry) const { return failedOnGrid_[order_[entry]] == grid_; }
  void MarkFailed(std::int32_t entry) { failedOnGrid_[order_[entry]] = grid_; }
  void ForgetFailures() { ++grid_; }

 private:
  std::int32_t size_;
  std::vector<std::string> clues_, answers_;  // indexed by pool position
  std::vector<std::int32_t> order_;           // pool positions of the available pairs, in order
  std::int32_t count_ = 0;
  std::vector<std::uint64_t> failedOnGrid_;  // by pool position: the grid it last failed on
  std::uint64_t grid_ = 1;                   // numbers the grids of this build, from 1
};
