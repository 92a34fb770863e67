// The table of the language pairs, pairs.tsv: one pair a row, read by the launcher, the tests and
// the benchmarks alike.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

struct LanguagePairRow {
  QString Folder;   // the pair's folder, such as "en-fr"
  QString Clues;    // the language of the clues, such as "English"
  QString Answers;  // the language of the answers
  int Charset = 0;  // the font character set of the answers, line 1 of charset.nor
  // The letters besides a to z that the clues may hold, such as "äöüß"; empty for English.
  QString ClueLetters;
};

struct PairTableRows {
  QList<LanguagePairRow> Pairs;
  QStringList Faults;  // rows that could not be read, and why
};

// The table never holds more than this; a larger file is no table.
inline constexpr qsizetype PairTableCapacity = qsizetype{64} * 1024;

// The rows in their order, from UTF-8 text: five fields a row, each after a tab, of which only the
// last (the clue letters, letters alone) may be empty; empty lines and comment lines (#) are
// skipped, and any other row is a fault.
PairTableRows ParsePairTable(QByteArrayView text);

// The table in the file at path; a file that cannot be read, or is larger than the capacity, is a
// fault.
PairTableRows ReadPairTableFile(const QString& path);
