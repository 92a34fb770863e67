// Sheets on paper devices: a printer or a PDF (one page each), SVG and PNG (one file a page).
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <vector>

#include "sheet/SheetLayout.h"

class QPagedPaintDevice;

// The resolution of PNG pages.
inline constexpr int PngDotsPerInch = 300;

// Paints the pages onto a device that already has its page layout (a QPrinter, a QPdfWriter),
// inside its margins; false when the device cannot be painted on.
bool PaintSheets(QPagedPaintDevice& device, const std::vector<SheetPage>& pages);

// A PDF document of the pages, its fonts embedded; empty when it could not be made.
QByteArray PdfOfSheets(const QPageLayout& layout, const std::vector<SheetPage>& pages,
                       const QString& documentTitle);

// One page as an SVG document in points.
QByteArray SvgOfSheet(const QPageLayout& layout, const SheetPage& page);

// One page as a greyscale PNG picture at PngDotsPerInch.
QByteArray PngOfSheet(const QPageLayout& layout, const SheetPage& page);
