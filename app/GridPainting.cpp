// The grid picture: frame, rulers, lines and cells.
#include "app/GridPainting.h"

#include <string>

#include "app/GridGeometry.h"
#include "grid/Grid.h"
#include "ui/Colours.h"
#include "words/NationalLetters.h"

std::unique_ptr<Bitmap> GridBitmap;

int LetterPoints() { return GridSize == 20 ? 12 : 16; }

namespace {

// Column lines and numbers. The step is held in single precision and the lines divide the
// bitmap's own width, while the labels are centred with the fixed span.
void DrawColumnRuler(Canvas& canvas, int width, int height, int n) {
  const float cw = static_cast<float>(width - GridMargin) / static_cast<float>(n);
  const int cellStep = GridSpan / n;
  for (float x = 0; x < (width - GridMargin) - 0.5 * cw; x += cw) {
    const int lineX = static_cast<int>(x + GridMargin);
    canvas.MoveTo(lineX, GridMargin);
    canvas.LineTo(lineX, height);
    const std::string label = std::to_string(static_cast<int>(x / cw + 1));
    const int w = canvas.TextWidth(label);
    const int h = canvas.TextHeight(label);
    // The label is centred in whole pixels, then placed on the line's unrounded position.
    const int centring = (cellStep - w) / 2;
    canvas.TextOut(static_cast<int>(x + GridMargin + centring), 15 - h / 2, label);
  }
}

// Row lines and letters "A", "B", ...
void DrawRowRuler(Canvas& canvas, int width, int height, int n) {
  const float ch = static_cast<float>(height - GridMargin) / static_cast<float>(n);
  const int cellStep = GridSpan / n;
  for (float y = 0; y < (height - GridMargin) - 0.5 * ch; y += ch) {
    const int lineY = static_cast<int>(y + GridMargin);
    canvas.MoveTo(GridMargin, lineY);
    canvas.LineTo(width, lineY);
    const std::string label(1, static_cast<char>(static_cast<int>(y / ch + 65)));
    const int w = canvas.TextWidth(label);
    const int h = canvas.TextHeight(label);
    const int centring = (cellStep - h) / 2;
    canvas.TextOut(15 - w / 2, static_cast<int>(y + GridMargin + centring), label);
  }
}

void DrawCellRect(Canvas& canvas, int x, int y) {
  const PixelRect r = CellRect(x, y);
  canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

}  // namespace

bool ComposeGridPicture(Bitmap& bitmap, bool buildRunning) {
  Canvas& canvas = bitmap.Surface();
  const int n = GridSize;
  const int width = bitmap.Width();
  const int height = bitmap.Height();

  canvas.SetBrushColour(Colours::White);
  canvas.SetPenColour(Colours::Black);
  canvas.Rectangle(0, 0, width, height);

  // The ruler font leaves the character set alone: the rulers use whatever the last paint left.
  CanvasFont& font = canvas.Font();
  font.SetBold(false);
  font.SetSize(10);
  font.SetColour(Colours::Black);
  font.SetName("Times New Roman");
  DrawColumnRuler(canvas, width, height, n);
  DrawRowRuler(canvas, width, height, n);

  canvas.MoveTo(width, GridMargin);
  canvas.LineTo(GridMargin, GridMargin);
  canvas.LineTo(GridMargin, height);

  font.SetBold(true);
  SetLetterFont(canvas, Colours::DarkBlue);
  if (buildRunning) return false;

  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const Cell& cell = Grid[x][y];
      if (HoldsLetter(cell)) {
        canvas.SetBrushColour(cell.Entered != 0 ? Colours::Yellow : Colours::DarkBlue);
        DrawCellRect(canvas, x, y);
        if (cell.Entered != 0) DrawCellLetter(canvas, x, y, cell.Entered);
      } else {
        canvas.SetBrushColour(Colours::Grey);
        DrawCellRect(canvas, x, y);
      }
    }
  }
  return true;
}

void SetLetterFont(Canvas& canvas, const QColor& colour) {
  CanvasFont& font = canvas.Font();
  font.SetName("Arial");
  font.SetSize(LetterPoints());
  font.SetCharset(FontCharset);
  font.SetColour(colour);
}

void DrawCellLetter(Canvas& canvas, int x, int y, std::uint8_t letter) {
  DrawShownLetter(canvas, x, y, DisplayLetter(letter));
}

void DrawShownLetter(Canvas& canvas, int x, int y, std::uint8_t shown) {
  if (shown == 0) return;  // an uppercase letter without a national letter has no display form
  const std::string text(1, static_cast<char>(shown));
  const PixelPoint origin = LetterOrigin(x, y, canvas.TextWidth(text), canvas.TextHeight(text));
  canvas.TextOut(origin.X, origin.Y, text);
}

void DrawHighlightedCell(Canvas& canvas, int x, int y, std::uint8_t highlight) {
  if (x < 0 || y < 0 || x >= MaxGridSize || y >= MaxGridSize) return;
  canvas.SetBrushColour(highlight != 0 ? Colours::Lime : Colours::Aqua);
  DrawCellRect(canvas, x, y);
  SetLetterFont(canvas, Colours::Black);
  const std::uint8_t entered = Grid[x][y].Entered;
  if (entered != 0) DrawCellLetter(canvas, x, y, entered);
}
