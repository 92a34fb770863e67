// The grid at the screen's scale: run once for each QT_SCALE_FACTOR the test list names, it reads
// the device pixels of the paint box's picture and checks them against the logical geometry.
#include <QTest>
#include <cmath>
#include <cstdlib>

#include "app/GridGeometry.h"
#include "app/GridPainting.h"
#include "grid/Grid.h"
#include "gui/MainWindowFixture.h"
#include "ui/DevicePixels.h"

namespace {

class DisplayScale : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    directory->Write("nouns.dic", CrossingDictionary(120));
  }

  // The scale the test list started the program with; the window must have it.
  static double WantedScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
  }

  // A built grid at the given size, every third letter cell entered, painted by the window.
  void Build(int itemIndex) {
    StartWindow();
    ChooseSize(itemIndex);
    form->Button1Click();
    ASSERT_EQ(PlacedCount, WordTarget);
    ratio = form->PaintBox1->devicePixelRatioF();
    ASSERT_EQ(ratio, WantedScale());
    int letters = 0;
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y)
        if (HoldsLetter(Grid[x][y]) && letters++ % 3 == 0) Grid[x][y].Entered = Grid[x][y].Solution;
    form->PaintBox1->Repaint();
    picture = form->PaintBox1->Image();
    ASSERT_EQ(picture.devicePixelRatio(), ratio);
    ASSERT_EQ(picture.size(), DeviceSize({450, 450}, ratio));
  }

  QRect DeviceCell(CellPosition cell) const {
    const PixelRect r = CellRect(cell.X, cell.Y);
    return DeviceRect(r.Left, r.Top, r.Right, r.Bottom, ratio);
  }
  // The device pixels inside the cell's outline.
  QRect DeviceInside(CellPosition cell) const {
    const PixelRect r = CellRect(cell.X, cell.Y);
    return DeviceRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1, ratio);
  }

  CellPosition SomeEnteredCell() const {
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y)
        if (HoldsLetter(Grid[x][y]) && Grid[x][y].Entered != 0) return {x, y};
    ADD_FAILURE() << "no entered cell";
    return {0, 0};
  }

  double ratio = 1.0;
  QImage picture;
};

int Count(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == colour;
  return count;
}

// Every outline is black in the middle of its logical pixel's device span, a logical pixel is as
// wide as the scale (a pixel more or less), and every device pixel inside a cell has its colour.
TEST_F(DisplayScale, LinesAndCellsFallWhereTheLogicalGeometryPutsThem) {
  for (int item = 0; item < 3; ++item) {
    SCOPED_TRACE(item);
    Build(item);
    const int n = GridSize;
    const int probe = static_cast<int>((CellCentre(0, 0).Y + 0.5) * ratio);
    // The outline after the last cell would lie on column 450, just past the picture.
    for (int i = 0; i < n; ++i) {
      const int line = OutlineBefore(i);
      const int middle = static_cast<int>(std::floor((line + 0.5) * ratio));
      EXPECT_EQ(picture.pixel(middle, probe), BlackPixel) << "outline " << i;
      EXPECT_EQ(picture.pixel(probe, middle), BlackPixel) << "outline " << i;
      int width = 0;
      for (int x = middle - 3; x <= middle + 3; ++x) width += picture.pixel(x, probe) == BlackPixel;
      EXPECT_GE(width, static_cast<int>(std::floor(ratio))) << "outline " << i;
      EXPECT_LE(width, static_cast<int>(std::ceil(ratio))) << "outline " << i;
    }
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        const Cell& cell = Grid[x][y];
        const QRgb fill = !HoldsLetter(cell)  ? GreyPixel
                          : cell.Entered != 0 ? YellowPixel
                                              : DarkBluePixel;
        const QRect inside = DeviceInside({x, y});
        const QRect cellRect = DeviceCell({x, y});
        // The outline's device pixels are just outside the inside, on both sides.
        EXPECT_EQ(picture.pixel(inside.left() - 1, inside.center().y()), BlackPixel);
        if (x + 1 < n) {
          EXPECT_EQ(picture.pixel(cellRect.right(), inside.center().y()), BlackPixel);
        }
        if (cell.Entered != 0 && HoldsLetter(cell)) {
          EXPECT_EQ(picture.pixel(inside.topLeft()), fill) << x << "," << y;
          EXPECT_EQ(picture.pixel(inside.bottomRight()), fill) << x << "," << y;
        } else {
          EXPECT_EQ(Count(picture, inside, fill), inside.width() * inside.height())
              << "cell " << x << "," << y;
        }
      }
    form.reset();
  }
}

// The same grid composed at ratio 1 and enlarged by the scale matches the picture in the cells and
// lines, while the letters are drawn anew at the device's resolution, the same size in logical
// pixels.
TEST_F(DisplayScale, LettersAreDrawnAtFullResolution) {
  Build(0);
  Bitmap plain;
  plain.SetHeight(450);
  plain.SetWidth(450);
  ASSERT_TRUE(ComposeGridPicture(plain, false));
  const QImage enlarged =
      plain.Image().scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

  const CellPosition lettered = SomeEnteredCell();
  const QRect letterArea = DeviceInside(lettered);
  int letterDifferences = 0;
  for (int y = letterArea.top(); y <= letterArea.bottom(); ++y)
    for (int x = letterArea.left(); x <= letterArea.right(); ++x)
      letterDifferences += picture.pixel(x, y) != enlarged.pixel(x, y);
  QRect deviceInk, plainInk;
  for (int y = letterArea.top(); y <= letterArea.bottom(); ++y)
    for (int x = letterArea.left(); x <= letterArea.right(); ++x)
      if (picture.pixel(x, y) != YellowPixel) deviceInk |= QRect(x, y, 1, 1);
  const PixelRect logical = CellRect(lettered.X, lettered.Y);
  for (int y = logical.Top + 1; y < logical.Bottom - 1; ++y)
    for (int x = logical.Left + 1; x < logical.Right - 1; ++x)
      if (plain.Image().pixel(x, y) != YellowPixel) plainInk |= QRect(x, y, 1, 1);
  ASSERT_FALSE(plainInk.isEmpty());
  EXPECT_NEAR(deviceInk.width(), plainInk.width() * ratio, 2 * ratio);
  EXPECT_NEAR(deviceInk.height(), plainInk.height() * ratio, 2 * ratio);
  if (ratio == 1.0)
    EXPECT_EQ(letterDifferences, 0);
  else
    EXPECT_GT(letterDifferences, plainInk.width() * plainInk.height() / 4);

  // Away from letters and edges the enlarged picture and the real one agree.
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      if (Grid[x][y].Entered != 0) continue;
      const QPoint middle = DeviceInside({x, y}).center();
      EXPECT_EQ(picture.pixel(middle), enlarged.pixel(middle)) << x << "," << y;
    }
}

// Entry mode and Check draw single cells onto the screen: they must cover the very device pixels
// of the cell in the whole picture, outline and letter alike, and leave every other pixel alone.
TEST_F(DisplayScale, SingleCellsMatchThePicturePixelForPixel) {
  for (int item = 0; item < 3; ++item) {
    SCOPED_TRACE(item);
    Build(item);
    const CellPosition cell = SomeEnteredCell();
    const QRect cellRect = DeviceCell(cell);
    const QRect inside = DeviceInside(cell);

    // Entry mode, as after a Check: bold letters like the picture's, on aqua.
    form->PaintBox1->Surface().Font().SetBold(true);
    form->DrawCell(cell.X, cell.Y, 0);
    const QImage entry = form->PaintBox1->Image();
    int outside = 0, outline = 0, inkMismatch = 0, ink = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QPoint p(x, y);
        if (!cellRect.contains(p)) {
          outside += entry.pixel(p) != picture.pixel(p);
        } else if (!inside.contains(p)) {
          outline += entry.pixel(p) != BlackPixel || picture.pixel(p) != BlackPixel;
        } else {
          const bool pictureInk = picture.pixel(p) != YellowPixel;
          ink += pictureInk;
          inkMismatch += pictureInk != (entry.pixel(p) != AquaPixel);
        }
      }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(outline, 0);
    EXPECT_GT(ink, 10);
    EXPECT_EQ(inkMismatch, 0);

    // Check: a wrong letter's mark is the picture's letter in red, on the same pixels.
    form->PaintBox1->Repaint();
    Grid[cell.X][cell.Y].Entered = Grid[cell.X][cell.Y].Solution == 'q' ? 'x' : 'q';
    form->PaintBox1->Repaint();
    const QImage wrong = form->PaintBox1->Image();
    form->Button8Click();
    const QImage checked = form->PaintBox1->Image();
    int changedOutsideInk = 0, red = 0;
    for (int y = 0; y < wrong.height(); ++y)
      for (int x = 0; x < wrong.width(); ++x) {
        const bool wasInk = inside.contains(x, y) && wrong.pixel(x, y) != YellowPixel;
        if (!wasInk) changedOutsideInk += checked.pixel(x, y) != wrong.pixel(x, y);
        red += checked.pixel(x, y) == 0xffff0000;
      }
    EXPECT_EQ(changedOutsideInk, 0);
    EXPECT_GT(red, 5);
    form.reset();
  }
}

// What the window shows of the paint box is its image, device pixel for device pixel.
TEST_F(DisplayScale, ScreenShowsTheImageUnscaled) {
  Build(1);
  const QImage shown = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), picture.size());
  int differences = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differences += shown.pixel(x, y) != picture.pixel(x, y);
  EXPECT_EQ(differences, 0);
}

}  // namespace
