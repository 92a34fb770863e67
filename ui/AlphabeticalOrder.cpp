// Alphabetical order through the user's locale collation.
#include "ui/AlphabeticalOrder.h"

#include <QCollator>
#include <QListWidget>
#include <QLocale>

namespace {
const QCollator& Collator() {
  // Built on the first call and kept, so a default locale set later does not change the order.
  static const QCollator collator = [] {
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}
}  // namespace

bool AlphabeticallyBefore(const QString& a, const QString& b) {
  const int order = Collator().compare(a, b);
  if (order != 0) return order < 0;
  return a < b;
}

// A binary search, which needs the list already sorted by AlphabeticallyBefore; an empty list
// gives row 0, and the end gives count().
int AlphabeticalRow(const QListWidget& list, const QString& text) {
  int row = 0;
  for (int high = list.count(); row < high;) {
    const int middle = (row + high) / 2;
    if (AlphabeticallyBefore(text, list.item(middle)->text()))
      high = middle;
    else
      row = middle + 1;
  }
  return row;
}
