// The words a sheet prints of its own, in the language of the window's translations.
#pragma once

#include <QString>
#include <cstdint>

QString AcrossLabel();
QString DownLabel();
QString AnswersLabel();

// "English → Polish" for a pair's folder; empty for a folder that is no pair.
QString PairWords(const QString& folder);
// A language of the pairs' table, such as "Polish", in the sheet's language.
QString LanguageName(const char* english);
// "15 × 15".
QString SizeWords(std::int32_t size);
// "seed 42".
QString SeedWords(std::uint32_t seed);
