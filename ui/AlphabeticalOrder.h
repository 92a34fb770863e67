// The order of sorted lists: the way a person expects an alphabetical list, not by code unit.
#pragma once

#include <QString>

class QListWidget;

// Locale-aware and case-insensitive; texts that collate alike fall back to code-unit order, so
// the order is total and does not depend on the order of insertion.
bool AlphabeticallyBefore(const QString& a, const QString& b);

// Where a sorted list takes a new item: after every item that sorts before it or alike, so that
// equal items keep the order of their arrival.
int AlphabeticalRow(const QListWidget& list, const QString& text);
