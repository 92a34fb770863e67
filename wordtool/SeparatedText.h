// Rows of text whose fields a separator divides, quoted as CSV quotes them (RFC 4180).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct SeparatedRow {
  int Line = 0;  // where the row begins, from 1
  QStringList Fields;
  bool Unclosed = false;  // a quote that the text never closes
};

// The rows of the text; a row ends at LF, CR LF or a lone CR outside quotes. A field that begins
// with a quote runs to the closing quote, a doubled quote inside standing for one.
std::vector<SeparatedRow> SeparatedRows(const QString& text, QChar separator);

// The lines of the text, each with its number, without their line ends (LF, CR LF or CR).
std::vector<std::pair<int, QString>> TextLines(const QString& text);
