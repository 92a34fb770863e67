// A sorted list whose items carry check boxes, with fixed-height rows.
#pragma once

#include <QListWidget>
#include <QString>

class FixedHeightDelegate;

class CheckListBox : public QListWidget {
 public:
  explicit CheckListBox(QWidget* parent = nullptr);

  void SetItemHeight(int pixels);

  void Clear();
  // Places the item in alphabetical order, unticked; returns its index.
  int Add(const QString& text);
  int Count() const;
  QString Text(int index) const;
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);

 private:
  FixedHeightDelegate* rows_;  // owned by the box
};
