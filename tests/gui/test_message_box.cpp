// The real message box: one OK button, no icon, the caption and text as given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/MessageBox.h"

namespace {

TEST(MessageBox, RealBoxHasOneOkButtonNoIconAndReturnsOnOk) {
  SetMessageBoxHandler({});
  QString caption, text;
  int buttons = -1;
  QMessageBox::Icon icon = QMessageBox::Warning;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    buttons = static_cast<int>(box->buttons().size());
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessage("nouns.dic");
  EXPECT_EQ(caption, "Verbamesh");
  EXPECT_EQ(text, "nouns.dic");
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
}

// Texts are the program's bytes, file names among them: one that looks like markup is shown as
// it is, not as formatted text.
TEST(MessageBox, RealBoxShowsMarkupAsPlainText) {
  SetMessageBoxHandler({});
  Qt::TextFormat format = Qt::RichText;
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessageBox("<b>birds</b>.dic", "File error");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(text, "<b>birds</b>.dic");
}

TEST(MessageBox, RecorderReplacesTheBox) {
  std::vector<std::pair<std::string, std::string>> seen;
  SetMessageBoxHandler(
      [&](const std::string& t, const std::string& c) { seen.emplace_back(t, c); });
  ShowMessageBox("dog - cane", "Duplicate words");
  ShowMessage("Not enough words!");
  SetMessageBoxHandler({});
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, std::string>>{{"dog - cane", "Duplicate words"},
                                                              {"Not enough words!", "Verbamesh"}}));
}

}  // namespace
