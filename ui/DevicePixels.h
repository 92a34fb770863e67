// Logical pixels to the device pixels of a scaled screen. Every surface maps an edge with the same
// function, so a rectangle drawn alone lands on exactly the device pixels that the same rectangle
// covers in a whole picture, also at fractional scales.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

// The device column (or row) where the logical edge lies: the pixels of the logical span
// [a, b) are the device pixels [DeviceEdge(a), DeviceEdge(b)).
inline int DeviceEdge(int logical, double ratio) {
  return static_cast<int>(std::lround(logical * ratio));
}

inline QSize DeviceSize(QSize logical, double ratio) {
  return {DeviceEdge(logical.width(), ratio), DeviceEdge(logical.height(), ratio)};
}

// The device pixels of the logical rectangle from (left, top) up to, not including, (right,
// bottom).
inline QRect DeviceRect(int left, int top, int right, int bottom, double ratio) {
  const int x1 = DeviceEdge(left, ratio), y1 = DeviceEdge(top, ratio);
  return {x1, y1, DeviceEdge(right, ratio) - x1, DeviceEdge(bottom, ratio) - y1};
}
