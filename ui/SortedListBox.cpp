// The sorted list box: byte-string items in alphabetical order, and its double click.
#include "ui/SortedListBox.h"

#include <QListWidgetItem>
#include <QMouseEvent>

#include "text/CodePages.h"
#include "ui/AlphabeticalOrder.h"
#include "ui/FixedHeightDelegate.h"

namespace {
// Each row holds its text twice, decoded for display and sorting, and as the original bytes under
// this role. AddItem stores both, and ItemText answers from the bytes, so callers get back what
// they added without a second conversion.
constexpr int BytesRole = Qt::UserRole;
}

SortedListBox::SortedListBox(int itemHeight, QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setItemDelegate(new FixedHeightDelegate(itemHeight, this));
}

void SortedListBox::AddItem(const std::string& text) {
  const QString shown = FromClueBytes(text);
  auto* entry = new QListWidgetItem(shown);
  // The length goes along, so a zero byte inside the text does not cut it short.
  entry->setData(BytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  insertItem(AlphabeticalRow(*this, shown), entry);
}

std::string SortedListBox::ItemText(int index) const {
  const QListWidgetItem* entry = item(index);
  // An index outside the list gives a null item, hence an empty string.
  if (!entry) return {};
  const QByteArray bytes = entry->data(BytesRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool SortedListBox::Selected(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry && entry->isSelected();
}

void SortedListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class runs first, so the list has handled the click before listeners hear of it.
  QListWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}
