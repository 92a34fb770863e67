// A drawing surface over a QImage with the rules the program's drawing assumes: one-pixel outlines
// inside the given rectangle, lines without their end point, text boxes filled with the brush.
// Coordinates are logical pixels; an image with a device pixel ratio gets every logical pixel as
// the device pixels between the mapped edges, and its glyphs at full resolution.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>

#include "ui/Font.h"

class Canvas {
 public:
  // The image must outlive the canvas, or be handed over with Retarget.
  explicit Canvas(QImage* target);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  CanvasFont& Font() { return font_; }
  const CanvasFont& Font() const { return font_; }
  void SetFont(const CanvasFont& font) { font_ = font; }

  const QColor& BrushColour() const { return brush_; }
  void SetBrushColour(const QColor& colour) { brush_ = colour; }
  void SetPenColour(const QColor& colour) { pen_ = colour; }
  QPoint PenPosition() const { return position_; }

  // Outline in the pen colour on columns x1 and x2 - 1 and rows y1 and y2 - 1, the inside filled
  // with the brush colour.
  void Rectangle(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  // A line in the pen colour from the pen position to (x, y), the end point itself not drawn.
  void LineTo(int x, int y);
  // The text's box (TextWidth by TextHeight) at (x, y) in the brush colour, then the glyphs in the
  // font colour. The bytes become characters through the code page of the font's character set.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  // Copies the image with its top-left corner at (x, y).
  void Draw(int x, int y, const QImage& image);

  // Ends painting so that the image may be replaced; the next drawing begins it again.
  void Retarget(QImage* target);
  // Runs after every drawing operation, for a surface that must show what changed.
  void SetChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

 private:
  // A painter on the image's device pixels, with no scaling of its own.
  QPainter* Painter();
  double Ratio() const { return target_ ? target_->devicePixelRatio() : 1.0; }
  // Fills the device pixels of a logical rectangle, clipped to the image.
  void Fill(int left, int top, int width, int height, const QColor& colour);
  void Changed();

  QImage* target_;
  // The target's pixels seen at ratio 1; follows the target when a copy of it made it detach.
  QImage deviceView_;
  uchar* viewBits_ = nullptr;
  std::optional<QPainter> painter_;
  CanvasFont font_;
  QColor brush_{255, 255, 255};
  QColor pen_{0, 0, 0};
  QPoint position_{0, 0};
  std::function<void()> changed_;
};
