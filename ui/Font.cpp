// Drawing fonts and the faces they resolve to.
#include "ui/Font.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>
#include <map>
#include <tuple>

#include "ui/Colours.h"

namespace {

// Enough for every ruler label and letter of every face; beyond it the face starts afresh.
constexpr qsizetype ShapedTextLimit = 4096;

using FaceKey = std::tuple<QString, int, bool>;

// Never destroyed: fonts must not outlive the application's font machinery at exit.
std::map<FaceKey, FontFace>& Faces() {
  static auto* faces = new std::map<FaceKey, FontFace>;
  return *faces;
}

}  // namespace

// Fontconfig knows Arial and Times New Roman as aliases of the Liberation faces, but not MS Sans
// Serif: asked for a family it does not know, it gives its default face, which on a system with
// only the Liberation fonts is Liberation Mono. So every designed face names its stand-in itself.
const FaceStandIn FaceStandIns[3] = {{"MS Sans Serif", "Liberation Sans"},
                                     {"Arial", "Liberation Sans"},
                                     {"Times New Roman", "Liberation Serif"}};

QStringList FamiliesFor(const QString& name) {
  for (const FaceStandIn& standIn : FaceStandIns)
    if (name.compare(QLatin1String(standIn.Designed), Qt::CaseInsensitive) == 0)
      return {name, QString::fromLatin1(standIn.Installed)};
  return {name};
}

int PixelsOfPoints(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

FontFace::FontFace(const QFont& font) : font_(font) {
  const QFontMetrics metrics(font_);
  ascent_ = metrics.ascent();
  height_ = metrics.ascent() + metrics.descent();
}

const ShapedText& FontFace::Shape(const QString& text) const {
  const auto found = shaped_.constFind(text);
  if (found != shaped_.constEnd()) return *found;
  if (shaped_.size() >= ShapedTextLimit) shaped_.clear();

  ShapedText shaped;
  shaped.Width = QFontMetrics(font_).horizontalAdvance(text);
  QTextLayout layout(text, font_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (line.isValid()) {
    shaped.Glyphs = layout.glyphRuns();
    // The layout puts the baseline at the line's ascent; the box's top must be at 0.
    const qreal shift = ascent_ - line.ascent();
    if (shift != 0)
      for (QGlyphRun& run : shaped.Glyphs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p.ry() += shift;
        run.setPositions(positions);
      }
  }
  return *shaped_.insert(text, shaped);
}

CanvasFont::CanvasFont() : CanvasFont("MS Sans Serif", 8, Colours::WindowText, false, 1) {}

CanvasFont::CanvasFont(const QString& name, int points, const QColor& colour, bool bold,
                       std::uint8_t charset)
    : name_(name), points_(points), colour_(colour), bold_(bold), charset_(charset) {}

void CanvasFont::SetName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  face_ = nullptr;
}

void CanvasFont::SetSize(int points) {
  if (points == points_) return;
  points_ = points;
  face_ = nullptr;
}

void CanvasFont::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  face_ = nullptr;
}

const FontFace& CanvasFont::Face() const {
  if (!face_) {
    const int pixels = PixelsOfPoints(points_);
    auto& faces = Faces();
    auto found = faces.find({name_, pixels, bold_});
    if (found == faces.end()) {
      QFont font;
      font.setFamilies(FamiliesFor(name_));
      font.setPixelSize(pixels);
      font.setBold(bold_);
      found = faces.emplace(FaceKey{name_, pixels, bold_}, FontFace(font)).first;
    }
    face_ = &found->second;
  }
  return *face_;
}

CanvasFont WindowFont() { return CanvasFont(); }
