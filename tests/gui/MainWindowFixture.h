// The main window under test: a scratch working directory with the test's files, recorded message
// boxes, and functions that read the paint box's picture.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/GridGeometry.h"
#include "app/Unit1.h"
#include "support/TestSupport.h"
#include "words/Unit2.h"

struct RecordedBox {
  std::string text;
  std::string caption;
  bool operator==(const RecordedBox&) const = default;
};

// Boxes show as text and caption when a check fails.
inline void PrintTo(const RecordedBox& box, std::ostream* out) {
  *out << '"' << box.text << "\" / \"" << box.caption << '"';
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the window (its start-up sequence runs) in the scratch directory, seeds the generator
  // and shows the window.
  void StartWindow();
  // The same with the hidden category dialog beside it, as the program creates them.
  void StartWithDialog();
  // Runs act on the dialog in its next showing, once its own start-up posts have run; a dialog
  // that is never shown never gets it.
  void WhenDialogShown(const std::function<void()>& act);
  // Chooses item index of the size chooser as the player does, with the arrow keys.
  void ChooseSize(int itemIndex);

  // Pixels of the paint box, as the screen shows them.
  QRgb Pixel(int x, int y) const;
  // The bounding box of the pixels in the area that are not the given colour.
  QRect InkBox(const QRect& area, QRgb background) const;
  int CountPixels(const QRect& area, QRgb colour) const;
  // The colour of a cell beside its outline, where no letter reaches.
  QRgb CellColour(CellPosition cell) const;

  // The pointer moves by the cursor, which reports nothing when it is already there (an earlier
  // test may have left it on the spot).
  void Hover(QPoint at);
  // The middle of the clue's line in the list.
  QPoint ClueItemCentre(const std::string& clue) const;
  // A double click on the clue's line of the list, as the player gives it: a click, then a
  // double click.
  void DoubleClickClue(const std::string& clue);
  // The widgets that entry mode locks, found by their designer names; a name without a widget
  // fails the test.
  std::vector<QWidget*> LockedWidgets() const;

  std::unique_ptr<ScratchState> directory;
  std::vector<RecordedBox> boxes;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TForm2> dialog;
};

// A dictionary of the given number of pairs whose answers share a few letters, so that every build
// completes quickly: "clue0 - answer" lines.
std::string CrossingDictionary(int pairs);
// Pairs without a letter in common: the first word is placed and no other ever crosses it.
std::string StuckDictionary();

// The cells of a placed word, from its first letter on.
std::vector<CellPosition> CellsOf(const MatrWords& word);
// The centre of a cell as a point of the paint box.
QPoint CentreOf(CellPosition cell);

inline constexpr QRgb WhitePixel = 0xffffffff;
inline constexpr QRgb BlackPixel = 0xff000000;
inline constexpr QRgb GreyPixel = 0xff808080;
inline constexpr QRgb DarkBluePixel = 0xff0000a0;
inline constexpr QRgb YellowPixel = 0xffffff00;
inline constexpr QRgb AquaPixel = 0xff00ffff;
inline constexpr QRgb LimePixel = 0xff00ff00;
