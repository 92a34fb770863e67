// The category dialog: the dictionary files of the working directory with check boxes; OK makes
// the ticked ones the selected categories. And the Select categories command that shows it.
#pragma once

#include <QDialog>

class CheckListBox;
class QPushButton;
class WordListWindow;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Lists the working directory afresh, every item unticked; runs once at every showing.
  void FormActivate();
  // OK: the ticked items, in the list's order, become Categories; then the dialog closes.
  void Button1Click();
  // All and None tick or clear every item.
  void Button2Click();
  void Button3Click();

  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  CheckListBox* ListBox1;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TellOfUnlistedFiles(int found);
};

// The one dialog of the run, created hidden right after the main window.
extern TForm2* Form2;

// The Select categories command: shows the dialog modally; however it was closed, rebuilds the pool
// from Categories, reports files that do not open, shows the word count and reports duplicate
// pairs.
void SelectCategories(TForm2& dialog, WordListWindow& window);
