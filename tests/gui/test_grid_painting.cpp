// The grid picture read from the paint box: frame, rulers, outlines, cell colours and letters, the
// picture during a build, and single cells drawn for entry mode.
#include <QTest>

#include "app/GridAccessible.h"
#include "app/GridGeometry.h"
#include "app/GridPainting.h"
#include "grid/Grid.h"
#include "gui/MainWindowFixture.h"
#include "ui/Colours.h"
#include "words/NationalLetters.h"

namespace {

class GridPainting : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    directory->Write("nouns.dic", CrossingDictionary(120));
  }

  // A built grid of the given size, painted by New.
  void Build(int itemIndex) {
    StartWindow();
    ChooseSize(itemIndex);
    form->Button1Click();
    ASSERT_EQ(PlacedCount, WordTarget);
  }

  QRect Inside(int x, int y) const {
    const PixelRect r = CellRect(x, y);
    return QRect(QPoint(r.Left + 1, r.Top + 1), QPoint(r.Right - 2, r.Bottom - 2));
  }

  std::pair<int, int> SomeLetterCell() const {
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y)
        if (HoldsLetter(Grid[x][y])) return {x, y};
    return {-1, -1};
  }

  // A letter cell of a fresh build with 'D' entered, which charset.nor makes byte 0xC4 of the
  // given character set.
  std::pair<int, int> CellWithNationalD(std::uint8_t charset) {
    Build(0);
    const auto cell = SomeLetterCell();
    FontCharset = charset;
    LetterMap['D' - 'A'] = 0xC4;
    Grid[cell.first][cell.second].Entered = 'D';
    return cell;
  }
};

TEST_F(GridPainting, CellOutlinesAndColoursAtEverySize) {
  struct Row {
    int item, n, firstOutline, secondOutline;
  };
  for (const Row row : {Row{0, 10, 30, 72}, Row{1, 15, 30, 58}, Row{2, 20, 30, 51}}) {
    SCOPED_TRACE(row.n);
    Build(row.item);
    // Cell (0, 0): outline on the two columns and rows, the inside between.
    EXPECT_EQ(Pixel(row.firstOutline, 40), BlackPixel);
    EXPECT_EQ(Pixel(row.secondOutline, 40), BlackPixel);
    EXPECT_EQ(Pixel(40, row.firstOutline), BlackPixel);
    EXPECT_EQ(Pixel(40, row.secondOutline), BlackPixel);
    EXPECT_NE(Pixel(row.firstOutline + 1, 40), BlackPixel);
    EXPECT_NE(Pixel(row.secondOutline - 1, 40), BlackPixel);
    int letterCells = 0;
    for (int x = 0; x < row.n; ++x)
      for (int y = 0; y < row.n; ++y) {
        const QRgb expected = HoldsLetter(Grid[x][y]) ? DarkBluePixel : GreyPixel;
        letterCells += HoldsLetter(Grid[x][y]);
        const QRect inside = Inside(x, y);
        EXPECT_EQ(CountPixels(inside, expected), inside.width() * inside.height())
            << "cell " << x << "," << y;
      }
    EXPECT_GT(letterCells, 0);
    form.reset();
  }
}

TEST_F(GridPainting, FrameAndTheLastRowAndColumn) {
  Build(0);
  EXPECT_EQ(Pixel(0, 0), BlackPixel);
  EXPECT_EQ(Pixel(449, 10), BlackPixel);  // the frame's right edge beside the column numbers
  EXPECT_EQ(Pixel(10, 449), BlackPixel);
  EXPECT_EQ(Pixel(5, 5), WhitePixel);
  // The last cells' fill covers the frame's last column and row; their outline would be on 450.
  const QRgb lastCell = HoldsLetter(Grid[9][9]) ? DarkBluePixel : GreyPixel;
  EXPECT_EQ(Pixel(449, 430), lastCell);
  EXPECT_EQ(Pixel(430, 449), lastCell);
  EXPECT_EQ(Pixel(408, 430), BlackPixel);
}

TEST_F(GridPainting, RulersNumberTheColumnsAndLetterTheRows) {
  for (const auto& [item, n] : {std::pair{0, 10}, std::pair{2, 20}}) {
    SCOPED_TRACE(n);
    Build(item);
    const int step = 420 / n;
    std::vector<int> widths;
    for (int k = 0; k < n; ++k) {
      // A number centred over each column in the top margin.
      // Inside the frame, whose right and bottom edges border the last column and row.
      const QRect inFrame(1, 1, 448, 448);
      const int middle = 30 + k * step + step / 2;  // of column k and of row k, whole pixels
      const QRect number = InkBox(QRect(31 + k * step, 1, step - 1, 28) & inFrame, WhitePixel);
      ASSERT_FALSE(number.isEmpty()) << "column " << k;
      EXPECT_NEAR(number.center().x(), middle, 2) << "column " << k;
      EXPECT_NEAR(number.center().y(), 15, 3);
      widths.push_back(number.width());
      // A letter centred beside each row in the left margin.
      const QRect letter = InkBox(QRect(1, 31 + k * step, 28, step - 1) & inFrame, WhitePixel);
      ASSERT_FALSE(letter.isEmpty()) << "row " << k;
      EXPECT_NEAR(letter.center().y(), middle, 2) << "row " << k;
      EXPECT_NEAR(letter.center().x(), 15, 3);
    }
    // Two digits from column 10 on.
    EXPECT_GT(widths[9], widths[0] + 3);
    form.reset();
  }
}

TEST_F(GridPainting, EnteredLetterCellIsYellowWithItsLetterCentred) {
  Build(0);
  const auto [x, y] = SomeLetterCell();
  Grid[x][y].Entered = Grid[x][y].Solution;
  // A grey cell never shows a letter, even with one entered.
  const int gx = HoldsLetter(Grid[9][0]) ? 0 : 9;
  int gy = 0;
  while (HoldsLetter(Grid[gx][gy])) ++gy;
  Grid[gx][gy].Entered = 'a';
  form->PaintBox1->Repaint();

  const QRect inside = Inside(x, y);
  EXPECT_EQ(Pixel(inside.left(), inside.top()), YellowPixel);
  const QRect glyph = InkBox(inside, YellowPixel);
  ASSERT_FALSE(glyph.isEmpty());
  EXPECT_GT(CountPixels(inside, DarkBluePixel), 10);
  const PixelPoint centre = CellCentre(x, y);
  EXPECT_NEAR(glyph.center().x(), centre.X, 2);
  EXPECT_NEAR(glyph.center().y(), centre.Y, 3);
  const QRect grey = Inside(gx, gy);
  EXPECT_EQ(CountPixels(grey, GreyPixel), grey.width() * grey.height());
}

TEST_F(GridPainting, NationalLetterIsDrawnInItsCharacterSet) {
  // Stored 'D' stands for byte 0xC4 of windows-1251, the Cyrillic capital DE.
  const auto [x, y] = CellWithNationalD(204);
  form->PaintBox1->Repaint();
  const QRect drawn = InkBox(Inside(x, y), YellowPixel);

  // The same cell with the Latin letter of the same byte in windows-1252 looks different.
  FontCharset = 0;
  form->PaintBox1->Repaint();
  const QRect latin = InkBox(Inside(x, y), YellowPixel);
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_NE(drawn, latin);

  CanvasFont cyrillic("Arial", 16, Colours::DarkBlue, true, 204);
  EXPECT_NEAR(drawn.width(), QFontMetrics(cyrillic.QtFont()).boundingRect(QChar(0x0414)).width(),
              2);
}

// A screen reader names the letter the cell shows: none for an uppercase letter that charset.nor
// gives no national letter, which the grid leaves blank.
TEST_F(GridPainting, CellSpeaksTheLetterItShows) {
  const auto [x, y] = CellWithNationalD(0);
  EXPECT_EQ(GridSpeech::ShownLetter(x, y), QString(QChar(0xC4)));
  LetterMap['D' - 'A'] = 0;
  EXPECT_EQ(GridSpeech::ShownLetter(x, y), QString());
  Grid[x][y].Entered = 'm';
  EXPECT_EQ(GridSpeech::ShownLetter(x, y), QString("M"));  // shown in capitals
}

TEST_F(GridPainting, PaintDuringABuildLeavesTheScreenAlone) {
  Build(0);
  const QImage before = form->PaintBox1->Image();
  form->ProgressBar1->show();  // as a running build has it
  ClearGrid();
  form->PaintBox1Paint();
  form->PaintBox1->Repaint();
  EXPECT_EQ(form->PaintBox1->Image(), before);
  form->ProgressBar1->hide();
  form->PaintBox1Paint();
  EXPECT_NE(form->PaintBox1->Image(), before);
}

TEST_F(GridPainting, DrawCellHighlightsOnTheScreenOnly) {
  Build(0);
  const QImage bitmapBefore = GridBitmap->Image();
  const auto [x, y] = SomeLetterCell();
  form->DrawCell(x, y, 0);
  const QRect inside = Inside(x, y);
  EXPECT_EQ(CountPixels(inside, AquaPixel), inside.width() * inside.height());
  const PixelRect r = CellRect(x, y);
  EXPECT_EQ(Pixel(r.Left, r.Top + 5), BlackPixel);
  EXPECT_EQ(Pixel(r.Right - 1, r.Top + 5), BlackPixel);
  form->DrawCell(x, y, 1);
  EXPECT_EQ(CountPixels(inside, LimePixel), inside.width() * inside.height());
  EXPECT_EQ(GridBitmap->Image(), bitmapBefore);
}

TEST_F(GridPainting, DrawCellWeightFollowsTheSurfaceSinceItsLastRepaint) {
  Build(0);
  const auto [x, y] = SomeLetterCell();
  Grid[x][y].Entered = 'm';
  const QRect inside = Inside(x, y);

  form->PaintBox1->Repaint();  // resets the surface's font: regular
  form->DrawCell(x, y, 0);
  const int regular = CountPixels(inside, BlackPixel);

  form->PaintBox1->Surface().Font().SetBold(true);  // as Check leaves it
  form->DrawCell(x, y, 0);
  const int bold = CountPixels(inside, BlackPixel);

  form->Button1Click();  // New's own paint does not reset the surface
  const auto [x2, y2] = SomeLetterCell();
  Grid[x2][y2].Entered = 'm';
  form->DrawCell(x2, y2, 0);
  const int afterNew = CountPixels(Inside(x2, y2), BlackPixel);

  EXPECT_GT(regular, 10);
  EXPECT_GT(bold, regular + 5);
  EXPECT_EQ(afterNew, bold);
  EXPECT_TRUE(form->PaintBox1->Surface().Font().Bold());
  form->PaintBox1->Repaint();
  EXPECT_FALSE(form->PaintBox1->Surface().Font().Bold());
  EXPECT_EQ(form->PaintBox1->Surface().BrushColour(), Colours::Face);
}

TEST_F(GridPainting, DrawCellWithoutALetterIsAPlainSquare) {
  Build(0);
  const auto [x, y] = SomeLetterCell();
  Grid[x][y].Entered = 0;
  form->DrawCell(x, y, 1);
  const QRect inside = Inside(x, y);
  EXPECT_EQ(CountPixels(inside, LimePixel), inside.width() * inside.height());
}

}  // namespace
