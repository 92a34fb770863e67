// The off-screen bitmap: a new size gives a new white image under the same canvas.
#include "ui/Bitmap.h"

#include "ui/Colours.h"
#include "ui/DevicePixels.h"

Bitmap::Bitmap() : canvas_(&image_) {}

void Bitmap::SetWidth(int width) {
  width_ = width < 0 ? 0 : width;
  Resize();
}

void Bitmap::SetHeight(int height) {
  height_ = height < 0 ? 0 : height;
  Resize();
}

void Bitmap::SetDevicePixelRatio(double ratio) {
  if (ratio == ratio_ || ratio <= 0) return;
  ratio_ = ratio;
  Resize();
}

void Bitmap::Resize() {
  canvas_.Retarget(nullptr);
  image_ = width_ > 0 && height_ > 0
               ? QImage(DeviceSize({width_, height_}, ratio_), QImage::Format_RGB32)
               : QImage();
  if (!image_.isNull()) {
    image_.setDevicePixelRatio(ratio_);
    image_.fill(Colours::White);
  }
  canvas_.Retarget(&image_);
}
