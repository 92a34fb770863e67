// The table of the shipped language pairs, as the launcher reads it.
#include "support/ShippedPairs.h"

#include <fstream>

#include "text/PairTable.h"

namespace fs = std::filesystem;

fs::path ShippedDataDir() { return VERBAMESH_DATA_DIR; }

void PrintTo(const LanguagePair& pair, std::ostream* out) { *out << pair.Folder; }

fs::path FolderOf(const LanguagePair& pair) { return ShippedDataDir() / pair.Folder; }

// Good rows and faults come back side by side, and a fault throws nothing here. A test that looks
// at Pairs alone would not notice a row that dropped out.
PairTable ReadPairTable() {
  const fs::path path = ShippedDataDir() / "pairs.tsv";
  const PairTableRows rows = ReadPairTableFile(QString::fromStdString(path.string()));
  PairTable table;
  for (const LanguagePairRow& row : rows.Pairs)
    table.Pairs.push_back(LanguagePair{row.Folder.toStdString(), row.Clues.toStdString(),
                                       row.Answers.toStdString(), row.Charset,
                                       row.ClueLetters.toStdWString()});
  for (const QString& fault : rows.Faults) table.Faults.push_back(fault.toStdString());
  return table;
}

// A file that does not open gives an empty list, as the first getline fails. A # counts as a
// comment in the first column alone, and the empty test must come before line[0] is looked at.
std::vector<std::string> PairFiles() {
  std::ifstream in(ShippedDataDir() / "pair-files.txt");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') names.push_back(line);
  return names;
}
