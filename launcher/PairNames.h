// The language pairs there are: the rows of the installed table whose folder is installed, and the
// player's own folders that hold a nouns.dic.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "text/PairTable.h"

// The longest name of a pair, in bytes of UTF-8.
inline constexpr qsizetype PairNameCapacity = 64;

// A pair is a plain folder name: not empty, no line feed, no '/', no leading dot or dash, at most
// the capacity.
bool IsPairName(const QString& name);

class PairNames {
 public:
  // shipped: the installed folders and their table; lists: the player's word-list folder, empty
  // when there is none.
  PairNames(const QString& shipped, const QString& lists);

  const QList<LanguagePairRow>& Installed() const { return installed; }
  const QStringList& Own() const { return own; }
  bool IsInstalled(const QString& name) const;
  bool IsPair(const QString& name) const;
  // Every pair, installed ones first: "en-de, en-fr, my lists", or "none".
  QString Names() const;
  // The lines of --list.
  QString Listing() const;

 private:
  QList<LanguagePairRow> installed;
  QStringList own;
  QString lists;
};
