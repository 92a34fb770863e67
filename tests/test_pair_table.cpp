// The one reader of the pairs table: which rows are pairs and which are faults.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "text/PairTable.h"

namespace {

struct RowCase {
  const char* name;
  const char* text;
  int pairs;   // rows read as pairs
  int faults;  // rows reported
};

const RowCase rowCases[] = {
    // Rows as the table holds them, the last one with or without its line feed.
    {"two rows", "en-de\tEnglish\tGerman\t0\t\nen-pl\tEnglish\tPolish\t238\t\n", 2, 0},
    {"no final line feed", "de-en\tGerman\tEnglish\t0\täöüß", 1, 0},
    {"comments and empty lines", "# folder\tclues\n\n#\nen-de\tEnglish\tGerman\t0\t\n\n", 1, 0},
    // Anything but five fields, the first four there with a number fourth and letters alone last,
    // is a fault of its own.
    {"four fields", "en-de\tEnglish\tGerman\t0\n", 0, 1},
    {"a sixth field", "en-de\tEnglish\tGerman\t0\t\tx\n", 0, 1},
    {"an empty field", "en-de\t\tGerman\t0\t\n", 0, 1},
    {"a charset that is no number", "en-de\tEnglish\tGerman\tWestern\t\n", 0, 1},
    {"a charset with a blank", "en-de\tEnglish\tGerman\t 0\t\n", 0, 1},
    {"clue letters with a blank", "de-en\tGerman\tEnglish\t0\täö üß\n", 0, 1},
    {"clue letters with a comma", "de-en\tGerman\tEnglish\t0\tä,ö\n", 0, 1},
    {"a carriage return", "en-de\tEnglish\tGerman\t0\t\r\n", 0, 1},
    {"spaces for tabs", "en-de English German 0\n", 0, 1},
    {"a fault among pairs", "en-de\tEnglish\tGerman\t0\t\nbad\nde-en\tGerman\tEnglish\t0\täöüß\n",
     2, 1},
};

TEST(PairTable, RowsAndFaults) {
  for (const RowCase& row : rowCases) {
    SCOPED_TRACE(row.name);
    const PairTableRows table = ParsePairTable(row.text);
    EXPECT_EQ(table.Pairs.size(), row.pairs);
    EXPECT_EQ(table.Faults.size(), row.faults);
  }
}

TEST(PairTable, FieldsAndLineNumbers) {
  const PairTableRows table = ParsePairTable(
      "# the table\nen-pl\tEnglish\tPolish\t238\t\nde-ä\tDeutsch\tÄnglisch\t0\täöüß\nx\n");
  ASSERT_EQ(table.Pairs.size(), 2);
  EXPECT_EQ(table.Pairs[0].Folder, "en-pl");
  EXPECT_EQ(table.Pairs[0].Clues, "English");
  EXPECT_EQ(table.Pairs[0].Answers, "Polish");
  EXPECT_EQ(table.Pairs[0].Charset, 238);
  EXPECT_EQ(table.Pairs[0].ClueLetters, "");
  EXPECT_EQ(table.Pairs[1].Folder, QString::fromUtf8("de-ä"));
  EXPECT_EQ(table.Pairs[1].Answers, QString::fromUtf8("Änglisch"));
  EXPECT_EQ(table.Pairs[1].ClueLetters, QString::fromUtf8("äöüß"));
  ASSERT_EQ(table.Faults.size(), 1);
  EXPECT_TRUE(table.Faults[0].startsWith("line 4:")) << table.Faults[0].toStdString();
}

// A file that is missing or larger than any table is one fault, not a table of whatever it holds.
TEST(PairTable, FilesThatAreNoTable) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_EQ(ReadPairTableFile(dir.filePath("missing.tsv")).Faults.size(), 1);

  const QByteArray row = "en-de\tEnglish\tGerman\t0\t\n";
  QFile large(dir.filePath("large.tsv"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  while (large.size() <= PairTableCapacity) large.write(row);
  large.close();
  const PairTableRows tooLarge = ReadPairTableFile(large.fileName());
  EXPECT_TRUE(tooLarge.Pairs.isEmpty());
  EXPECT_EQ(tooLarge.Faults.size(), 1);

  QFile small(dir.filePath("small.tsv"));
  ASSERT_TRUE(small.open(QIODevice::WriteOnly));
  small.write(row);
  small.close();
  EXPECT_EQ(ReadPairTableFile(small.fileName()).Pairs.size(), 1);
}

}  // namespace
