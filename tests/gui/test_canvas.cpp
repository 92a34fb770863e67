// Our drawing layer: the rectangle, line and text rules, font sizes and character sets, the
// off-screen bitmap and the paint surface's repaints.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Colours.h"
#include "ui/Font.h"
#include "ui/PaintSurface.h"

namespace {

// Paints into small in-memory images and compares the outcome pixel by pixel. Picture turns an
// image into rows of text, so a failed check shows both drawings, while InkBox reduces one to the
// bounds of what was painted. The Canvas tests draw straight on a QImage; the Bitmap and
// PaintSurface tests draw through Surface() and read Image(). PaintSurface is a widget and needs
// the QApplication that the runner creates before the tests start.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Yellow = 0xffffff00;

// The fill is required, since a new QImage has uninitialised pixels. Format_RGB32 reads back with
// alpha 0xff, which is what lets pixel() equal the constants above.
QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Rows of the image as text: '#' black, 'r' red, '.' white, '?' anything else.
std::string Picture(const QImage& image) {
  std::string out;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      out += p == Black ? '#' : p == Red ? 'r' : p == White ? '.' : '?';
    }
    out += '\n';
  }
  return out;
}

// An image that is background throughout gives a null rectangle.
QRect InkBox(const QImage& image, QRgb background) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(Canvas, PointsBecomePixelsAtNinetySixDpi) {
  // Pixels are points times 96 / 72, rounded to the nearest: 8 gives 10.67, so 11; 10 gives 13.33,
  // so 13; 16 gives 21.33, so 21.
  for (const auto& [points, pixels] : {std::pair{8, 11}, {10, 13}, {12, 16}, {16, 21}}) {
    EXPECT_EQ(PixelsOfPoints(points), pixels) << points;
    EXPECT_EQ(CanvasFont("Arial", points, Qt::black, false, 0).QtFont().pixelSize(), pixels);
  }
}

TEST(Canvas, RectangleOutlinesColumnsX1AndX2MinusOne) {
  QImage image = WhiteImage(7, 6);
  Canvas canvas(&image);
  canvas.SetPenColour(Colours::Black);
  canvas.SetBrushColour(Colours::Red);
  // The right and bottom bounds are exclusive: the outline takes columns 1 and 5 and rows 0 and 3,
  // and the brush fills columns 2 to 4 of rows 1 and 2.
  canvas.Rectangle(1, 0, 6, 4);
  canvas.Rectangle(5, 5, 5, 6);  // empty: nothing
  // The outline would span columns 4 to 8 and rows 3 to 7. In an image of 7 by 6 only its top and
  // left edges and part of the filling remain, and its top edge continues the first rectangle's
  // bottom row.
  canvas.Rectangle(4, 3, 9, 8);  // clipped at the image's edge
  EXPECT_EQ(Picture(image),
            ".#####.\n"
            ".#rrr#.\n"
            ".#rrr#.\n"
            ".######\n"
            "....#rr\n"
            "....#rr\n");
}

TEST(Canvas, LineToLeavesOutItsEndPoint) {
  QImage image = WhiteImage(6, 5);
  Canvas canvas(&image);
  canvas.SetPenColour(Colours::Black);
  canvas.MoveTo(5, 0);
  canvas.LineTo(1, 0);  // leftwards: 5 to 2
  canvas.MoveTo(1, 1);
  canvas.LineTo(1, 4);  // downwards: 1 to 3
  canvas.MoveTo(3, 2);
  canvas.LineTo(5, 4);  // diagonal: (3, 2) and (4, 3)
  // The pen still moves to the end point that was not painted, so a chained LineTo starts on that
  // pixel and leaves no gap.
  EXPECT_EQ(canvas.PenPosition(), QPoint(5, 4));
  EXPECT_EQ(Picture(image),
            "..####\n"
            ".#....\n"
            ".#.#..\n"
            ".#..#.\n"
            "......\n");
}

TEST(Canvas, TextOutFillsItsBoxWithTheBrushBehindTheGlyphs) {
  QImage image = WhiteImage(80, 40);
  Canvas canvas(&image);
  canvas.SetFont(CanvasFont("Arial", 16, Colours::Black, true, 0));
  canvas.SetBrushColour(Colours::Yellow);
  const int w = canvas.TextWidth("Wg");
  const int h = canvas.TextHeight("Wg");
  const QFontMetrics metrics(canvas.Font().QtFont());
  EXPECT_EQ(w, metrics.horizontalAdvance("Wg"));
  EXPECT_EQ(h, metrics.ascent() + metrics.descent());
  canvas.TextOut(5, 3, "Wg");
  // The background box starts at the given point and is exactly as large as the measured text, so
  // TextWidth and TextHeight can be used to place neighbouring text.
  EXPECT_EQ(InkBox(image, White), QRect(5, 3, w, h));
  EXPECT_EQ(image.pixel(5, 3), Yellow);
  // The last pixel of the box: a width of w from column 5 ends at 5 + w - 1.
  EXPECT_EQ(image.pixel(5 + w - 1, 3 + h - 1), Yellow);
  int black = 0;
  for (int y = 3; y < 3 + h; ++y)
    for (int x = 5; x < 5 + w; ++x) black += image.pixel(x, y) == Black;
  // Only pure black pixels count, not blended edges, so the bound is a loose one: it shows that
  // glyphs were drawn over the yellow without fixing their shape.
  EXPECT_GT(black, 20);
  // An empty text draws nothing.
  canvas.SetBrushColour(Colours::Red);
  // The brush is red so that a stray background would show: a pixel painted beyond the first box
  // would enlarge the ink box.
  canvas.TextOut(40, 20, "");
  EXPECT_EQ(InkBox(image, White), QRect(5, 3, w, h));
}

TEST(Canvas, CharacterSetChoosesTheCodePageOfTheBytes) {
  QImage image = WhiteImage(10, 10);
  Canvas canvas(&image);
  // The reference font uses character set 0, but it measures Unicode characters directly, so one
  // set of metrics serves for each row.
  const QFontMetrics metrics(CanvasFont("Arial", 16, Colours::Black, false, 0).QtFont());
  struct Row {
    std::uint8_t charset;
    char16_t character;  // what the byte stands for
  };
  // Byte 0xE9 is e acute in the Western code page, the much narrower iota in the Greek one.
  for (const Row row : {Row{0, u'\u00E9'}, Row{161, u'\u03B9'}, Row{204, u'\u0439'},
                        Row{238, u'\u00E9'}, Row{99, u'\u00E9'}}) {
    SCOPED_TRACE(row.charset);
    canvas.SetFont(CanvasFont("Arial", 16, Colours::Black, false, row.charset));
    // The width reveals which character the byte was decoded to. Character set 99 is expected to
    // give the same result as 0.
    EXPECT_EQ(canvas.TextWidth("\xE9"), metrics.horizontalAdvance(QChar(row.character)));
  }
  // Guards the test itself: if both characters had the same width in this font, the Greek row
  // could not tell a right decoding from a wrong one.
  EXPECT_NE(metrics.horizontalAdvance(QChar(u'\u03B9')),
            metrics.horizontalAdvance(QChar(u'\u00E9')));
}

TEST(Canvas, DrawCopiesAnImageAtAPoint) {
  QImage image = WhiteImage(5, 4);
  Canvas canvas(&image);
  QImage source(2, 2, QImage::Format_RGB32);
  source.fill(Qt::black);
  // The point is the top left corner: a 2 by 2 image at (2, 1) covers columns 2 and 3 of rows 1
  // and 2.
  canvas.Draw(2, 1, source);
  EXPECT_EQ(Picture(image),
            ".....\n"
            "..##.\n"
            "..##.\n"
            ".....\n");
}

TEST(Bitmap, SizedByHeightThenWidthKeepingItsCanvasState) {
  Bitmap bitmap;
  // Font and brush are set while there is no image yet, and must survive its creation.
  bitmap.Surface().Font().SetSize(16);
  bitmap.Surface().SetBrushColour(Colours::Grey);
  bitmap.SetHeight(450);
  // With a height but still no width there is nothing to allocate, so the image stays null until
  // SetWidth.
  EXPECT_TRUE(bitmap.Image().isNull());
  bitmap.SetWidth(450);
  EXPECT_EQ(bitmap.Image().size(), QSize(450, 450));
  EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(bitmap.Surface().Font().Size(), 16);
  bitmap.Surface().SetPenColour(Colours::Black);
  bitmap.Surface().Rectangle(0, 0, 450, 450);
  EXPECT_EQ(bitmap.Image().pixel(449, 449), Black);
  // The inside is grey from the brush chosen before the image existed, while the pen was set
  // afterwards.
  EXPECT_EQ(bitmap.Image().pixel(200, 200), 0xff808080);
}

TEST(PaintSurface, RepaintResetsFontAndBrushThenPaintsAtOnce) {
  PaintSurface surface;
  surface.resize(20, 20);
  surface.SetResetFont(WindowFont());
  surface.SetResetBrush(Colours::Face);
  int paints = 0;
  CanvasFont fontSeen;
  QColor brushSeen;
  surface.SetPaintHandler([&] {
    ++paints;
    // Font and brush are copied here because the handler changes the brush right after; checked
    // later, the surface would show the handler's red instead of the reset colour.
    fontSeen = surface.Surface().Font();
    brushSeen = surface.Surface().BrushColour();
    surface.Surface().SetBrushColour(Colours::Red);
    surface.Surface().Rectangle(0, 0, 20, 20);
  });
  // These settings differ from the reset values, so the checks below fail if Repaint leaves them
  // in place.
  surface.Surface().Font().SetBold(true);
  surface.Surface().Font().SetName("Arial");
  surface.Surface().SetBrushColour(Colours::Yellow);
  surface.Repaint();
  // No event loop turns between the call and this check, so the handler must have run inside
  // Repaint. The surface was never shown either.
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(fontSeen.Bold());
  EXPECT_EQ(fontSeen.Name(), "MS Sans Serif");
  EXPECT_EQ(fontSeen.Size(), 8);
  EXPECT_EQ(brushSeen, Colours::Face);
  EXPECT_EQ(surface.Image().pixel(10, 10), Red);

  // The handler's own font and brush stay until the next repaint.
  EXPECT_EQ(surface.Surface().BrushColour(), Colours::Red);
}

TEST(PaintSurface, FirstShowRunsThePaintHandlerAndItsOwnUpdatesOnlyShowTheImage) {
  PaintSurface surface;
  surface.resize(20, 20);
  int paints = 0;
  surface.SetPaintHandler([&] { ++paints; });
  surface.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
  // Delivers paints still pending from the show, so that they fall before the count taken as the
  // baseline.
  QCoreApplication::processEvents();
  // A lower bound, because the number of paints on showing is left open; the later check compares
  // with the count actually reached.
  EXPECT_GE(paints, 1);
  const int afterShow = paints;
  surface.Surface().SetBrushColour(Colours::Red);
  surface.Surface().Rectangle(0, 0, 5, 5);  // schedules an update of the widget
  QCoreApplication::processEvents();
  EXPECT_EQ(paints, afterShow);
  // grab() renders the widget itself, so the red pixel shows that the widget displays its image,
  // not just that the image was changed.
  EXPECT_EQ(surface.grab().toImage().pixel(2, 2), Red);
}

}  // namespace
