// Splitting the input into clues and answers: by tab, by comma, by " - ", or from KVTML.
#include "wordtool/ImportSource.h"

#include <QStringDecoder>
#include <QStringList>
#include <QXmlStreamReader>
#include <array>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

struct FormatName {
  SourceFormat Format;
  const char* Name;
};

constexpr std::array<FormatName, 5> FormatNames = {{
    {SourceFormat::Automatic, "auto"},
    {SourceFormat::Tab, "tab"},
    {SourceFormat::Csv, "csv"},
    {SourceFormat::Dash, "dash"},
    {SourceFormat::Kvtml, "kvtml"},
}};

// A CSV line split into its fields; quoted fields may hold commas and doubled quotes. False when
// a quote is not closed on the line.
bool CsvFields(const QString& line, QStringList& fields) {
  fields.clear();
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields << field;
      field.clear();
    } else {
      field += c;
    }
  }
  fields << field;
  return !quoted;
}

// The format of a text by its first line that holds anything.
SourceFormat GuessTextFormat(const QStringList& lines) {
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    if (line.contains('\t')) return SourceFormat::Tab;
    if (line.contains(" - ")) return SourceFormat::Dash;
    if (line.contains(',')) return SourceFormat::Csv;
    return SourceFormat::Automatic;  // none of them
  }
  return SourceFormat::Tab;
}

SourceText ReadLines(const QString& text, SourceFormat format) {
  SourceText source;
  QStringList lines = text.split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  if (format == SourceFormat::Automatic) format = GuessTextFormat(lines);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const int number = static_cast<int>(k + 1);
    QString line = lines[k];
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    QStringList fields;
    switch (format) {
      case SourceFormat::Tab: fields = line.split('\t'); break;
      case SourceFormat::Dash: {
        const qsizetype at = line.indexOf(" - ");
        if (at >= 0)
          fields = {line.left(at), line.mid(at + 3)};
        else
          fields = {line};
        break;
      }
      case SourceFormat::Csv:
        if (!CsvFields(line, fields)) {
          source.Refused.push_back({number, "a quote that is not closed"});
          continue;
        }
        break;
      default:
        source.Refused.push_back({number, "no tab, comma or \" - \" between clue and answer"});
        continue;
    }
    if (fields.size() != 2) {
      source.Refused.push_back({number, fields.size() < 2 ? "no answer" : "more than two columns"});
      continue;
    }
    source.Pairs.push_back({number, fields[0].trimmed(), fields[1].trimmed()});
  }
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
// each text the one directly in a translation.
SourceText ReadKvtml(const QString& text, const SourceOptions& options) {
  SourceText source;
  QXmlStreamReader xml(text);
  std::map<QString, QString> localeOfId;
  ElementPath path;
  QString identifier, translation;
  Translations entry;
  int entryLine = 0;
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
      const auto clue = entry.find(idOf(options.ClueLanguage));
      const auto answer = entry.find(idOf(options.AnswerLanguage));
      const bool hasClue = clue != entry.end() && !clue->second.isEmpty();
      const bool hasAnswer = answer != entry.end() && !answer->second.isEmpty();
      if (!hasClue || !hasAnswer) {
        source.Refused.push_back(
            {entryLine,
             "the entry has no text in language " +
                 (hasClue ? options.AnswerLanguage : options.ClueLanguage).toStdString()});
        continue;
      }
      source.Pairs.push_back({entryLine, clue->second, answer->second});
    }
  }
  if (xml.hasError()) {
    source.Error = "not a KVTML document: " + xml.errorString().toStdString() + " at line " +
                   std::to_string(xml.lineNumber());
    return source;
  }
  for (const QString& language : {options.ClueLanguage, options.AnswerLanguage}) {
    if (!idOf(language).isEmpty()) continue;
    std::string languages;
    for (const auto& [id, locale] : localeOfId)
      languages += (languages.empty() ? "" : ", ") + id.toStdString() +
                   (locale.isEmpty() ? "" : " (" + locale.toStdString() + ")");
    source.Error = "the document has no language " + language.toStdString() +
                   "; its languages: " + (languages.empty() ? "none" : languages);
    return source;
  }
  return source;
}

}  // namespace

bool FormatNamed(const std::string& name, SourceFormat& format) {
  for (const FormatName& entry : FormatNames)
    if (name == entry.Name) {
      format = entry.Format;
      return true;
    }
  return false;
}

SourceText ReadSource(const std::string& name, const std::string& bytes,
                      const SourceOptions& options) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) {
    SourceText source;
    source.Error = "not UTF-8 text";
    return source;
  }
  if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);  // a byte-order mark
  SourceFormat format = options.Format;
  if (format == SourceFormat::Automatic &&
      (name.ends_with(".kvtml") || text.trimmed().startsWith('<')))
    format = SourceFormat::Kvtml;
  if (format == SourceFormat::Kvtml) return ReadKvtml(text, options);
  return ReadLines(text, format);
}
