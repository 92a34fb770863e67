// The paint box: its persistent image, the repaints that run the paint handler, the pointer, the
// keys and the focus mark.
#include "ui/PaintSurface.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>
#include <optional>

#include "ui/Colours.h"
#include "ui/DevicePixels.h"
#include "ui/KeyTranslation.h"

namespace {

// The pixel under the pointer, also when a scaled screen reports fractions.
QPoint PixelOf(const QMouseEvent* event) {
  return {static_cast<int>(std::floor(event->position().x())),
          static_cast<int>(std::floor(event->position().y()))};
}

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

PaintSurface::PaintSurface(QWidget* parent)
    : QWidget(parent), canvas_(&image_), resetFont_(WindowFont()), resetBrush_(Colours::Face) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.SetChangeHandler([this] {
    if (!inPaintEvent_) update();
  });
}

PaintSurface::~PaintSurface() {
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
}

Canvas& PaintSurface::Surface() {
  FitImage();
  return canvas_;
}

void PaintSurface::ResetAndPaint() {
  FitImage();
  canvas_.SetFont(resetFont_);
  canvas_.SetBrushColour(resetBrush_);
  if (paintHandler_) paintHandler_();
}

void PaintSurface::Repaint() {
  ResetAndPaint();
  update();
}

void PaintSurface::paintEvent(QPaintEvent* event) {
  inPaintEvent_ = true;
  if (windowRepaintDue_) {
    windowRepaintDue_ = false;
    ResetAndPaint();
  }
  inPaintEvent_ = false;
  FitImage();
  // The whole image at the origin, clipped to the region to show: at the widget's own ratio that
  // copies device pixel for device pixel, where a logical source rectangle could fall between them.
  QPainter painter(this);
  painter.setClipRect(event->rect());
  painter.drawImage(QPointF(0, 0), image_);
  markShown_ -= event->region();
  if (const std::optional<QRect> mark = FocusMarkNow()) {
    DrawFocusMark(painter, *mark);
    markShown_ += event->region().intersected(*mark);
  }
}

std::optional<QRect> PaintSurface::FocusMarkNow() const {
  if (!hasFocus() || !focusMark_) return std::nullopt;
  return focusMark_();
}

// A frame just inside the rectangle's outline, magenta around white, which no cell colour of the
// picture has, so it shows on every cell; it lies on the screen only.
void PaintSurface::DrawFocusMark(QPainter& painter, const QRect& mark) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Colours::Magenta, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(mark).adjusted(2, 2, -2, -2));
  painter.setPen(QPen(Colours::White, 1));
  painter.drawRect(QRectF(mark).adjusted(3.5, 3.5, -3.5, -3.5));
}

void PaintSurface::keyPressEvent(QKeyEvent* event) {
  const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  if (keyDown_ && keyDown_(VirtualKeyCode(event->key(), keypad), shift)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The focus changes only the mark, which lies on the screen alone: the places of the mark come and
// go, and the rest of the picture stays on the screen as it is (QWidget's own handlers would
// repaint the whole picture).
void PaintSurface::focusInEvent(QFocusEvent*) {
  if (const std::optional<QRect> mark = FocusMarkNow()) update(*mark);
}

void PaintSurface::focusOutEvent(QFocusEvent*) {
  if (!markShown_.isEmpty()) update(markShown_);
}

void PaintSurface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  windowRepaintDue_ = true;
  update();
  WatchWindow();
}

// Uncovering the top-level window repaints the picture from the program's state, as a window
// system without a backing store would.
void PaintSurface::WatchWindow() {
  QWindow* handle = window()->windowHandle();
  if (!handle || handle == watchedWindow_) return;
  if (watchedWindow_) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = handle;
  handle->installEventFilter(this);
}

bool PaintSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Expose &&
      static_cast<QWindow*>(watched)->isExposed()) {
    windowRepaintDue_ = true;
    update();
  }
  return QWidget::eventFilter(watched, event);
}

void PaintSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = PixelOf(event);
  if (mouseMove_) mouseMove_(pixel.x(), pixel.y());
}

// QWidget's double click comes here too, so the second press of a double click is a press.
void PaintSurface::mousePressEvent(QMouseEvent* event) {
  const std::optional<MouseButton> button = ButtonOf(event->button());
  const QPoint pixel = PixelOf(event);
  if (button && mouseDown_) mouseDown_(*button, pixel.x(), pixel.y());
}

void PaintSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitImage();
}

// The image has the device pixels of the screen the widget is on; a move to a screen of another
// scale makes it anew, the old picture scaled into it until the next repaint.
void PaintSurface::FitImage() {
  const double ratio = devicePixelRatioF();
  const QSize pixels = DeviceSize(size(), ratio);
  if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return;
  QImage resized(pixels, QImage::Format_RGB32);
  resized.setDevicePixelRatio(ratio);
  resized.fill(Colours::Face);
  canvas_.Retarget(nullptr);
  if (!image_.isNull()) {
    QPainter copy(&resized);
    copy.drawImage(0, 0, image_);
  }
  image_ = resized;
  canvas_.Retarget(&image_);
}
