// A drawing font as the program sets it: name, size in points, colour, bold and character set.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Font sizes are points at 96 pixels per inch, so the picture does not depend on the screen.
int PixelsOfPoints(int points);

// A face the window was designed with and the family of the Liberation fonts, which the game
// depends on, that takes its place where the system lacks the face itself.
struct FaceStandIn {
  const char* Designed;
  const char* Installed;
};
extern const FaceStandIn FaceStandIns[3];
// The families to ask for in turn: the named one, then its stand-in if it has one.
QStringList FamiliesFor(const QString& name);

// A text laid out once in one face: its advance and the glyphs to draw, relative to the top-left
// corner of its box.
struct ShapedText {
  int Width = 0;
  QList<QGlyphRun> Glyphs;
};

// One resolved Qt font with its metrics and the texts already laid out in it. Faces live for the
// whole run; painting uses a handful of them.
class FontFace {
 public:
  explicit FontFace(const QFont& font);

  const QFont& Font() const { return font_; }
  int Height() const { return height_; }
  const ShapedText& Shape(const QString& text) const;

 private:
  QFont font_;
  int ascent_;
  int height_;  // ascent + descent
  mutable QHash<QString, ShapedText> shaped_;
};

class CanvasFont {
 public:
  CanvasFont();
  CanvasFont(const QString& name, int points, const QColor& colour, bool bold,
             std::uint8_t charset);

  const QString& Name() const { return name_; }
  int Size() const { return points_; }
  const QColor& Colour() const { return colour_; }
  bool Bold() const { return bold_; }
  std::uint8_t Charset() const { return charset_; }

  void SetName(const QString& name);
  void SetSize(int points);
  void SetColour(const QColor& colour) { colour_ = colour; }
  void SetBold(bool bold);
  void SetCharset(std::uint8_t charset) { charset_ = charset; }

  // The face of the name, size and weight; looked up again only after one of them changed.
  const FontFace& Face() const;
  const QFont& QtFont() const { return Face().Font(); }

 private:
  QString name_;
  int points_;
  QColor colour_;
  bool bold_;
  std::uint8_t charset_;
  mutable const FontFace* face_ = nullptr;
};

// The window font: "MS Sans Serif", 8 points, window-text colour, not bold, default character set.
CanvasFont WindowFont();
