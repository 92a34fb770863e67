// The export: each pair the game reads, its answer as the grid shows it, in lower case.
#include "wordtool/Export.h"

#include <filesystem>
#include <ostream>

#include "text/CodePages.h"
#include "words/NationalLetters.h"
#include "wordtool/ClueText.h"
#include "wordtool/CommandLine.h"
#include "wordtool/DictionaryScan.h"
#include "wordtool/ToolError.h"
#include "wordtool/WorkingFolder.h"

// Writes one dictionary as UTF-8 text, turning its stored bytes back into the letters the game
// shows. RunExport enters the dictionary's folder, loads the national letters into shared state,
// scans the file into pieces and decodes each pair: the clue as a whole through the folder's code
// page, the answer byte by byte through charset.nor. The charset has to be read before the first
// letter is looked up.
const char* const ExportUsage =
    "Usage: verbamesh-words export FILE.dic\n"
    "\n"
    "Writes the pairs of FILE.dic to standard output as UTF-8 lines clue<TAB>answer, the\n"
    "national letters decoded through the charset.nor beside the file and the clues through\n"
    "the system's code page, as the game shows them. Import of the export gives the file back.\n"
    "\n"
    "  -h, --help   this text\n"
    "  --version    the version\n"
    "\n"
    "Exit code: 0 written, 1 an answer holds a letter charset.nor does not define (written\n"
    "as U+FFFD), 2 a usage error or a file that cannot be read.\n";

int RunExport(const std::vector<std::string>& arguments, std::istream& /*in*/, std::ostream& out,
              std::ostream& err) {
  SubcommandLine line(ExportUsage);
  if (!line.Parse(arguments, out)) return 0;
  if (line.Positional().size() != 1) line.Refuse("give one FILE.dic");
  const std::filesystem::path file(line.Positional().front());
  // "animals.dic" has an empty parent path and gives ".", while "lists/animals.dic" gives "lists".
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    throw ToolError(2, file.string() + " cannot be read");
  // Taken before WorkingFolder changes the directory: a relative "lists" looked up from inside
  // lists would mean lists/lists.
  const std::filesystem::path where = std::filesystem::absolute(folder, error);
  WorkingFolder inside(folder);
  ResetNationalLetterState();
  try {
    ReadCharset();
  } catch (const CharsetError& charsetError) {
    throw ToolError(2, (folder / "charset.nor").string() + ": " + charsetError.what());
  }
  const ScannedDictionary scanned = ScanDictionary(file.filename().string());
  if (scanned.Open != LineReader::OpenResult::Opened)
    throw ToolError(2, file.string() + " cannot be read");
  // The folder's clue code page, read once for the whole file.
  const char* const cluePage = CluePageOf(where);
  int code = 0;
  for (const ReadPiece& piece : scanned.Pieces) {
    QString answer;
    for (const char c : piece.Pair.Answer) {
      const std::uint8_t shown = DisplayLetter(static_cast<std::uint8_t>(c));
      // Zero marks a letter without a definition. The loop goes on after it, so each such letter
      // is reported, its pair is still written and the exit code becomes 1.
      if (shown == 0) {
        err << file.string() << ":" << piece.Line << ": " << c
            << " is not defined in charset.nor\n";
        answer += QChar(QChar::ReplacementCharacter);
        code = 1;
        continue;
      }
      answer += FromCharsetBytes(FontCharset, std::string(1, static_cast<char>(shown))).toLower();
    }
    out << FromCodePageBytes(cluePage, piece.Pair.Clue).toStdString() << '\t'
        << answer.toStdString() << '\n';
  }
  return code;
}
