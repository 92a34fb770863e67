// The pairs of an import's input: text of one pair a line (separated fields or "clue - answer"),
// or a KVTML vocabulary document.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

struct SourcePair {
  int Line = 0;  // of the input, from 1
  QString Clue;
  QString Answer;
};

struct Refusal {
  int Line = 0;  // 0: the input as a whole
  std::string Message;
};

enum class SourceFormat { Automatic, Tab, Csv, Dash, Kvtml };

struct SourceFormatName {
  SourceFormat Format;
  const char* Name;  // as --format takes it
};

// Every format once, in the order the help and the manual list them.
inline constexpr std::array<SourceFormatName, 5> SourceFormatNames = {{
    {SourceFormat::Automatic, "auto"},
    {SourceFormat::Tab, "tab"},
    {SourceFormat::Csv, "csv"},
    {SourceFormat::Dash, "dash"},
    {SourceFormat::Kvtml, "kvtml"},
}};
static_assert([] {
  for (std::size_t i = 0; i < SourceFormatNames.size(); ++i)
    if (static_cast<std::size_t>(SourceFormatNames[i].Format) != i) return false;
  return true;
}());

enum class HeaderRow { Guess, Yes, No };

struct SourceOptions {
  SourceFormat Format = SourceFormat::Automatic;
  QString ClueLanguage;    // KVTML: an identifier's id or its locale; empty: the first (0)
  QString AnswerLanguage;  // KVTML: the same, empty: the second (1); text: the answers' locale
  QChar Delimiter;         // the separator of the fields, when the user names it
  HeaderRow Header = HeaderRow::Guess;  // whether the first row of separated text names columns
  QStringList Columns;  // the clue's and the answer's column: numbers from 1 or header names
};

struct SourceText {
  std::vector<SourcePair> Pairs;
  std::vector<Refusal> Refused;      // lines that give no pair
  std::vector<std::string> Notices;  // what was passed over, said once each
  QString AnswerLocale;              // the language the answers are written in, when known
};

// The format's name as --format takes it; false for an unknown one.
bool FormatNamed(const std::string& name, SourceFormat& format);

// The names of the formats one after another: "auto|tab|..." with "|" for both, or
// "auto, tab, ... or kvtml".
std::string FormatNamesJoined(const char* between, const char* beforeLast);

// True for a cell that names a language, as a header row does: "English", "Deutsch", "fr",
// "pl_PL".
bool NamesALanguage(const QString& cell);

// Reads the input's text; name says whether it is a .kvtml file when the format is automatic.
// Throws ToolError when the input cannot be read at all.
SourceText ReadSource(const std::string& name, const QString& text, const SourceOptions& options);
