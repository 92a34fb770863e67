// The off-screen bitmap: a new size gives a new white image under the same canvas.
#include "ui/Bitmap.h"

#include "ui/Colours.h"

Bitmap::Bitmap() : canvas_(&image_) {}

void Bitmap::SetWidth(int width) {
  width_ = width < 0 ? 0 : width;
  Resize();
}

void Bitmap::SetHeight(int height) {
  height_ = height < 0 ? 0 : height;
  Resize();
}

void Bitmap::Resize() {
  canvas_.Retarget(nullptr);
  image_ = width_ > 0 && height_ > 0 ? QImage(width_, height_, QImage::Format_RGB32) : QImage();
  if (!image_.isNull()) image_.fill(Colours::White);
  canvas_.Retarget(&image_);
}
