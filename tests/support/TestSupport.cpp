// Shared helpers of the logic tests.
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "play/SolvingState.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"

void ResetAllState() {
  ResetGridState();
  ResetWordPoolState();
  ResetNationalLetterState();
  ResetSolvingState();
  ResetGeneratorState();
}

// The old working directory is taken before anything changes, for the destructor to return to.
// mkdtemp writes the final name over the six X in place, which is why the pattern is a string of
// its own and path_ is set after the call.
ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "verbamesh-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

// Leaves the folder before removing it. The overloads with an error code are used because a
// destructor must not throw.
ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
}

// The base class has already made the scratch folder and entered it, so Path() is valid here.
ScratchState::ScratchState(const std::filesystem::path& lists) {
  ResetAllState();
  if (!lists.empty()) CopyFiles(lists, Path());
}

// Runs before the base destructor, so the globals are reset while the scratch folder still exists.
ScratchState::~ScratchState() { ResetAllState(); }

void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

void GridFromPicture(const std::string& picture) {
  std::vector<std::string> rows;
  std::istringstream in(picture);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  GridSize = static_cast<int>(rows.size());
  ClearGrid();
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()) && x < MaxGridSize; ++x) {
      const char c = rows[y][x];
      Grid[x][y].Solution = c == '.' ? 0 : c == '#' ? Blocked : static_cast<std::uint8_t>(c);
    }
}

// The last row ends with a line feed too, so a picture compared with this one needs it as well.
std::string PictureOfGrid() {
  std::string out;
  for (int y = 0; y < GridSize; ++y) {
    for (int x = 0; x < GridSize; ++x) {
      const std::uint8_t s = Grid[x][y].Solution;
      out += s == 0 ? '.' : s == Blocked ? '#' : static_cast<char>(s);
    }
    out += '\n';
  }
  return out;
}

void FakeBuildWindow::AddClue(const std::string& clue) {
  // upper_bound puts a clue behind its equals, so duplicates are kept. The order is by bytes:
  // "Zebra" comes before "ant".
  clues.insert(std::upper_bound(clues.begin(), clues.end(), clue), clue);
}

void FakeBuildWindow::ProcessMessages() {
  // Counted first, so the first pump is number 1 and 0 can stand for never. As onPump runs before
  // the comparison, it can still set cancelAtPump to the current pump.
  ++pumps;
  if (onPump) onPump(pumps);
  if (cancelAtPump != 0 && pumps == cancelAtPump) CancelBuild = 1;
}

void SetPool(const Pairs& pairs) {
  PoolCount = 0;
  for (const auto& [clue, answer] : pairs) {
    // Pairs beyond the capacity are dropped silently; PoolOverflowed is not touched here.
    if (PoolCount >= PoolCapacity) break;
    WordPool[PoolCount++] = {clue, answer};
  }
}

Pairs PoolPairs() {
  Pairs out;
  for (int i = 0; i < PoolCount; ++i) out.emplace_back(WordPool[i].Clue, WordPool[i].Answer);
  return out;
}
