// The keys of the national letters: Shift with the uppercase letter charset.nor gives each.
#include "wordtool/KeyTable.h"

#include <ostream>

#include "text/CodePages.h"
#include "words/NationalLetters.h"
#include "wordtool/CommandLine.h"
#include "wordtool/ToolError.h"
#include "wordtool/WorkingFolder.h"

// Lists the letters a folder's charset.nor defines as key lines, for the letters subcommand and
// for other callers that want them under a heading. Both printers go through KeyTable, which has
// the charset read into the shared LetterMap and then walks that map from A to Z.
const char* const LettersUsage =
    "Usage: verbamesh-words letters [FOLDER]\n"
    "\n"
    "Prints the national letters that the charset.nor of FOLDER (by default the current\n"
    "folder) defines and the keys that type them in the grid, such as \"Shift+L  \xc5\x82\".\n"
    "\n"
    "  -h, --help   this text\n"
    "  --version    the version\n"
    "\n"
    "Exit code: 0 printed, 2 a usage error or a charset.nor that cannot be read.\n";

std::vector<std::string> KeyTable(const std::filesystem::path& folder) {
  WorkingFolder inside(folder);
  // LetterMap outlives the call, so it is reset before each read; letters of a folder read earlier
  // would otherwise show up in this table.
  ResetNationalLetterState();
  try {
    // Takes no path, so the WorkingFolder object must exist before this call.
    ReadCharset();
  } catch (const CharsetError& error) {
    // The 2 matches the exit code the usage text gives for an unreadable charset.nor.
    throw ToolError(2, (folder / "charset.nor").string() + ": " + error.what());
  }
  std::vector<std::string> table;
  for (int k = 0; k < LetterCount; ++k) {
    // The index is the key and 0 marks a key without a national letter: k = 11 is 'A' + 11,
    // Shift+L. The value is one byte in the code page of FontCharset, hence the decoding below.
    if (LetterMap[static_cast<std::size_t>(k)] == 0) continue;
    const std::string code(1, static_cast<char>(LetterMap[static_cast<std::size_t>(k)]));
    table.push_back("Shift+" + std::string(1, static_cast<char>('A' + k)) + "  " +
                    FromCharsetBytes(FontCharset, code).toLower().toStdString());
  }
  return table;
}

void WriteKeyTable(const std::filesystem::path& folder, std::ostream& out) {
  const std::vector<std::string> table = KeyTable(folder);
  // No heading without entries; RunLetters prints a sentence in that case instead.
  if (table.empty()) return;
  out << "keys of the national letters in the grid:\n";
  for (const std::string& line : table) out << "  " << line << "\n";
}

int RunLetters(const std::vector<std::string>& arguments, std::istream& /*in*/, std::ostream& out,
               std::ostream& /*err*/) {
  SubcommandLine line(LettersUsage);
  // False ends the run with exit code 0 before a folder is looked at.
  if (!line.Parse(arguments, out)) return 0;
  if (line.Positional().size() > 1) line.Refuse("give at most one FOLDER");
  const std::filesystem::path folder = line.Positional().empty()
                                           ? std::filesystem::path(".")
                                           : std::filesystem::path(line.Positional().front());
  const std::vector<std::string> table = KeyTable(folder);
  if (table.empty()) out << "no national letters: every answer is plain a to z\n";
  for (const std::string& entry : table) out << entry << "\n";
  return 0;
}
