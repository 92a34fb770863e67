// An off-screen bitmap: an RGB32 image with a canvas, sized by width and height like the screen's,
// in logical pixels; its image holds the device pixels of the ratio it is made for.
#pragma once

#include <QImage>

#include "ui/Canvas.h"

class Bitmap {
 public:
  Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A new size gives a new, white picture; the canvas keeps its font, brush and pen.
  void SetWidth(int width);
  void SetHeight(int height);
  // A new ratio gives a new, white picture too.
  void SetDevicePixelRatio(double ratio);

  Canvas& Surface() { return canvas_; }
  const QImage& Image() const { return image_; }

 private:
  void Resize();

  int width_ = 0;
  int height_ = 0;
  double ratio_ = 1.0;
  QImage image_;
  Canvas canvas_;
};
