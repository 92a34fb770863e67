// Setting up each device so that the layout paints in points inside the page's margins.
#include "sheet/SheetOutput.h"

#include <QBuffer>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace {

constexpr double PointsPerInch = 72;

// The printable area in points, and where it begins on the page.
QRectF PrintableArea(const QPageLayout& layout) { return layout.paintRect(QPageLayout::Point); }

// Paints one page with the painter's origin at the page's top left, in device pixels of the
// given resolution.
void PaintWholePage(QPainter& painter, const QPageLayout& layout, double dotsPerInch,
                    const SheetPage& page) {
  const QRectF area = PrintableArea(layout);
  painter.save();
  painter.scale(dotsPerInch / PointsPerInch, dotsPerInch / PointsPerInch);
  painter.translate(area.topLeft());
  PaintSheetPage(painter, area.size(), page);
  painter.restore();
}

}  // namespace

bool PaintSheets(QPagedPaintDevice& device, const std::vector<SheetPage>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter's origin is already the printable area's top left.
  const QSizeF area = device.pageLayout().paintRect(QPageLayout::Point).size();
  const double scale = device.logicalDpiY() / PointsPerInch;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    painter.save();
    painter.scale(scale, scale);
    PaintSheetPage(painter, area, pages[i]);
    painter.restore();
  }
  return painter.end();
}

QByteArray PdfOfSheets(const QPageLayout& layout, const std::vector<SheetPage>& pages,
                       const QString& documentTitle) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setTitle(documentTitle);
    writer.setCreator(QStringLiteral("Verbamesh"));
    if (!PaintSheets(writer, pages)) return {};
  }
  return buffer.data();
}

QByteArray SvgOfSheet(const QPageLayout& layout, const SheetPage& page) {
  const QSizeF full = layout.fullRect(QPageLayout::Point).size();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(static_cast<int>(PointsPerInch));
  svg.setSize(
      QSize(static_cast<int>(std::ceil(full.width())), static_cast<int>(std::ceil(full.height()))));
  svg.setViewBox(QRectF(QPointF(0, 0), full));
  svg.setTitle(page.Crossword ? page.Crossword->Details : QString());
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  PaintWholePage(painter, layout, PointsPerInch, page);
  painter.end();
  return buffer.data();
}

QByteArray PngOfSheet(const QPageLayout& layout, const SheetPage& page) {
  // Millimetres, which Qt keeps exactly for both papers (points and inches it rounds): A4 is
  // 2480 by 3508 pixels.
  const QSizeF full = layout.fullRect(QPageLayout::Millimeter).size() / 25.4;
  QImage image(static_cast<int>(std::lround(full.width() * PngDotsPerInch)),
               static_cast<int>(std::lround(full.height() * PngDotsPerInch)), QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(std::lround(PngDotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintWholePage(painter, layout, PngDotsPerInch, page);
  }
  QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  grey.setDotsPerMeterX(dotsPerMetre);
  grey.setDotsPerMeterY(dotsPerMetre);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!grey.save(&buffer, "PNG")) return {};
  return buffer.data();
}
