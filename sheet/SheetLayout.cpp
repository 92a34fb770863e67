// Laying out a page: the heading lines at the top, the grid below them, the clues in columns
// under the grid.
#include "sheet/SheetLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "sheet/SheetLabels.h"

namespace {

constexpr double HeadingHeight = 40;  // two lines: the title, then the details
constexpr double TitlePoints = 13;
constexpr double DetailsPoints = 10;
constexpr double GapAboveGrid = 8;
constexpr double GapBelowGrid = 14;
constexpr double LargestCell = 28.35;  // 1 cm
// The share of the printable height that the grid leaves to the clue lists at least.
constexpr double ClueShare = 0.38;
constexpr double OutlineWidth = 0.6;
constexpr double LargestCluePoints = 10;
constexpr double SmallestCluePoints = 6;
constexpr double ColumnGap = 12;

const char* const FontFamily = "Arial";

// A font of the given size in the painter's units, which are points: the device turns point
// sizes into its own pixels, which the painter's scale then enlarges once more.
QFont SheetFont(const QPainter& painter, double points, bool bold = false) {
  QFont font(FontFamily);
  font.setPointSizeF(points * 72.0 / painter.device()->logicalDpiY());
  font.setBold(bold);
  return font;
}

// One line of a clue column: a heading or an entry.
struct ClueLine {
  QString Text;
  bool Heading = false;
};

std::vector<ClueLine> ClueLines(const SheetPage& page) {
  std::vector<ClueLine> lines;
  auto list = [&](const QString& label, const std::vector<SheetEntry>& entries) {
    if (entries.empty()) return;
    if (!lines.empty()) lines.push_back({});  // a blank line between the two lists
    lines.push_back({label, true});
    for (const SheetEntry& e : entries)
      lines.push_back({page.Key
                           ? QStringLiteral("%1. %2: %3").arg(e.Number).arg(e.Clue, e.Answer)
                           : QStringLiteral("%1. %2 (%3)").arg(e.Number).arg(e.Clue).arg(e.Length),
                       false});
  };
  list(AcrossLabel(), page.Crossword->Across);
  list(DownLabel(), page.Crossword->Down);
  return lines;
}

struct ClueFlow {
  double Points = LargestCluePoints;
  int Columns = 2;
  bool Fits = false;
};

double LineHeight(double points) { return points * 1.3; }

// The largest type, in as few columns as will do, at which every line fits its column's width
// and the lines fill the columns from the top of the first.
ClueFlow ChooseFlow(const QPainter& painter, const std::vector<ClueLine>& lines,
                    const QSizeF& room) {
  // Half points, from the largest down.
  const int steps = static_cast<int>((LargestCluePoints - SmallestCluePoints) * 2);
  for (int step = 0; step <= steps; ++step)
    for (int columns = 2; columns <= 3; ++columns) {
      const double points = LargestCluePoints - step * 0.5;
      const double width = (room.width() - ColumnGap * (columns - 1)) / columns;
      const auto perColumn = static_cast<int>(room.height() / LineHeight(points));
      if (perColumn < 1 || static_cast<int>(lines.size()) > perColumn * columns) continue;
      const QFontMetricsF plain(SheetFont(painter, points), painter.device());
      const QFontMetricsF bold(SheetFont(painter, points, true), painter.device());
      const bool narrow = std::all_of(lines.begin(), lines.end(), [&](const ClueLine& line) {
        return (line.Heading ? bold : plain).horizontalAdvance(line.Text) <= width;
      });
      if (narrow) return {points, columns, true};
    }
  return {SmallestCluePoints, 3, false};
}

// A heading line in its size, or smaller down to SmallestCluePoints where a long list of word
// lists would not fit, and cut only past that, so that the seed at its end stays on the page.
void PaintHeadingLine(QPainter& painter, const QRectF& line, const QString& text, double points,
                      bool bold) {
  while (points > SmallestCluePoints &&
         QFontMetricsF(SheetFont(painter, points, bold), painter.device()).horizontalAdvance(text) >
             line.width())
    points -= 0.5;
  painter.setFont(SheetFont(painter, points, bold));
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(painter.font(), painter.device())
                       .elidedText(text, Qt::ElideRight, line.width()));
}

void PaintHeading(QPainter& painter, const QSizeF& area, const SheetPage& page) {
  const SheetCrossword& crossword = *page.Crossword;
  QString first = crossword.Title.isEmpty() ? crossword.Details : crossword.Title;
  if (page.Key) first = AnswersLabel() + QStringLiteral(": ") + first;
  PaintHeadingLine(painter, QRectF(0, 0, area.width(), HeadingHeight / 2), first, TitlePoints,
                   true);
  if (crossword.Title.isEmpty()) return;
  PaintHeadingLine(painter, QRectF(0, HeadingHeight / 2, area.width(), HeadingHeight / 2),
                   crossword.Details, DetailsPoints, false);
}

void PaintGrid(QPainter& painter, const QRectF& square, const SheetPage& page) {
  const SheetCrossword& crossword = *page.Crossword;
  const std::int32_t n = crossword.Size;
  const double cell = square.width() / n;
  painter.setPen(QPen(Qt::black, OutlineWidth));
  painter.setBrush(Qt::white);
  const QFont numberFont = SheetFont(painter, cell * 0.3);
  const QFont letterFont = SheetFont(painter, cell * 0.55, true);
  for (std::int32_t x = 0; x < n; ++x)
    for (std::int32_t y = 0; y < n; ++y) {
      if (!crossword.LetterCell[x][y]) continue;  // no ink where no word runs
      const QRectF box(square.left() + x * cell, square.top() + y * cell, cell, cell);
      painter.drawRect(box);
      if (const int number = crossword.Number[x][y]; number != 0) {
        painter.setFont(numberFont);
        const double inset = cell * 0.06;
        painter.drawText(box.adjusted(inset, inset * 0.5, -inset, -inset),
                         Qt::AlignLeft | Qt::AlignTop, QString::number(number));
      }
      if (page.Key) {
        painter.setFont(letterFont);
        // A little below the centre, clear of the number.
        painter.drawText(box.adjusted(0, cell * 0.18, 0, 0), Qt::AlignCenter,
                         crossword.Letter[x][y]);
      }
    }
}

void PaintClues(QPainter& painter, const QRectF& room, const SheetPage& page) {
  const std::vector<ClueLine> lines = ClueLines(page);
  const ClueFlow flow = ChooseFlow(painter, lines, room.size());
  const double width = (room.width() - ColumnGap * (flow.Columns - 1)) / flow.Columns;
  const double height = LineHeight(flow.Points);
  // Columns of even length rather than a full first column and a short last one.
  const int lineCount = static_cast<int>(lines.size());
  const int perColumn = flow.Fits ? (lineCount + flow.Columns - 1) / flow.Columns
                                  : std::max(1, static_cast<int>(room.height() / height));
  const QFont plain = SheetFont(painter, flow.Points);
  const QFont bold = SheetFont(painter, flow.Points, true);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int column = static_cast<int>(i) / perColumn;
    if (column >= flow.Columns) break;  // only a crossword of more words than a grid holds
    const int row = static_cast<int>(i) % perColumn;
    const QRectF box(room.left() + column * (width + ColumnGap), room.top() + row * height, width,
                     height);
    painter.setFont(lines[i].Heading ? bold : plain);
    const QString text = flow.Fits ? lines[i].Text
                                   : QFontMetricsF(painter.font(), painter.device())
                                         .elidedText(lines[i].Text, Qt::ElideRight, width);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
  }
}

}  // namespace

std::vector<SheetPage> ArrangePages(const std::vector<SheetCrossword>& crosswords,
                                    KeyPlacement keys) {
  std::vector<SheetPage> pages;
  for (const SheetCrossword& crossword : crosswords) {
    pages.push_back({&crossword, false});
    if (keys == KeyPlacement::AfterEach) pages.push_back({&crossword, true});
  }
  if (keys == KeyPlacement::Last)
    for (const SheetCrossword& crossword : crosswords) pages.push_back({&crossword, true});
  return pages;
}

QRectF GridArea(const QSizeF& area, std::int32_t size) {
  const std::int32_t n = std::max<std::int32_t>(size, 1);
  const double forGrid = area.height() * (1 - ClueShare) - HeadingHeight - GapAboveGrid;
  const double cell = std::min({LargestCell, area.width() / n, forGrid / n});
  const double side = cell * n;
  return {(area.width() - side) / 2, HeadingHeight + GapAboveGrid, side, side};
}

void PaintSheetPage(QPainter& painter, const QSizeF& area, const SheetPage& page) {
  if (!page.Crossword) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setPen(Qt::black);
  PaintHeading(painter, area, page);
  const QRectF square = GridArea(area, page.Crossword->Size);
  PaintGrid(painter, square, page);
  painter.setPen(Qt::black);
  const double top = square.bottom() + GapBelowGrid;
  PaintClues(painter, QRectF(0, top, area.width(), area.height() - top), page);
  painter.restore();
}
