// The editable combo box: its item index follows the player's choices and edits, not the program's.
#include "ui/ComboBox.h"

#include <QLineEdit>

#include "ui/FixedHeightDelegate.h"

ComboBox::ComboBox(int itemHeight, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes an item
  setItemDelegate(new FixedHeightDelegate(itemHeight, this));
  connect(this, &QComboBox::activated, this, [this](int index) {
    itemIndex_ = index;
    emit Changed();
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    itemIndex_ = -1;
    emit Changed();
  });
}

void ComboBox::SetItemIndex(int index) {
  setCurrentIndex(index);
  itemIndex_ = currentIndex();
}
