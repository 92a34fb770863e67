// Reading the table of the language pairs.
#include "text/PairTable.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace {

std::optional<LanguagePairRow> PairOfRow(QByteArrayView line) {
  const QList<QByteArray> fields = line.toByteArray().split('\t');
  // The emptiness test stops before the last field: a row that ends in its fourth tab passes with
  // no clue letters, while one with only three tabs fails on the count.
  if (fields.size() != 5 || std::any_of(fields.begin(), fields.end() - 1,
                                        [](const QByteArray& f) { return f.isEmpty(); }))
    return std::nullopt;
  bool number = false;
  const int charset = fields[3].toInt(&number);
  // toInt takes surrounding blanks; the table holds the digits alone.
  if (!number || fields[3].trimmed() != fields[3]) return std::nullopt;
  // Letters alone, so that a blank or a carriage return at the end of the row is a fault.
  const QString clueLetters = QString::fromUtf8(fields[4]);
  // The test goes by UTF-16 unit, so a letter stored as a surrogate pair is refused; an empty
  // field passes.
  if (!std::all_of(clueLetters.begin(), clueLetters.end(), [](QChar c) { return c.isLetter(); }))
    return std::nullopt;
  return LanguagePairRow{QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]),
                         QString::fromUtf8(fields[2]), charset, clueLetters};
}

}  // namespace

// A bad row does not stop the reading: it adds a fault and the good rows around it are kept, so a
// caller has to look at both lists.
PairTableRows ParsePairTable(QByteArrayView text) {
  PairTableRows table;
  int number = 0;
  while (!text.isEmpty()) {
    // Counted before the skip below, so that faults give the line's place in the file, comments
    // and empty lines included.
    ++number;
    const qsizetype end = text.indexOf('\n');
    QByteArrayView line = end < 0 ? text : text.first(end);
    text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (const std::optional<LanguagePairRow> pair = PairOfRow(line))
      table.Pairs.push_back(*pair);
    else
      table.Faults.push_back(QStringLiteral("line %1: not five fields: %2")
                                 .arg(number)
                                 .arg(QString::fromUtf8(line.toByteArray())));
  }
  return table;
}

PairTableRows ReadPairTableFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, {QStringLiteral("cannot read ") + path}};
  // One byte beyond the capacity is enough to tell: 65536 bytes are parsed, 65537 refused, without
  // reading the rest.
  const QByteArray text = file.read(PairTableCapacity + 1);
  if (text.size() > PairTableCapacity)
    return {{}, {QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(PairTableCapacity)}};
  return ParsePairTable(text);
}
