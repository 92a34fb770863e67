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

TEST(MessageBox, RecorderReplacesTheBox) {
  std::vector<std::pair<std::string, std::string>> seen;
  SetMessageBoxHandler([&](const std::string& t, const std::string& c) { seen.emplace_back(t, c); });
  ShowMessageBox("dog - cane", "Duplicate words");
  ShowMessage("Not enough words!");
  SetMessageBoxHandler({});
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                      {"dog - cane", "Duplicate words"}, {"Not enough words!", "Verbamesh"}}));
}

}  // namespace
