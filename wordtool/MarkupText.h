// Text that spreadsheets, flash-card programs and vocabulary documents mark up, as plain text.
#pragma once

#include <QString>

// Removes HTML tags (a line break or paragraph becomes a space) and decodes character references:
// the named ones these programs write and any numeric one. An unknown name stays as it stands.
QString PlainText(const QString& text);
