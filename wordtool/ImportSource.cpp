// Splitting the input into clues and answers: by tab, by comma, by " - ", or from KVTML.
#include "wordtool/ImportSource.h"

#include <QStringDecoder>
#include <QStringList>
#include <QXmlStreamReader>
#include <array>
#include <map>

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
        if (at >= 0) fields = {line.left(at), line.mid(at + 3)};
        else fields = {line};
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
      source.Refused.push_back(
          {number, fields.size() < 2 ? "no answer" : "more than two columns"});
      continue;
    }
    source.Pairs.push_back({number, fields[0].trimmed(), fields[1].trimmed()});
  }
  return source;
}

// The text of each translation of an entry, by translation id.
using Translations = std::map<QString, QString>;

SourceText ReadKvtml(const QString& text, const SourceOptions& options) {
  SourceText source;
  QXmlStreamReader xml(text);
  std::map<QString, QString> localeOfId;
  QString currentIdentifier, currentTranslation;
  Translations entry;
  int entryLine = 0;
  bool inEntry = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == u"identifier") {
        currentIdentifier = xml.attributes().value("id").toString();
        localeOfId[currentIdentifier];
      } else if (name == u"locale" && !currentIdentifier.isEmpty() && !inEntry) {
        localeOfId[currentIdentifier] = xml.readElementText().trimmed();
      } else if (name == u"entry") {
        inEntry = true;
        entry.clear();
        entryLine = static_cast<int>(xml.lineNumber());
      } else if (name == u"translation" && inEntry) {
        currentTranslation = xml.attributes().value("id").toString();
      } else if (name == u"text" && inEntry && !currentTranslation.isEmpty()) {
        entry[currentTranslation] = xml.readElementText().trimmed();
      }
    } else if (xml.isEndElement()) {
      const auto name = xml.name();
      if (name == u"identifier") {
        currentIdentifier.clear();
      } else if (name == u"translation") {
        currentTranslation.clear();
      } else if (name == u"entry") {
        inEntry = false;
        auto idOf = [&](const QString& language) {
          if (localeOfId.count(language)) return language;
          for (const auto& [id, locale] : localeOfId)
            if (locale == language) return id;
          return QString();
        };
        const QString clueId = idOf(options.ClueLanguage);
        const QString answerId = idOf(options.AnswerLanguage);
        const auto clue = entry.find(clueId);
        const auto answer = entry.find(answerId);
        if (clue == entry.end() || clue->second.isEmpty() || answer == entry.end() ||
            answer->second.isEmpty()) {
          source.Refused.push_back({entryLine, "the entry has no text in language " +
                                                   (clue == entry.end() || clue->second.isEmpty()
                                                        ? options.ClueLanguage
                                                        : options.AnswerLanguage)
                                                       .toStdString()});
          continue;
        }
        source.Pairs.push_back({entryLine, clue->second, answer->second});
      }
    }
  }
  if (xml.hasError()) {
    source.Error = "not a KVTML document: " + xml.errorString().toStdString() + " at line " +
                   std::to_string(xml.lineNumber());
    return source;
  }
  auto known = [&](const QString& language) {
    if (localeOfId.count(language)) return true;
    for (const auto& [id, locale] : localeOfId)
      if (locale == language) return true;
    return false;
  };
  for (const QString& language : {options.ClueLanguage, options.AnswerLanguage})
    if (!known(language)) {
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
