// The cost of painting the grid: the whole picture composed in the bitmap and copied to the paint
// box, and one cell drawn for entry mode. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/GridPainting.h"
#include "grid/Grid.h"
#include "ui/PaintSurface.h"

namespace {

// Every third cell a letter, every other letter entered: texts, rectangles and both fills.
void FillGrid(int n) {
  GridSize = n;
  ClearGrid();
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      if ((x + 2 * y) % 3 == 0) continue;
      Grid[x][y].Solution = static_cast<std::uint8_t>('a' + (x + y) % 26);
      if ((x + y) % 2 == 0) Grid[x][y].Entered = Grid[x][y].Solution;
    }
}

void GridPicture(benchmark::State& state) {
  FillGrid(static_cast<int>(state.range(0)));
  Bitmap bitmap;
  bitmap.SetHeight(450);
  bitmap.SetWidth(450);
  PaintSurface surface;
  surface.resize(450, 450);
  for (auto _ : state) {
    ComposeGridPicture(bitmap, false);
    surface.Surface().Draw(0, 0, bitmap.Image());
  }
}
BENCHMARK(GridPicture)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void SingleCell(benchmark::State& state) {
  FillGrid(20);
  PaintSurface surface;
  surface.resize(450, 450);
  for (auto _ : state) DrawHighlightedCell(surface.Surface(), 4, 4, 1);
}
BENCHMARK(SingleCell)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
