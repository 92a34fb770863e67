// The paint box: a widget that keeps a persistent image of what it shows. Drawing goes onto the
// image through its canvas; the widget's own paint only shows the image. A repaint by the window
// system (first show, uncovering) and Repaint reset the canvas's font and brush and then run the
// paint handler at once. Pointer moves, button presses and keys go to handlers of their own. With
// the keyboard focus it may mark a cell on the screen only, never in the image, so that the
// picture stays what the program drew.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/Canvas.h"
#include "ui/Font.h"

// The buttons a press reports; other buttons of the pointer start nothing.
enum class MouseButton { Left, Right, Middle };

class PaintSurface : public QWidget {
  Q_OBJECT

 public:
  using MouseMoveHandler = std::function<void(int x, int y)>;
  using MouseDownHandler = std::function<void(MouseButton button, int x, int y)>;
  // A key press as a virtual-key code with the Shift state; true when the key was used.
  using KeyDownHandler = std::function<bool(std::uint16_t key, bool shift)>;
  // The rectangle to mark while the widget has the focus, in its own pixels; nothing for none.
  using FocusMark = std::function<std::optional<QRect>()>;

  explicit PaintSurface(QWidget* parent = nullptr);
  ~PaintSurface() override;

  Canvas& Surface();
  const QImage& Image() const { return image_; }

  void SetPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  // Moves are reported with or without a button held once mouse tracking is on.
  void SetMouseMoveHandler(MouseMoveHandler handler) { mouseMove_ = std::move(handler); }
  // Every press, also the second one of a double click.
  void SetMouseDownHandler(MouseDownHandler handler) { mouseDown_ = std::move(handler); }
  // Keys that reach the widget while it has the focus; a key it does not use goes to its parent.
  void SetKeyDownHandler(KeyDownHandler handler) { keyDown_ = std::move(handler); }
  void SetFocusMark(FocusMark mark) { focusMark_ = std::move(mark); }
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
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ResetAndPaint();
  // The image follows the widget's size at once, also while the widget is not shown yet.
  void FitImage();
  void WatchWindow();
  // The mark to draw now: with the focus, where the window wants it.
  std::optional<QRect> FocusMarkNow() const;
  static void DrawFocusMark(QPainter& painter, const QRect& mark);

  QImage image_;
  Canvas canvas_;
  CanvasFont resetFont_;
  QColor resetBrush_;
  std::function<void()> paintHandler_;
  MouseMoveHandler mouseMove_;
  MouseDownHandler mouseDown_;
  KeyDownHandler keyDown_;
  FocusMark focusMark_;
  QRegion markShown_;  // where a mark stands on the screen
  bool windowRepaintDue_ = false;
  bool inPaintEvent_ = false;
  QPointer<QObject> watchedWindow_;
};
