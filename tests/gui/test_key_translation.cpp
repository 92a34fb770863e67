// Key codes and key preview: Qt's keys as virtual-key codes, handed to the window first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/KeyPreview.h"
#include "ui/KeyTranslation.h"

namespace {

TEST(KeyCodes, Table) {
  struct Row {
    int qtKey;
    bool keypad;
    std::uint16_t code;
  };
  const Row rows[] = {
      // Letters and digits keep their codes; the keypad's digits have their own.
      {Qt::Key_A, false, 65},
      {Qt::Key_Z, false, 90},
      {Qt::Key_0, false, 48},
      {Qt::Key_9, false, 57},
      {Qt::Key_0, true, 96},
      {Qt::Key_9, true, 105},
      // The keys of entry mode.
      {Qt::Key_Backspace, false, 8},
      {Qt::Key_Return, false, 13},
      {Qt::Key_Enter, true, 13},
      {Qt::Key_Escape, false, 27},
      {Qt::Key_Left, false, 37},
      {Qt::Key_Up, false, 38},
      {Qt::Key_Right, false, 39},
      {Qt::Key_Down, false, 40},
      // Others.
      {Qt::Key_Tab, false, 9},
      {Qt::Key_Space, false, 32},
      {Qt::Key_Delete, false, 46},
      {Qt::Key_Home, false, 36},
      {Qt::Key_Shift, false, 16},
      {Qt::Key_F1, false, 112},
      {Qt::Key_F12, false, 123},
      {Qt::Key_Exclam, false, 49},
      {Qt::Key_Comma, false, 188},
      {Qt::Key_Minus, false, 189},
      {Qt::Key_Minus, true, 109},
      {Qt::Key_Asterisk, true, 106},
      // Keys without a code.
      {Qt::Key_Adiaeresis, false, 0},
      {Qt::Key_VolumeUp, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << row.qtKey << (row.keypad ? " keypad" : ""));
    EXPECT_EQ(VirtualKeyCode(row.qtKey, row.keypad), row.code);
  }
}

TEST(KeyCodes, NationalLetterKeyOfTheTypedCharacter) {
  std::array<std::uint8_t, 26> map{};
  map['A' - 'A'] = 0xC4;  // A with diaeresis in windows-1252
  map['B' - 'A'] = 0xE4;  // the same letter in lowercase, after A
  map['C' - 'A'] = 0xE8;  // e grave in windows-1252, c caron in windows-1250
  map['Q' - 'A'] = 'x';   // a plain letter as a national one
  map['S' - 'A'] = 0x81;  // a byte that windows-1252 leaves undefined
  struct Row {
    const char* name;
    QString typed;
    std::uint8_t charset;
    std::uint16_t key;
  };
  const Row rows[] = {
      // Either case of the national letter gives its letter key; the first entry wins.
      {"lowercase", u8"\u00e4", 0, 65},
      {"uppercase", u8"\u00c4", 0, 65},
      // The byte is read in the code page of the character set.
      {"e grave in windows-1252", u8"\u00e8", 0, 67},
      {"c caron in windows-1250", u8"\u010d", 238, 67},
      {"e grave is no letter of windows-1250", u8"\u00e8", 238, 0},
      // Plain letters keep their own keys.
      {"plain letter", "x", 0, 0},
      {"unmapped letter", u8"\u00fc", 0, 0},
      {"nothing typed", "", 0, 0},
      {"two characters", "ab", 0, 0},
      {"the replacement character", QString(QChar(QChar::ReplacementCharacter)), 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NationalLetterKey(row.typed, map, row.charset), row.key);
  }
}

struct Seen {
  std::uint16_t key;
  bool shift;
  QString fieldText;  // the focused field's text when the window saw the key
  bool operator==(const Seen&) const = default;
};

class KeyPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    field = new QLineEdit(&window);
    button = new QPushButton("Go", &window);
    layout->addWidget(field);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    preview.SetEnabled(true);
  }

  QWidget window;
  QLineEdit* field = nullptr;
  QPushButton* button = nullptr;
  std::vector<Seen> seen;
  KeyPreview preview{&window, [this](std::uint16_t key, bool shift) {
                       seen.push_back({key, shift, field->text()});
                     }};
};

TEST_F(KeyPreviewTest, WindowSeesTheKeyBeforeTheFocusedWidgetWhichStillGetsIt) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A);
  QTest::keyClick(field, Qt::Key_B, Qt::ShiftModifier);
  QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
  // Holding Shift is a key press of its own.
  EXPECT_EQ(seen, (std::vector<Seen>{
                      {65, false, ""}, {16, true, "a"}, {66, true, "a"}, {101, false, "ab"}}));
  EXPECT_EQ(field->text().size(), 3);
}

TEST_F(KeyPreviewTest, KeyPassedOnToTheParentIsSeenOnce) {
  // A button ignores letters, so Qt hands the press on to the window as well.
  button->setFocus();
  QTest::keyClick(button, Qt::Key_X);
  QTest::keyClick(button, Qt::Key_X);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(KeyPreviewTest, OtherWindowsAndADisabledPreviewAreLeftAlone) {
  QLineEdit other;
  other.show();
  QTest::keyClick(&other, Qt::Key_A);
  EXPECT_TRUE(seen.empty());
  preview.SetEnabled(false);
  QTest::keyClick(field, Qt::Key_A);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
