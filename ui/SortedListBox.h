// A sorted list box of byte-string items: alphabetical as a person expects it (locale-aware and
// case-insensitive), one selected item, fixed item height.
#pragma once

#include <QListWidget>
#include <string>

class SortedListBox : public QListWidget {
  Q_OBJECT

 public:
  SortedListBox(int itemHeight, QWidget* parent = nullptr);

  // Inserts the item at its place in the order; equal items keep the order of their arrival.
  void AddItem(const std::string& text);
  int Count() const { return count(); }
  std::string ItemText(int index) const;
  bool Selected(int index) const;
  // Lays out the rows added or removed since the last layout now, instead of at the next timer
  // event: a paint before that would show the rows of the earlier layout.
  void LayOutRows() { executeDelayedItemsLayout(); }

 signals:
  // A double click anywhere in the list, on an item or not, after the press has selected.
  void DoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
