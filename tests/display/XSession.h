// A real X server for the tests that drive the built game as a player does: Xvfb on a free display,
// the X tools run against it (xdotool for input, xwd for screenshots, xprop), and the game started
// in a working directory of its own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// What a tool printed and how it ended.
struct ToolResult {
  int ExitCode = -1;
  QByteArray Output;
  bool Ok() const { return ExitCode == 0; }
};

class XSession {
 public:
  // Starts Xvfb with one screen of the given size; Display() is empty when it did not start.
  explicit XSession(QSize screen = {1280, 1024});
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  const QString& Display() const { return display_; }
  // The environment for a program on this display: the test's own, DISPLAY and the xcb platform.
  QProcessEnvironment Environment() const;

  // Runs an X tool to its end (at most the timeout, in milliseconds).
  ToolResult Run(const QString& program, const QStringList& arguments, int timeoutMs = 20000) const;

  // The first visible window whose title matches the regular expression, waiting up to the
  // timeout for it; 0 when none came.
  unsigned long WaitForWindow(const QString& title, int timeoutMs = 20000) const;
  bool WindowVisible(const QString& title) const;
  // Where the window's inside is on the screen.
  QRect Geometry(unsigned long window) const;

  // The whole screen as xwd reads it, or a null image.
  QImage Screen() const;
  // The window's inside as the screen shows it.
  QImage Shot(unsigned long window) const;

  // Input through the XTEST extension, as a real device gives it: a click at a point of the
  // window, keys to the window that has the focus (the one under the pointer).
  void Click(unsigned long window, QPoint at, int button = 1) const;
  void MovePointer(unsigned long window, QPoint at) const;
  void Keys(const QStringList& keys) const;

  // Polls the condition until it holds, at most the timeout; whether it held.
  static bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

 private:
  std::unique_ptr<QProcess> server_;
  QString display_;
};

// The XWD file of a screen of 24 or 32 bits per pixel as an RGB32 image; a null image for any
// other file.
QImage ReadXwd(const QByteArray& bytes);

// The X tools the tests drive the game with that are not installed, each with its package; empty
// when all are there. A system without them (a packager's build chroot) skips those tests.
std::string MissingXTools();
