// The print command: the crossword on the screen as a sheet on the chosen printer.
#include "app/PrintCrossword.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPrintDialog>
#include <optional>

#include "app/Unit1.h"
#include "grid/Generator.h"
#include "grid/Grid.h"
#include "grid/Random.h"
#include "play/SolvingState.h"
#include "sheet/PaperChoice.h"
#include "sheet/SheetCrossword.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetOutput.h"
#include "words/WordPool.h"

std::function<bool(QPrinter&, QWidget*)> RunPrintDialog = [](QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
};

namespace {

// The seed of the crossword on the screen, when the seed alone rebuilds it: the first build after
// the seeding. Later builds go on drawing from the same source.
std::optional<std::uint32_t> SeedOfBuild;

// The pool's files as Select categories chose them, nouns.dic before any choice.
QStringList CategoryNames() {
  QStringList names;
  for (std::int32_t k = 0; k < CategoryCount && k < CategoryCapacity; ++k) {
    const QString file = QFile::decodeName(QByteArray::fromStdString(Categories[k]));
    names << (file.endsWith(QLatin1String(".dic")) ? file.chopped(4) : file);
  }
  if (names.isEmpty()) names << QStringLiteral("nouns");
  return names;
}

}  // namespace

void NoteBuildStart() {
  SeedOfBuild = DrawsSinceSeed() == 0 ? std::optional(CurrentSeed()) : std::nullopt;
}

void PrintCrossword(TForm1& window) {
  // The controls of a build are visible from its start to its end.
  if (Entering || BuildRunning || !window.ProgressBar1->isHidden()) return;
  if (PlacedCount == 0) return;
  // The working directory is the pair's folder, which names the languages.
  const SheetCrossword sheet =
      TakeCrossword({QString(), QDir::current().dirName(), CategoryNames(), SeedOfBuild});
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(SheetPageLayout(PaperOfLocale(QLocale::system())));
  printer.setDocName(QStringLiteral("verbamesh-sheet"));
  if (!RunPrintDialog(printer, &window)) return;
  const std::vector<SheetCrossword> crosswords{sheet};
  PaintSheets(printer, ArrangePages(crosswords, KeyPlacement::AfterEach));
}
