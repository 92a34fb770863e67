// The pair started last, kept in the state folder's file language for the next start without
// --language.
#pragma once

#include <QString>

// The remembered pair is one short line; a longer file is no record of it.
inline constexpr qsizetype RememberedPairCapacity = 256;

// The first line of the file, or an empty name when there is none; a file longer than the capacity
// is ignored with a warning.
QString ReadRememberedPair(const QString& file);

// Keeps pair in the file, making its folder; a warning when it cannot.
void RememberPair(const QString& file, const QString& pair);
