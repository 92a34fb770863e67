// Handing the command line to the subcommand it names.
#include "wordtool/WordTool.h"

#include <array>
#include <ostream>

#include "wordtool/Check.h"
#include "wordtool/Export.h"
#include "wordtool/Import.h"

namespace {

struct Subcommand {
  const char* Name;
  int (*Run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
  const char* Summary;
};

const std::array<Subcommand, 3> Subcommands = {{
    {"check", RunCheck, "report what would go wrong in the game with word lists"},
    {"import", RunImport, "turn a UTF-8 word list or a KVTML document into a dictionary"},
    {"export", RunExport, "write a dictionary as UTF-8 clue<TAB>answer lines"},
}};

void WriteUsage(std::ostream& out) {
  out << "Usage: verbamesh-words COMMAND [OPTION...] [ARGUMENT...]\n\n"
         "Checks, imports and exports the word lists of Verbamesh.\n\n";
  for (const Subcommand& command : Subcommands)
    out << "  " << command.Name << std::string(8 - std::string(command.Name).size(), ' ')
        << command.Summary << "\n";
  out << "\n'verbamesh-words COMMAND --help' describes a command.\n";
}

}  // namespace

int RunWordTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.empty()) {
    WriteUsage(err);
    return 2;
  }
  if (arguments[0] == "--help" || arguments[0] == "help") {
    WriteUsage(out);
    return 0;
  }
  for (const Subcommand& command : Subcommands)
    if (arguments[0] == command.Name)
      return command.Run({arguments.begin() + 1, arguments.end()}, out, err);
  err << "verbamesh-words: unknown command " << arguments[0] << "\n";
  WriteUsage(err);
  return 2;
}
