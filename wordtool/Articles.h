// The articles teachers write before nouns, by language, and taking one off an answer.
#pragma once

#include <QString>

// The answer without a leading article of its language (a locale such as "de" or "fr_FR"); with
// no language known, of any language listed. An answer that is the article alone stays.
QString WithoutArticle(const QString& answer, const QString& locale);
