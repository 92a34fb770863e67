// A drop-down combo box with an editable text field. Its item index is that of the item the player
// chose, or -1 once the text was edited; Changed follows every choice and every edit, but not
// changes made by the program.
#pragma once

#include <QComboBox>

class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  ComboBox(int itemHeight, QWidget* parent = nullptr);

  int ItemIndex() const { return itemIndex_; }
  // Selects an item as the program does: no Changed.
  void SetItemIndex(int index);

 signals:
  void Changed();

 private:
  int itemIndex_ = -1;
};
