// Ctrl+P in the built game on a real X server: Qt's print dialog opens (not during an entry), and
// printing to a file from it gives the sheet of the crossword on the screen, the very sheet the
// word-list tool makes from the same seed.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "app/GridGeometry.h"
#include "display/GameOnDisplay.h"
#include "display/ShippedLists.h"
#include "display/WindowPlaces.h"
#include "display/XSession.h"
#include "grid/Grid.h"
#include "sheet/PaperChoice.h"
#include "sheet/SheetLayout.h"
#include "support/TestSupport.h"
#include "ui/Colours.h"

namespace {

const QPoint PaintBoxOrigin = AreaOf(DesignOf("PaintBox1")).topLeft();
const QPoint NewButton = CentreOf(DesignOf("Button1"));
const QPoint ExitButton = CentreOf(DesignOf("Button2"));
constexpr int MainWidth = Form1ClientWidth;

QRgb Rgb(const QColor& colour) { return colour.rgb() | 0xff000000u; }

class PrintOnDisplay : public GameOnDisplay {
 protected:
  // The game in the scratch folder, which is also its home: the print dialog offers a file there.
  void StartGame() { GameOnDisplay::StartGame({"HOME=" + Folder()}); }

  unsigned long PrintDialog(int timeoutMs) {
    return WindowTitled(
        "^Print$", [](int) { return true; }, timeoutMs);
  }

  // The centre of a cell of the 10 by 10 grid in the window, and its colour there.
  static QPoint Centre(int x, int y) {
    GridSize = 10;
    const PixelRect r = CellRect(x, y);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2) + PaintBoxOrigin;
  }
  static QRgb Fill(const QImage& shot, int x, int y) {
    GridSize = 10;
    return shot.pixel(QPoint(CellRect(x, y).Left + 2, CellRect(x, y).Top + 2) + PaintBoxOrigin);
  }

  static int Count(const QImage& shot, QRgb colour) {
    int count = 0;
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) count += Fill(shot, x, y) == colour;
    return count;
  }

  QString PageText(const QString& pdf, int page) {
    QProcess process;
    const QString number = QString::number(page);
    process.start("pdftotext", {"-f", number, "-l", number, pdf, "-"});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
};

TEST_F(PrintOnDisplay, CtrlPOpensTheDialogAndPrintsTheCrosswordOnTheScreen) {
  StartGame();
  const unsigned long window = WindowTitled(
      "^Verbamesh$", [](int w) { return w == MainWidth; }, 30000);
  ASSERT_NE(window, 0u) << "no main window";
  session->Click(window, NewButton);
  QImage shot;
  ASSERT_TRUE(XSession::WaitUntil([&] {
    shot = session->Shot(window);
    return Count(shot, Rgb(Colours::DarkBlue)) > 0;
  })) << "no crossword after New";

  // An entry: a left press on a letter cell where a word runs across, else a right press for the
  // word down. Entry mode shows the word's cells in aqua and lime.
  QPoint letter;
  for (int x = 0; x < 10 && letter.isNull(); ++x)
    for (int y = 0; y < 10 && letter.isNull(); ++y)
      if (Fill(shot, x, y) == Rgb(Colours::DarkBlue)) letter = Centre(x, y);
  auto entering = [&] {
    return Count(session->Shot(window), Rgb(Colours::Lime)) > 0;
  };
  session->Click(window, letter, 1);
  if (!XSession::WaitUntil(entering, 2000)) session->Click(window, letter, 3);
  ASSERT_TRUE(XSession::WaitUntil(entering)) << "no entry started";
  session->Keys({"ctrl+p"});
  EXPECT_EQ(PrintDialog(2000), 0u) << "the print dialog opened during an entry";
  session->Keys({"Escape"});
  ASSERT_TRUE(XSession::WaitUntil([&] { return !entering(); }));

  // With no printer set up, Qt's dialog prints to a PDF file beside the working folder.
  session->MovePointer(window, {400, 300});
  session->Keys({"ctrl+p"});
  const unsigned long dialog = PrintDialog(20000);
  ASSERT_NE(dialog, 0u) << "Ctrl+P opened no print dialog";
  // The dialog may show before it takes keys (a sanitizer build is slow to fill it in): Return
  // again until it has gone.
  bool closed = false;
  for (int tries = 0; tries < 10 && !closed; ++tries) {
    session->MovePointer(dialog, {20, 20});
    session->Keys({"Return"});
    closed = XSession::WaitUntil([&] { return PrintDialog(0) == 0; }, 2000);
  }
  ASSERT_TRUE(closed) << "the print dialog took no Return";
  const QString printed = Folder() + "/verbamesh-sheet.pdf";
  ASSERT_TRUE(XSession::WaitUntil([&] { return PageText(printed, 2).contains("Answers"); }, 20000))
      << "nothing printed to " << printed.toStdString();

  // The crossword on the screen is the first since the game was seeded, so the sheet names its
  // seed, and the tool builds the same crossword from it.
  const QString details = PageText(printed, 1).section('\n', 0, 0);
  ASSERT_TRUE(details.startsWith("10 × 10 · nouns · seed ")) << details.toStdString();
  const QString seed = details.section(' ', -1);
  const QString made = Folder() + "/made.pdf";
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  tool.setProcessEnvironment(environment);
  tool.start(VERBAMESH_WORDS,
             {"sheet", Folder(), "--size", "10", "--seed", seed, "--output", made});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(PageText(printed, page), PageText(made, page));
  }
  EXPECT_TRUE(PageText(printed, 3).isEmpty());

  // The printed grid is the screen's, cell by cell: every letter cell outlined all round, and no
  // line about an empty cell whose neighbours are empty too.
  QImage page;
  {
    QProcess raster;
    raster.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "100", "-gray", "-singlefile", "-png",
                              printed, Folder() + "/page"});
    ASSERT_TRUE(raster.waitForFinished(20000));
    page = QImage(Folder() + "/page.png").convertToFormat(QImage::Format_Grayscale8);
  }
  ASSERT_FALSE(page.isNull());
  const QRectF area = SheetPageLayout(QPageSize::A4).paintRect(QPageLayout::Point);
  const QRectF square = GridArea(area.size(), 10).translated(area.topLeft());
  const double scale = 100 / 72.0;
  const double cell = square.width() / 10 * scale;
  auto inked = [&](QPointF at) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (qGray(page.pixel(at.toPoint() + QPoint(dx, dy))) < 128) return true;
    return false;
  };
  auto onScreen = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < 10 && y < 10 && Fill(shot, x, y) == Rgb(Colours::DarkBlue);
  };
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const QPointF corner = square.topLeft() * scale + QPointF(x * cell, y * cell);
      const QPointF edges[] = {corner + QPointF(0, cell * 0.6), corner + QPointF(cell, cell * 0.6),
                               corner + QPointF(cell * 0.6, 0), corner + QPointF(cell * 0.6, cell)};
      int lines = 0;
      for (const QPointF& edge : edges) lines += inked(edge);
      if (onScreen(x, y)) {
        EXPECT_EQ(lines, 4);
      } else if (!onScreen(x - 1, y) && !onScreen(x + 1, y) && !onScreen(x, y - 1) &&
                 !onScreen(x, y + 1)) {
        EXPECT_EQ(lines, 0);
      }
    }

  // The game ends as usual after printing (a sanitizer build would report what printing leaked).
  session->Click(window, ExitButton);
  EXPECT_TRUE(game->waitForFinished(30000));
  EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game->exitCode(), 0);
}

}  // namespace
