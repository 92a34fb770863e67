// Running the programs and reading back their pages.
#include "SheetTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "grid/Generator.h"
#include "grid/QuietBuildWindow.h"
#include "grid/Random.h"
#include "support/TestSupport.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"
#include "wordtool/WorkingFolder.h"

// If the program cannot start or runs longer than two minutes, the caller gets the untouched
// default ProgramRun, without any output.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QStringList& environment) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Only the first equals sign divides, so "A=b=c" sets A to "b=c". An entry replaces an inherited
  // variable of the same name.
  for (const QString& entry : environment)
    env.insert(entry.section('=', 0, 0), entry.section('=', 1));
  process.setProcessEnvironment(env);
  process.start(program, args);
  ProgramRun run;
  if (!process.waitForFinished(120'000)) return run;
  // An exit code means something only after a normal exit; a crash is reported as -1.
  run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.Err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// The offscreen platform comes first in the list, so a caller's own QT_QPA_PLATFORM entry is
// inserted later and wins.
ProgramRun RunSheetTool(const QStringList& args, const QStringList& environment) {
  return RunProgram(QStringLiteral(VERBAMESH_WORDS), QStringList{QStringLiteral("sheet")} + args,
                    QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} + environment);
}

// Pages count from 1. First and last page are the same number, and the closing "-" sends the text
// to standard output, where RunProgram collects it.
QString PdfPageText(const std::filesystem::path& pdf, int page) {
  const QString number = QString::number(page);
  return RunProgram(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                     QString::fromStdString(pdf.string()), QStringLiteral("-")})
      .Out;
}

namespace {

// The colon is part of the match, so "Pages" does not pick up a longer key. Everything after the
// first colon is kept, and a missing key gives an empty text.
QString PdfInfoLine(const std::filesystem::path& pdf, const QString& key) {
  const QString info =
      RunProgram(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())}).Out;
  for (const QString& line : info.split('\n'))
    if (line.startsWith(key + ':')) return line.section(':', 1).trimmed();
  return {};
}

}  // namespace

// Gives 0 when pdfinfo reports no page count, since an empty text converts to 0.
int PdfPageCount(const std::filesystem::path& pdf) {
  return PdfInfoLine(pdf, QStringLiteral("Pages")).toInt();
}

QString PdfPageSize(const std::filesystem::path& pdf) {
  return PdfInfoLine(pdf, QStringLiteral("Page size"));
}

// With -singlefile the output is named exactly stem.png, without a page number. The image is
// loaded before the temporary folder is removed on return, and the fixed format lets pixels be
// compared directly. A failed run gives a null image.
QImage PdfPageImage(const std::filesystem::path& pdf, int page, int dotsPerInch) {
  QTemporaryDir scratch;
  const QString number = QString::number(page);
  const QString stem = scratch.filePath(QStringLiteral("page"));
  RunProgram(QStringLiteral("pdftoppm"),
             {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-r"),
              QString::number(dotsPerInch), QStringLiteral("-singlefile"), QStringLiteral("-png"),
              QString::fromStdString(pdf.string()), stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

std::filesystem::path ShippedPair(const std::string& folder) {
  return std::filesystem::path(VERBAMESH_DATA_DIR) / folder;
}

// The crossword is left in the globals, where ExpectedNumbers reads it. "nouns.dic" is a relative
// name, so the working folder has to be set before the reads. Seeding comes right before the
// build, so that the same folder, size and seed give the same grid.
void BuildAsGame(const std::filesystem::path& folder, std::int32_t size, std::uint32_t seed) {
  ResetAllState();
  WorkingFolder working(folder);
  ReadCharset();
  ReadDictionary("nouns.dic");
  GridSize = size;
  ClearGrid();
  SeedRandom(seed);
  QuietBuildWindow window;
  BuildCrossword(window);
}

// Words that start in the same cell share a number. Starts at (3,0), (0,0), (0,2) and (0,0), as x
// and y, give 2, 1, 3, 1: the result follows the placing order, the numbers the reading order.
std::vector<int> ExpectedNumbers() {
  std::map<std::pair<int, int>, int> byCell;  // (row, column), so in reading order
  for (int k = 0; k < PlacedCount; ++k) byCell[{PlacedWords[k].Y, PlacedWords[k].X}] = 0;
  int next = 0;
  // Numbers can be given only once all start cells are in the map, since a later word may start
  // further up.
  for (auto& [cell, number] : byCell) number = ++next;
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(PlacedCount));
  for (int k = 0; k < PlacedCount; ++k)
    numbers.push_back(byCell[{PlacedWords[k].Y, PlacedWords[k].X}]);
  return numbers;
}
