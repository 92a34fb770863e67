// Version 1.0 kept the English-German lists directly in the word-list folder. They become the
// folder of that pair unchanged: every entry but the folders moves into a staging folder, which is
// then renamed into place; folders stay, so one holding a nouns.dic is a pair of the player's own.
// Every step is a rename or a link that leaves what is done visible in the folder, so a start
// stopped at any moment leaves a move that the next start finishes.
#pragma once

#include <QString>

// The pair of a first start, and the one whose lists version 1.0 kept directly in the folder.
inline constexpr char FirstPair[] = "en-de";

struct UpgradeOutcome {
  // Where the lists of version 1.0 are while the move is not finished: the game plays them there.
  // Empty when there are none to move.
  QString ListsOf10;
};

// Moves the lists of version 1.0 of the word-list folder lists into place when mayWrite (the
// launcher holds the folder's lock, or no lock can be made there); otherwise only finds them.
UpgradeOutcome UpgradeFrom10(const QString& lists, bool mayWrite);
