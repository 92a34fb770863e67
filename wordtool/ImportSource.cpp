// Splitting the input into clues and answers: by tab, comma or another separator, by a dash
// between spaces, or from KVTML.
#include "wordtool/ImportSource.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "wordtool/MarkupText.h"
#include "wordtool/SeparatedText.h"
#include "wordtool/ToolError.h"

namespace {

// A hyphen, an en dash or an em dash between spaces separates term and definition.
constexpr std::array<char16_t, 3> Dashes = {u'-', 0x2013, 0x2014};

// The first " - " (or en or em dash) of a line: its position; -1 when there is none.
qsizetype DashAt(const QString& line) {
  for (qsizetype i = 1; i + 1 < line.size(); ++i)
    if (line[i - 1] == ' ' && line[i + 1] == ' ' &&
        std::find(Dashes.begin(), Dashes.end(), line[i].unicode()) != Dashes.end())
      return i - 1;
  return -1;
}

// How a text input is split: by a separator, or at a dash.
struct TextLayout {
  SourceFormat Format = SourceFormat::Automatic;
  QChar Separator;
};

// Flash-card exports open with lines such as "#separator:tab" and "#html:false".
bool IsHeaderLine(const QString& line) {
  if (!line.startsWith('#')) return false;
  const qsizetype colon = line.indexOf(':');
  if (colon < 2) return false;
  for (qsizetype i = 1; i < colon; ++i)
    if (!line[i].isLetter() && line[i] != ' ' && line[i] != '_') return false;
  return true;
}

// The separator a "#separator:" line names: by its name, or the character itself.
QChar SeparatorNamed(const QString& value) {
  const QString name = value.trimmed().toLower();
  if (name == "tab") return '\t';
  if (name == "comma") return ',';
  if (name == "semicolon") return ';';
  if (name == "pipe") return '|';
  if (name == "space") return ' ';
  return value.size() == 1 ? value[0] : QChar();
}

TextLayout GuessLayout(const QString& line) {
  if (line.contains('\t')) return {SourceFormat::Tab, '\t'};
  if (DashAt(line) >= 0) return {SourceFormat::Dash, {}};
  if (line.contains(';') && !line.contains(',')) return {SourceFormat::Csv, ';'};
  if (line.contains(',')) return {SourceFormat::Csv, ','};
  return {};
}

// Excel's first line "sep=;" names the separator.
bool IsSeparatorLine(const QString& line) { return line.size() == 5 && line.startsWith("sep="); }

// A first row whose first two cells with text name languages or their codes names the columns
// (a column of notes may follow); the user may say otherwise.
bool IsHeaderRow(const SeparatedRow& row, HeaderRow header) {
  if (header != HeaderRow::Guess) return header == HeaderRow::Yes;
  int names = 0;
  for (const QString& cell : row.Fields) {
    if (cell.trimmed().isEmpty()) continue;
    if (!NamesALanguage(cell.trimmed())) return false;
    if (++names == 2) return true;
  }
  return false;
}

// The column a --columns entry names: a number from 1 or a name of the header row; -1 for none.
qsizetype ColumnNamed(const QString& entry, const QStringList& header) {
  bool number = false;
  const int column = entry.toInt(&number);
  if (number) return column >= 1 ? column - 1 : -1;
  for (qsizetype k = 0; k < header.size(); ++k)
    if (header[k].trimmed().compare(entry.trimmed(), Qt::CaseInsensitive) == 0) return k;
  return -1;
}

std::string ColumnList(const std::vector<qsizetype>& columns) {
  std::string text;
  for (std::size_t k = 0; k < columns.size(); ++k)
    text += (k == 0                    ? ""
             : k + 1 == columns.size() ? " and "
                                       : ", ") +
            std::to_string(columns[k] + 1);
  return text;
}

// The rows of separated text into pairs: the header row skipped, the clue and the answer from
// the columns named, or else from the first two columns that hold anything.
void ReadRows(const std::vector<SeparatedRow>& rows, const SourceOptions& options,
              SourceText& source) {
  std::size_t first = 0;
  QStringList header;
  if (!rows.empty() && !rows[0].Unclosed && IsHeaderRow(rows[0], options.Header)) {
    header = rows[0].Fields;
    first = 1;
    source.Notices.push_back("line " + std::to_string(rows[0].Line) +
                             ": skipped the header row \"" + header.join(", ").toStdString() +
                             "\" (--header no reads it as a pair)");
  }
  std::vector<qsizetype> chosen;
  if (!options.Columns.isEmpty()) {
    for (const QString& entry : options.Columns) {
      const qsizetype column = ColumnNamed(entry, header);
      if (column < 0)
        throw ToolError(2, "--columns: no column " + entry.toStdString() +
                               (header.isEmpty() ? " (a name needs a header row)" : ""));
      chosen.push_back(column);
    }
  } else {
    std::vector<qsizetype> filled;
    for (std::size_t k = first; k < rows.size(); ++k)
      for (qsizetype c = 0; c < rows[k].Fields.size(); ++c)
        if (!rows[k].Fields[c].trimmed().isEmpty() &&
            std::find(filled.begin(), filled.end(), c) == filled.end())
          filled.push_back(c);
    std::sort(filled.begin(), filled.end());
    if (filled.size() >= 2)
      chosen.assign(filled.begin(), filled.begin() + 2);
    else
      chosen = {0, 1};
    if (filled.size() > 2 || chosen[0] != 0 || chosen[1] != 1)
      source.Notices.push_back(
          "took the clues from column " + std::to_string(chosen[0] + 1) +
          " and the answers from column " + std::to_string(chosen[1] + 1) +
          (filled.size() > 2
               ? std::string(filled.size() > 3 ? "; left out columns " : "; left out column ") +
                     ColumnList({filled.begin() + 2, filled.end()})
               : std::string()) +
          " (--columns chooses)");
  }
  for (std::size_t k = first; k < rows.size(); ++k) {
    const SeparatedRow& row = rows[k];
    if (row.Unclosed) {
      source.Refused.push_back({row.Line, "a quote that is not closed"});
      continue;
    }
    if (row.Fields.size() == 1) {
      source.Refused.push_back({row.Line, "no tab, comma or \" - \" between clue and answer"});
      continue;
    }
    auto cell = [&](qsizetype c) {
      return c < row.Fields.size() ? row.Fields[c] : QString();
    };
    source.Pairs.push_back({row.Line, cell(chosen[0]), cell(chosen[1])});
  }
}

SourceText ReadText(const QString& whole, const SourceOptions& options) {
  const SourceFormat format = options.Format;
  const QChar delimiter = options.Delimiter;
  SourceText source;
  // Header lines at the top, which the line numbers still count.
  const std::vector<std::pair<int, QString>> lines = TextLines(whole);
  TextLayout layout;
  std::size_t first = 0;
  for (; first < lines.size() &&
         (IsHeaderLine(lines[first].second) || (first == 0 && IsSeparatorLine(lines[0].second)));
       ++first) {
    const QString& line = lines[first].second;
    // A separator it does not know is left to the guess.
    if (line.startsWith("#separator:", Qt::CaseInsensitive) &&
        !SeparatorNamed(line.mid(11)).isNull())
      layout = {SourceFormat::Csv, SeparatorNamed(line.mid(11))};
    if (IsSeparatorLine(line)) layout = {SourceFormat::Csv, line[4]};
  }
  const int headerLines = first == 0 ? 0 : lines[first - 1].first;
  qsizetype offset = 0;
  for (int ends = 0; ends < headerLines && offset < whole.size(); ++offset)
    if (whole[offset] == '\n' || (whole[offset] == '\r' && whole.mid(offset, 2) != "\r\n")) ++ends;
  const QString text = whole.mid(offset);
  if (format == SourceFormat::Tab) layout = {format, '\t'};
  if (format == SourceFormat::Csv)
    layout = {format, layout.Separator.isNull() ? QChar(',') : layout.Separator};
  if (format == SourceFormat::Dash) layout = {format, {}};
  if (!delimiter.isNull()) layout = {SourceFormat::Csv, delimiter};
  if (layout.Format == SourceFormat::Automatic)
    for (std::size_t k = first; k < lines.size(); ++k)
      if (!lines[k].second.trimmed().isEmpty()) {
        layout = GuessLayout(lines[k].second);
        break;
      }
  if (layout.Format == SourceFormat::Automatic) layout = {SourceFormat::Tab, '\t'};

  if (layout.Format == SourceFormat::Dash) {
    for (std::size_t k = first; k < lines.size(); ++k) {
      const auto& [number, line] = lines[k];
      if (line.trimmed().isEmpty()) continue;
      const qsizetype at = DashAt(line);
      if (at < 0)
        source.Refused.push_back({number, "no tab, comma or \" - \" between clue and answer"});
      else
        source.Pairs.push_back({number, line.left(at), line.mid(at + 3)});
    }
    return source;
  }
  std::vector<SeparatedRow> rows;
  for (SeparatedRow& row : SeparatedRows(text, layout.Separator)) {
    row.Line += headerLines;
    while (!row.Fields.isEmpty() && row.Fields.back().trimmed().isEmpty() && !row.Unclosed &&
           row.Fields.size() > 2)
      row.Fields.removeLast();
    if (row.Fields.size() == 1 && row.Fields[0].trimmed().isEmpty() && !row.Unclosed) continue;
    rows.push_back(std::move(row));
  }
  ReadRows(rows, options, source);
  return source;
}

// The text of each translation of an entry, by translation id.
using Translations = std::map<QString, QString>;

// The elements from the document's root down to the one read last, by name.
class ElementPath {
 public:
  void Enter(QStringView name) { names_.push_back(name.toString()); }
  void Leave() {
    if (!names_.empty()) names_.pop_back();
  }
  // True when the innermost elements are these, the last the innermost.
  bool EndsWith(std::initializer_list<const char16_t*> tail) const {
    if (tail.size() > names_.size()) return false;
    auto name = names_.end() - static_cast<std::ptrdiff_t>(tail.size());
    for (const char16_t* expected : tail)
      if (*name++ != QStringView(expected)) return false;
    return true;
  }

 private:
  std::vector<QString> names_;
};

// Lessons hold entries too, but only as references: the pairs are the entries of <entries>,
// each text the one directly in a translation. An entry that lacks either text is an unfinished
// row of the vocabulary program, passed over as a blank line is.
SourceText ReadKvtml(const QString& text, const SourceOptions& options) {
  SourceText source;
  const QString clueLanguage = options.ClueLanguage.isEmpty() ? "0" : options.ClueLanguage;
  const QString answerLanguage = options.AnswerLanguage.isEmpty() ? "1" : options.AnswerLanguage;
  QXmlStreamReader xml(text);
  std::map<QString, QString> localeOfId;
  ElementPath path;
  QString identifier, translation;
  Translations entry;
  int entryLine = 0;
  int unfinished = 0;
  auto idOf = [&](const QString& language) {
    if (localeOfId.count(language)) return language;
    for (const auto& [id, locale] : localeOfId)
      if (locale == language) return id;
    return QString();
  };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QStringView name = xml.name();
      if (name == u"locale" && path.EndsWith({u"identifiers", u"identifier"})) {
        localeOfId[identifier] = xml.readElementText().trimmed();
        continue;  // read to its end
      }
      if (name == u"text" && path.EndsWith({u"entries", u"entry", u"translation"})) {
        entry[translation] = xml.readElementText().trimmed();
        continue;
      }
      if (name == u"identifier" && path.EndsWith({u"identifiers"})) {
        identifier = xml.attributes().value("id").toString();
        localeOfId[identifier];
      } else if (name == u"entry" && path.EndsWith({u"entries"})) {
        entry.clear();
        entryLine = static_cast<int>(xml.lineNumber());
      } else if (name == u"translation" && path.EndsWith({u"entries", u"entry"})) {
        translation = xml.attributes().value("id").toString();
      }
      path.Enter(name);
    } else if (xml.isEndElement()) {
      path.Leave();
      if (xml.name() != u"entry" || !path.EndsWith({u"entries"})) continue;
      const auto clue = entry.find(idOf(clueLanguage));
      const auto answer = entry.find(idOf(answerLanguage));
      const bool hasClue = clue != entry.end() && !clue->second.isEmpty();
      const bool hasAnswer = answer != entry.end() && !answer->second.isEmpty();
      if (!hasClue || !hasAnswer) {
        ++unfinished;
        continue;
      }
      source.Pairs.push_back({entryLine, clue->second, answer->second});
    }
  }
  if (xml.hasError())
    throw ToolError(2, "not a KVTML document: " + xml.errorString().toStdString() + " at line " +
                           std::to_string(xml.lineNumber()));
  for (const QString& language : {clueLanguage, answerLanguage}) {
    if (!idOf(language).isEmpty()) continue;
    std::string languages;
    for (const auto& [id, locale] : localeOfId)
      languages += (languages.empty() ? "" : ", ") + id.toStdString() +
                   (locale.isEmpty() ? "" : " (" + locale.toStdString() + ")");
    throw ToolError(2, "the document has no language " + language.toStdString() +
                           "; its languages: " + (languages.empty() ? "none" : languages));
  }
  source.AnswerLocale = localeOfId[idOf(answerLanguage)];
  if (unfinished)
    source.Notices.push_back("skipped " + std::to_string(unfinished) +
                             (unfinished == 1 ? " entry" : " entries") +
                             " without both a clue and an answer");
  return source;
}

// Only an XML document is KVTML: a declaration or a kvtml root element, not any text that opens
// with a tag.
bool IsXmlDocument(const QString& text) {
  const QString start = text.trimmed().left(64);
  return start.startsWith("<?xml") || start.startsWith("<kvtml") ||
         start.startsWith("<!DOCTYPE kvtml");
}

}  // namespace

bool NamesALanguage(const QString& cell) {
  static const std::set<QString> names = [] {
    std::set<QString> all;
    for (int k = 2; k <= static_cast<int>(QLocale::LastLanguage); ++k) {
      const auto language = static_cast<QLocale::Language>(k);
      all.insert(QLocale::languageToString(language).toLower());
      all.insert(QLocale(language).nativeLanguageName().toLower());
    }
    all.erase(QString());
    return all;
  }();
  const QString lower = cell.toLower();
  if (names.count(lower)) return true;
  static const QRegularExpression code("^([a-z]{2,3})([_-][a-z]{2})?$");
  const QRegularExpressionMatch match = code.match(lower);
  return match.hasMatch() && QLocale::codeToLanguage(match.captured(1)) != QLocale::AnyLanguage;
}

bool FormatNamed(const std::string& name, SourceFormat& format) {
  for (const SourceFormatName& entry : SourceFormatNames)
    if (name == entry.Name) {
      format = entry.Format;
      return true;
    }
  return false;
}

std::string FormatNamesJoined(const char* between, const char* beforeLast) {
  std::string joined;
  for (std::size_t i = 0; i < SourceFormatNames.size(); ++i) {
    if (i > 0) joined += i + 1 == SourceFormatNames.size() ? beforeLast : between;
    joined += SourceFormatNames[i].Name;
  }
  return joined;
}

SourceText ReadSource(const std::string& name, const QString& text, const SourceOptions& options) {
  SourceFormat format = options.Format;
  if (format == SourceFormat::Automatic && (name.ends_with(".kvtml") || IsXmlDocument(text)))
    format = SourceFormat::Kvtml;
  SourceText source =
      format == SourceFormat::Kvtml ? ReadKvtml(text, options) : ReadText(text, options);
  if (format != SourceFormat::Kvtml) source.AnswerLocale = options.AnswerLanguage;
  for (SourcePair& pair : source.Pairs) {
    pair.Clue = PlainText(pair.Clue).trimmed();
    pair.Answer = PlainText(pair.Answer).trimmed();
  }
  return source;
}
