// Worksheets: 30 crosswords of 20 x 20 with their keys as one PDF, as the user waits for it (the
// word-list tool from its start to the file written), and the layout and PDF alone in this process.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/QuietBuildWindow.h"
#include "grid/Random.h"
#include "sheet/PaperChoice.h"
#include "sheet/SheetCrossword.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetOutput.h"
#include "support/TestSupport.h"
#include "words/NationalLetters.h"
#include "words/WordPool.h"
#include "wordtool/WorkingFolder.h"

namespace {

constexpr int Sheets = 30;
const char* const Pairs[] = {"en-pl", "en-fr", "en-de"};

QString PairFolder(int index) {
  return QStringLiteral(VERBAMESH_DATA_DIR "/") + QLatin1String(Pairs[index]);
}

// The whole command: start, fonts, reading the lists, 30 builds, the layout and the file.
void BM_SheetCommand(benchmark::State& state) {
  QTemporaryDir scratch;
  const QString output = scratch.filePath(QStringLiteral("sheets.pdf"));
  const QStringList args = {"sheet",    PairFolder(static_cast<int>(state.range(0))),
                            "--count",  QString::number(Sheets),
                            "--size",   "20",
                            "--seed",   "1",
                            "--output", output,
                            "--force"};
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  for (auto _ : state) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(VERBAMESH_WORDS), args);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
      state.SkipWithError("the sheet command failed");
      break;
    }
  }
  state.SetLabel(Pairs[state.range(0)]);
  state.counters["pages"] = 2 * Sheets;
  state.counters["bytes"] = static_cast<double>(QFileInfo(output).size());
}
BENCHMARK(BM_SheetCommand)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The layout and the PDF of 30 crosswords already built, without the program's start.
void BM_SheetLayoutAndPdf(benchmark::State& state) {
  ResetAllState();
  std::vector<SheetCrossword> crosswords;
  {
    WorkingFolder folder(PairFolder(0).toStdString());
    ReadCharset();
    ReadDictionary("nouns.dic");
    GridSize = 20;
    for (int k = 0; k < Sheets; ++k) {
      ClearGrid();
      SeedRandom(static_cast<std::uint32_t>(1 + k));
      QuietBuildWindow window;
      BuildCrossword(window);
      crosswords.push_back(TakeCrossword({{}, "en-pl", {"nouns"}, 1u + k}));
    }
  }
  const std::vector<SheetPage> pages = ArrangePages(crosswords, KeyPlacement::AfterEach);
  const QPageLayout layout = SheetPageLayout(QPageSize::A4);
  qint64 bytes = 0;
  for (auto _ : state) bytes = PdfOfSheets(layout, pages, QStringLiteral("sheets")).size();
  state.counters["pages"] = static_cast<double>(pages.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SheetLayoutAndPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
