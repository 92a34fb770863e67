// The sheet command of verbamesh-words: crosswords built as the game builds them, laid out for
// print as PDF, SVG or PNG.
#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>
#include <vector>

extern const char* const SheetUsage;

// args: the arguments after "sheet". Needs a QGuiApplication, for the fonts. Returns 0 written,
// 1 refused ("Not enough words!", an output that exists), 2 a usage error, an input that cannot be
// read or an output that cannot be written. Nothing is left behind unless it returns 0.
int RunSheet(const QStringList& args, std::ostream& out, std::ostream& err);

// The same for the tool's table of subcommands.
int RunSheetCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);
