// The check-list box: a QListWidget that keeps its items in alphabetical order.
#include "ui/CheckListBox.h"

#include "ui/AlphabeticalOrder.h"
#include "ui/FixedHeightDelegate.h"

namespace {
constexpr int DefaultItemHeight = 13;
}

CheckListBox::CheckListBox(QWidget* parent)
    : QListWidget(parent), rows_(new FixedHeightDelegate(DefaultItemHeight, this)) {
  // A view does not take ownership of its delegate; the box deletes it as its parent.
  setItemDelegate(rows_);
  // The view may measure one row and reuse the result, which holds because the delegate gives each
  // row the same height.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void CheckListBox::SetItemHeight(int pixels) {
  // The delegate only stores the number, so rows already laid out keep their old height until the
  // layout runs again.
  rows_->SetHeight(pixels);
  doItemsLayout();
}

void CheckListBox::Clear() { clear(); }

int CheckListBox::Add(const QString& text) {
  // The row is found before the insertion, so it is the item's final index; a later Add that lands
  // above it moves it down by one.
  const int row = AlphabeticalRow(*this, text);
  auto* entry = new QListWidgetItem(text);
  entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  entry->setCheckState(Qt::Unchecked);
  insertItem(row, entry);
  return row;
}

int CheckListBox::Count() const { return count(); }

// The index must lie in 0 to Count() - 1, here and in the two methods below: item() gives null
// outside that range.
QString CheckListBox::Text(int index) const { return item(index)->text(); }

bool CheckListBox::Checked(int index) const { return item(index)->checkState() == Qt::Checked; }

void CheckListBox::SetChecked(int index, bool checked) {
  item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
