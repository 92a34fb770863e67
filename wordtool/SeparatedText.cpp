// Splitting separated text into rows and fields.
#include "wordtool/SeparatedText.h"

// Splits text in one pass over its characters, either into rows of fields (SeparatedRows) or into
// numbered lines (TextLines). In SeparatedRows, quoted says whether separators and line ends are
// plain content, and fieldStart lets a quote open a field only as its first character, so a"b
// keeps its quote. Line ends are counted inside quotes too, which keeps the line numbers of later
// rows right.
std::vector<SeparatedRow> SeparatedRows(const QString& text, QChar separator) {
  std::vector<SeparatedRow> rows;
  SeparatedRow row{1, {}, false};
  QString field;
  int line = 1;
  bool quoted = false;     // inside a quoted field
  bool fieldStart = true;  // nothing of the field read yet
  auto endRow = [&] {
    row.Fields << field;
    rows.push_back(row);
    row = {line, {}, false};
    field.clear();
    fieldStart = true;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool lineEnd = c == '\n' || c == '\r';
    if (lineEnd) {
      // CR LF is taken as one line end, so it counts one line and gives one space inside quotes.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
    }
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += lineEnd ? QChar(' ') : c;  // a line break in a cell separates words
      }
    } else if (c == '"' && fieldStart) {
      quoted = true;
      fieldStart = false;
    } else if (c == separator) {
      row.Fields << field;
      field.clear();
      fieldStart = true;
    } else if (lineEnd) {
      endRow();
    } else {
      field += c;
      fieldStart = false;
    }
  }
  if (quoted) row.Unclosed = true;
  // A last row without a line end is still added: "a," gives the fields "a" and "", while "a\n"
  // gives no second row.
  if (quoted || !field.isEmpty() || !row.Fields.isEmpty()) endRow();
  return rows;
}

std::vector<std::pair<int, QString>> TextLines(const QString& text) {
  std::vector<std::pair<int, QString>> lines;
  int number = 1;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back({number++, text.mid(start, i - start)});
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text that ends in a line end has no further empty line: "a\n" is one line, "a\nb" two.
  if (start < text.size()) lines.push_back({number, text.mid(start)});
  return lines;
}
