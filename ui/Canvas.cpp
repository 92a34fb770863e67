// Canvas drawing on an RGB32 image: fills and straight lines go into the pixels directly, texts
// and images through one painter kept open between operations.
#include "ui/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "text/CodePages.h"
#include "ui/DevicePixels.h"

namespace {

// From this width on a painter's fill of an area costs less than writing its rows.
constexpr int PainterFillWidth = 32;

// The image's pixels as they are, without its device pixel ratio; shares them, copies nothing.
QImage DevicePixelsOf(const QImage& image) {
  if (image.devicePixelRatio() == 1.0) return image;
  return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                image.format());
}

}  // namespace

Canvas::Canvas(QImage* target) : target_(target) {}

void Canvas::Retarget(QImage* target) {
  painter_.reset();
  deviceView_ = QImage();
  viewBits_ = nullptr;
  target_ = target;
}

// The painter works on a view of the target's pixels at ratio 1, so that fills land on whole
// device pixels and the target itself has no painter: a copy of it (the test's picture before a
// change) shares its pixels until the next drawing asks for them and the target detaches.
QPainter* Canvas::Painter() {
  if (!target_ || target_->isNull()) return nullptr;
  uchar* const bits = target_->bits();
  if (!painter_ || bits != viewBits_) {
    painter_.reset();
    deviceView_ = QImage(bits, target_->width(), target_->height(), target_->bytesPerLine(),
                         target_->format());
    viewBits_ = bits;
    painter_.emplace(&deviceView_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  return &*painter_;
}

void Canvas::Changed() {
  if (changed_) changed_();
}

void Canvas::Fill(int left, int top, int width, int height, const QColor& colour) {
  QPainter* p = Painter();
  if (!p) return;
  const QRect device = DeviceRect(left, top, left + width, top + height, Ratio());
  const int x1 = std::max(device.left(), 0), y1 = std::max(device.top(), 0);
  const int x2 = std::min(device.left() + device.width(), target_->width());
  const int y2 = std::min(device.top() + device.height(), target_->height());
  if (x1 >= x2 || y1 >= y2) return;
  // Wide areas go through Qt's vectorised fill, as do areas of a colour that lets through what
  // lies below and needs blending.
  const bool area = x2 - x1 > 1 && y2 - y1 > 1;
  if (area && (x2 - x1 >= PainterFillWidth || colour.alpha() != 255)) {
    p->fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), colour);
    return;
  }
  // Narrow fills and lines are written straight into the pixels, row by row, which costs less
  // than a painter's call for the grid's hundreds of small cells and its outlines. With the painter
  // open the image holds its own pixels (copies of a painted image are deep), so the painter's
  // later work sees what was written.
  const QRgb pixel = colour.rgb();
  uchar* const bits = viewBits_;
  const qsizetype stride = target_->bytesPerLine();
  for (int y = y1; y < y2; ++y) {
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(line + x1, line + x2, pixel);
  }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const int w = x2 - x1;
  const int h = y2 - y1;
  if (w > 2 && h > 2) Fill(x1 + 1, y1 + 1, w - 2, h - 2, brush_);
  Fill(x1, y1, w, 1, pen_);
  Fill(x1, y2 - 1, w, 1, pen_);
  Fill(x1, y1, 1, h, pen_);
  Fill(x2 - 1, y1, 1, h, pen_);
  Changed();
}

void Canvas::MoveTo(int x, int y) { position_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
  const QPoint from = position_;
  position_ = {x, y};
  if (from == position_) return;
  if (from.y() == y) {  // the lines of the grid are all straight: one span each
    const int left = x > from.x() ? from.x() : x + 1;
    Fill(left, y, std::abs(x - from.x()), 1, pen_);
  } else if (from.x() == x) {
    const int top = y > from.y() ? from.y() : y + 1;
    Fill(x, top, 1, std::abs(y - from.y()), pen_);
  } else {
    // Bresenham from the start, stopping before the end point.
    int cx = from.x(), cy = from.y();
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
      Fill(cx, cy, 1, 1, pen_);
      const int e2 = 2 * error;
      if (e2 >= dy) {
        error += dy;
        cx += sx;
      }
      if (e2 <= dx) {
        error += dx;
        cy += sy;
      }
    }
  }
  Changed();
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  const FontFace& face = font_.Face();
  const ShapedText& shaped = face.Shape(FromCharsetBytes(font_.Charset(), text));
  Fill(x, y, shaped.Width, face.Height(), brush_);
  QPainter* p = Painter();
  if (!p) return;
  p->setPen(font_.Colour());
  // The glyphs are laid out in logical pixels and rasterised at the device's resolution.
  const double ratio = Ratio();
  if (ratio != 1.0) p->setTransform(QTransform::fromScale(ratio, ratio));
  for (const QGlyphRun& run : shaped.Glyphs) p->drawGlyphRun(QPointF(x, y), run);
  if (ratio != 1.0) p->resetTransform();
  Changed();
}

int Canvas::TextWidth(const std::string& text) const {
  return font_.Face().Shape(FromCharsetBytes(font_.Charset(), text)).Width;
}

int Canvas::TextHeight(const std::string&) const { return font_.Face().Height(); }

void Canvas::Draw(int x, int y, const QImage& image) {
  QPainter* p = Painter();
  if (!p || image.isNull()) return;
  // Pixel for pixel: an image made at the same ratio lines up with what is drawn here.
  const double ratio = Ratio();
  p->drawImage(DeviceEdge(x, ratio), DeviceEdge(y, ratio), DevicePixelsOf(image));
  Changed();
}
