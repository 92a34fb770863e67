// The paint box: a widget that keeps a persistent image of what it shows. Drawing goes onto the
// image through its canvas; the widget's own paint only shows the image. A repaint by the window
// system (first show, uncovering) and Repaint reset the canvas's font and brush and then run the
// paint handler at once. Pointer moves and button presses go to handlers of their own.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/Canvas.h"
#include "ui/Font.h"

// The buttons a press reports; other buttons of the pointer start nothing.
enum class MouseButton { Left, Right, Middle };

class PaintSurface : public QWidget {
  Q_OBJECT

 public:
  using MouseMoveHandler = std::function<void(int x, int y)>;
  using MouseDownHandler = std::function<void(MouseButton button, int x, int y)>;

  explicit PaintSurface(QWidget* parent = nullptr);
  ~PaintSurface() override;

  Canvas& Surface();
  const QImage& Image() const { return image_; }

  void SetPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  // Moves are reported with or without a button held once mouse tracking is on.
  void SetMouseMoveHandler(MouseMoveHandler handler) { mouseMove_ = std::move(handler); }
  // Every press, also the second one of a double click.
  void SetMouseDownHandler(MouseDownHandler handler) { mouseDown_ = std::move(handler); }
  // What the canvas is reset to before every repaint.
  void SetResetFont(const CanvasFont& font) { resetFont_ = font; }
  void SetResetBrush(const QColor& colour) { resetBrush_ = colour; }

  // Resets the canvas and runs the paint handler before returning; the screen follows.
  void Repaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ResetAndPaint();
  // The image follows the widget's size at once, also while the widget is not shown yet.
  void FitImage();
  void WatchWindow();

  QImage image_;
  Canvas canvas_;
  CanvasFont resetFont_;
  QColor resetBrush_;
  std::function<void()> paintHandler_;
  MouseMoveHandler mouseMove_;
  MouseDownHandler mouseDown_;
  bool windowRepaintDue_ = false;
  bool inPaintEvent_ = false;
  QPointer<QObject> watchedWindow_;
};
