// The check-list box: a QListWidget that keeps its items in alphabetical order.
#include "ui/CheckListBox.h"

#include <QStyledItemDelegate>

#include "ui/AlphabeticalOrder.h"

namespace {

// Rows of the box's item height, whatever the style's own row height would be.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  explicit FixedHeightDelegate(CheckListBox* box) : QStyledItemDelegate(box), box_(box) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), box_->ItemHeight()};
  }

 private:
  const CheckListBox* box_;
};

}  // namespace

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new FixedHeightDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void CheckListBox::SetItemHeight(int pixels) {
  itemHeight_ = pixels;
  doItemsLayout();
}

void CheckListBox::Clear() { clear(); }

int CheckListBox::Add(const QString& text) {
  // After the items that sort alike, as a sorted list box places a new item.
  int row = 0;
  for (int high = count(); row < high;) {
    const int middle = (row + high) / 2;
    if (AlphabeticallyBefore(text, item(middle)->text()))
      high = middle;
    else
      row = middle + 1;
  }
  auto* entry = new QListWidgetItem(text);
  entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  entry->setCheckState(Qt::Unchecked);
  insertItem(row, entry);
  return row;
}

int CheckListBox::Count() const { return count(); }

QString CheckListBox::Text(int index) const { return item(index)->text(); }

bool CheckListBox::Checked(int index) const { return item(index)->checkState() == Qt::Checked; }

void CheckListBox::SetChecked(int index, bool checked) {
  item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
