// Reading the table of the shipped language pairs.
#include "support/ShippedPairs.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A row holds the folder, the clue language, the answer language and the character set, each
// after a tab.
std::optional<LanguagePair> PairOfRow(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream row(line);
  for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
  if (fields.size() != 4 ||
      std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); }))
    return std::nullopt;

  LanguagePair pair{fields[0], fields[1], fields[2]};
  const std::string& charset = fields[3];
  const char* const last = charset.data() + charset.size();
  const auto [end, error] = std::from_chars(charset.data(), last, pair.Charset);
  if (error != std::errc() || end != last) return std::nullopt;
  return pair;
}

}  // namespace

fs::path ShippedDataDir() { return VERBAMESH_DATA_DIR; }

void PrintTo(const LanguagePair& pair, std::ostream* out) { *out << pair.Folder; }

fs::path FolderOf(const LanguagePair& pair) { return ShippedDataDir() / pair.Folder; }

PairTable ReadPairTable() {
  PairTable table;
  const fs::path path = ShippedDataDir() / "pairs.tsv";
  std::ifstream in(path);
  if (!in) table.Faults.push_back("cannot read " + path.string());
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (const std::optional<LanguagePair> pair = PairOfRow(line))
      table.Pairs.push_back(*pair);
    else
      table.Faults.push_back("line " + std::to_string(number) + ": not four fields: " + line);
  }
  return table;
}
