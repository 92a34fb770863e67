// Reading dictionary files into the pool.
#include "words/WordPool.h"

#include <algorithm>

#include "words/LineReader.h"

std::array<Words, PoolCapacity> WordPool{};
std::int32_t PoolCount = 0;
std::array<std::string, CategoryCapacity> Categories{};
std::int32_t CategoryCount = 0;
bool PoolOverflowed = false;

namespace {
// Space, hyphen and line feed cut a line; a run of them counts as one cut.
constexpr std::string_view Delimiters = " -\n";
}  // namespace

std::string_view NextToken(std::string_view& rest) {
  const auto begin = rest.find_first_not_of(Delimiters);
  if (begin == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(begin);
  const auto end = std::min(rest.find_first_of(Delimiters), rest.size());
  const std::string_view token = rest.substr(0, end);
  rest.remove_prefix(end);
  return token;
}

Words SplitPair(std::string_view& rest) {
  Words pair;
  pair.Clue = NextToken(rest);
  pair.Answer = NextToken(rest);
  return pair;
}

bool ReadDictionary(const std::string& name) {
  LineReader reader;
  if (reader.Open(name) != LineReader::OpenResult::Opened) return false;
  for (;;) {
    std::string_view line = reader.ReadLine();
    if (line.empty()) break;
    if (PoolCount >= PoolCapacity) {
      PoolOverflowed = true;  // the pool is full: the rest of the file is not stored
      break;
    }
    WordPool[PoolCount] = SplitPair(line);
    ++PoolCount;
  }
  return true;
}

std::string WordCountText() { return std::to_string(PoolCount) + " words"; }

void ResetWordPoolState() {
  WordPool = {};
  PoolCount = 0;
  Categories = {};
  CategoryCount = 0;
  PoolOverflowed = false;
}
