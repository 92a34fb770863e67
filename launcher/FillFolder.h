// Fills the player's folder of a pair from the shipped folder. A shipped file is copied there once:
// a file the player changed is never overwritten, and one the player deleted is not brought back.
// The names already copied are kept in the folder's .shipped-files, so a file that a later version
// ships for the first time is still added.
#pragma once

#include <QString>

// Runs while the launcher holds the lock of the word-list folder. A copy that fails is left for the
// next start, and the game starts without it.
void FillFolder(const QString& shipped, const QString& folder);
