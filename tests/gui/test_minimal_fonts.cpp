// The window's faces on a system whose only fonts are the Liberation ones, where fontconfig's
// default face is Liberation Mono: the window must still be drawn in the proportional faces it was
// designed with. The program runs with a fontconfig file that lists only those fonts.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPushButton>
#include <string>

#include "gui/MainWindowFixture.h"
#include "ui/Font.h"
#include "ui/Label.h"

namespace {

std::string Family(const QFont& font) { return QFontInfo(font).family().toStdString(); }
bool Monospace(const QFont& font) { return QFontInfo(font).fixedPitch(); }

// The fault this guards against shows only where an unknown family falls back to a monospace face.
void ExpectMonospaceFallback() {
  QFont unknown(QStringLiteral("No Such Face"));
  ASSERT_TRUE(Monospace(unknown)) << "fontconfig falls back to " << Family(unknown)
                                  << ", not to a monospace face: FONTCONFIG_FILE is not the "
                                     "minimal font set";
}

TEST(MinimalFonts, EveryDesignedFaceGetsItsProportionalStandIn) {
  ExpectMonospaceFallback();
  for (const FaceStandIn& standIn : FaceStandIns)
    for (const bool bold : {false, true}) {
      SCOPED_TRACE(std::string(standIn.Designed) + (bold ? " bold" : ""));
      const QFont font = CanvasFont(standIn.Designed, 8, Qt::black, bold, 0).QtFont();
      EXPECT_EQ(Family(font), standIn.Installed);
      EXPECT_FALSE(Monospace(font));
      EXPECT_EQ(QFontInfo(font).bold(), bold);
    }
}

class MinimalFontsWindow : public MainWindowTest {};

TEST_F(MinimalFontsWindow, ButtonsLabelsAndTheDialogAreProportional) {
  ExpectMonospaceFallback();
  StartWithDialog();
  for (const QWidget* widget :
       std::initializer_list<const QWidget*>{form->Button1, form->Button5, form->Label1,
                                             form->Label5, dialog->Button1}) {
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_FALSE(Monospace(widget->font())) << Family(widget->font());
    EXPECT_EQ(Family(widget->font()), "Liberation Sans");
  }
}

}  // namespace
