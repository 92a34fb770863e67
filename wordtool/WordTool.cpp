// Handing the command line to the subcommand it names, from one table of subcommands.
#include "wordtool/WordTool.h"

#include <array>
#include <exception>
#include <ostream>

#include "wordtool/Check.h"
#include "wordtool/CommandLine.h"
#include "wordtool/Export.h"
#include "wordtool/Import.h"
#include "wordtool/KeyTable.h"
#include "wordtool/SheetCommand.h"
#include "wordtool/ToolError.h"

namespace {

// A subcommand parses its own arguments (those after its name) and returns its exit code. One
// whose entry point writes to the process's own streams takes a row with a lambda around it.
struct Subcommand {
  // At most 8 characters: WriteUsage pads names to that width with an unsigned subtraction, so
  // "check" gets 3 spaces, and a longer name would wrap to a huge count.
  const char* Name;
  int (*Run)(const std::vector<std::string>&, std::istream&, std::ostream&, std::ostream&);
  const char* Summary;
};

// The size must follow the number of rows. With a larger one the rows left over would have a null
// Name, which both the usage text and the lookup read.
const std::array<Subcommand, 5> Subcommands = {{
    {"check", RunCheck, "report what would go wrong in the game with word lists"},
    {"import", RunImport, "turn a word list, a spreadsheet or a KVTML document into a dictionary"},
    {"export", RunExport, "write a dictionary as UTF-8 clue<TAB>answer lines"},
    {"letters", RunLetters, "show the national letters of a folder and the keys that type them"},
    {"sheet",
     [](const std::vector<std::string>& arguments, std::istream&, std::ostream& out,
        std::ostream& err) { return RunSheetCommand(arguments, out, err); },
     "lay crosswords out for print as PDF, SVG or PNG"},
}};

// The caller picks the stream: standard output when help was asked for, standard error when the
// command is absent or unknown.
void WriteUsage(std::ostream& out) {
  out << "Usage: verbamesh-words COMMAND [OPTION...] [ARGUMENT...]\n\n"
         "Checks, imports and exports the word lists of Verbamesh, and lays crosswords out\n"
         "for print.\n\n";
  for (const Subcommand& command : Subcommands)
    out << "  " << command.Name << std::string(8 - std::string(command.Name).size(), ' ')
        << command.Summary << "\n";
  out << "\n  -h, --help  this text\n      --version  the version\n"
         "\n'verbamesh-words COMMAND --help' describes a command.\n";
}

}  // namespace

int RunWordTool(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                std::ostream& err) {
  if (arguments.empty()) {
    WriteUsage(err);
    return 2;
  }
  const std::string& first = arguments[0];
  if (first == "--help" || first == "-h" || first == "help") {
    WriteUsage(out);
    return 0;
  }
  if (first == "--version") {
    out << ToolVersion << "\n";
    return 0;
  }
  for (const Subcommand& command : Subcommands) {
    if (first != command.Name) continue;
    // ToolError is itself a std::exception, so its handler must come first; otherwise a refusal
    // with code 1 would leave as 2.
    try {
      // The name is left off, so "check a.dic" passes only "a.dic". The empty case returned above,
      // so begin() + 1 is valid, and a command without arguments gets an empty vector.
      return command.Run({arguments.begin() + 1, arguments.end()}, in, out, err);
    } catch (const ToolError& error) {
      err << "verbamesh-words " << command.Name << ": " << error.what() << "\n";
      return error.Code();
    } catch (const std::exception& error) {
      err << "verbamesh-words " << command.Name << ": " << error.what() << "\n";
      return 2;
    }
  }
  // Reached only when no row matched, since a match returns from the try block or one of its
  // handlers.
  err << "verbamesh-words: unknown command " << first << "\n";
  WriteUsage(err);
  return 2;
}
