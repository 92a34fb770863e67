// The generator's working lists: refilled from the pool, placed pairs taken out.
#include "grid/WorkList.h"

#include <algorithm>
#include <numeric>

#include "words/WordPool.h"

WorkList::WorkList(std::int32_t size)
    : size_(size), clues_(size), answers_(size), order_(size), failedOnGrid_(size, 0) {
  Refill();
}

void WorkList::Refill() {
  // Assignment keeps each string's storage, so a restart allocates nothing new.
  for (std::int32_t i = 0; i < size_; ++i) {
    clues_[i] = WordPool[i].Clue;
    answers_[i] = WordPool[i].Answer;
  }
  std::iota(order_.begin(), order_.end(), 0);
  count_ = size_;
  ForgetFailures();
}

void WorkList::Remove(std::int32_t entry) {
  // Positions are plain integers: moving the tail down is one short memmove, no string moves.
  std::copy(order_.begin() + entry + 1, order_.begin() + count_, order_.begin() + entry);
  --count_;
}
