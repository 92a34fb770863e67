// The category dialog's window, its listing and its three buttons, and the Select categories
// command.
#include "words/Unit2.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "ui/CheckListBox.h"
#include "ui/Font.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"
#include "words/CategoryFiles.h"
#include "words/Translatable.h"
#include "words/WordLoading.h"
#include "words/WordPool.h"

TForm2* Form2 = nullptr;

namespace {

constexpr int ClientWidth = 268;
constexpr int ClientHeight = 242;
constexpr int ItemHeight = 13;

QPushButton* MakeButton(QWidget* parent, const char* caption, const QRect& geometry) {
  auto* button = new QPushButton(QCoreApplication::translate("Form2", caption), parent);
  button->setGeometry(geometry);
  // Neither Enter nor Esc belongs to a button of its own accord.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QCoreApplication::translate("Form2", "Select categories"));
  setFixedSize(ClientWidth, ClientHeight);
  setFont(WindowFont().QtFont());

  // Created in tab order.
  Button1 = MakeButton(this, QT_TRANSLATE_NOOP("Form2", "&OK"), {184, 208, 73, 25});
  Button2 = MakeButton(this, QT_TRANSLATE_NOOP("Form2", "&All"), {8, 208, 75, 25});
  Button3 = MakeButton(this, QT_TRANSLATE_NOOP("Form2", "&None"), {96, 208, 75, 25});
  ListBox1 = new CheckListBox(this);
  ListBox1->setGeometry(8, 8, 249, 185);
  ListBox1->SetItemHeight(ItemHeight);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, ListBox1);

  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
}

void TForm2::FormActivate() {
  const CategoryFileList files = FindCategoryFiles();
  ListBox1->Clear();
  for (int i = 0; i < files.Count; ++i) ListBox1->Add(files.Names[i]);
  if (files.Found > files.Count) TellOfUnlistedFiles(files.Found);
}

void TForm2::Button1Click() {
  CategoryCount = 0;
  for (int i = 0; i < ListBox1->Count() && CategoryCount < CategoryCapacity; ++i)
    if (ListBox1->Checked(i)) Categories[CategoryCount++] = CategoryFileName(ListBox1->Text(i));
  accept();
}

void TForm2::Button2Click() {
  for (int i = 0; i < ListBox1->Count(); ++i) ListBox1->SetChecked(i, true);
}

void TForm2::Button3Click() {
  for (int i = 0; i < ListBox1->Count(); ++i) ListBox1->SetChecked(i, false);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window restored by the window system is no new showing.
  if (event->spontaneous()) return;
  CentreOnScreen(*this);
  FormActivate();
  Button1->setFocus(Qt::OtherFocusReason);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // There is no default button: Enter presses the focused button and nothing else.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
      event->accept();
      return;
    case Qt::Key_Escape:
      // There is no cancel button either: Esc leaves the dialog open.
      event->accept();
      return;
    default: QDialog::keyPressEvent(event);
  }
}

void TForm2::TellOfUnlistedFiles(int found) {
  const std::string text =
      WithNumbers(QT_TRANSLATE_NOOP("Messages",
                                    "Only the first %1 of the %2 dictionary files are listed."),
                  {ListedCategoryCapacity, found});
  // Told once the dialog is on the screen, over it; not after it has already been closed.
  QTimer::singleShot(0, this, [this, text] {
    if (isVisible()) ShowMessage(text);
  });
}

void SelectCategories(TForm2& dialog, WordListWindow& window) {
  dialog.exec();  // how it closed does not matter: only OK changes Categories
  ReloadCategories(window);
}
