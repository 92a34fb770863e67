// The word pools on which the generator is compared with its reference and measured: German nouns,
// short answers, answers ending in tabs, and pools that can never fill the grid.
#pragma once

#include <string>
#include <utility>
#include <vector>

using WordPairs = std::vector<std::pair<std::string, std::string>>;

struct NamedPool {
  std::string name;
  WordPairs pairs;
};

// The shipped English-German nouns.dic when the build names the data folder and the file is there;
// otherwise 300 German nouns of 3 to 9 letters written out below.
NamedPool GermanNounsPool();

// 300 answers of 0 to 4 bytes over a few common letters, with national letters, bytes above 127
// and a few answers that can never be placed; builds of every size finish after few restarts.
WordPairs ShortAnswerPool();

// The German nouns written out below, every other answer ending in a tab, as a line "house -
// haus" followed by a tab is read: the tab is the answer's last cell on the grid.
WordPairs TabEndingPool();

// German nouns one fewer than the size's word target, plus answers that never fit: a build on it
// restarts until it is cancelled.
WordPairs NeverCompletingPool(int gridSize);

// Replaces the word pool with the pairs (at most the pool's capacity).
void LoadPool(const WordPairs& pairs);
