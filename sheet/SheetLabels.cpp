// The sheet's labels, translated in the context "Sheet".
#include "sheet/SheetLabels.h"

#include <QCoreApplication>

#include "sheet/PairLanguages.h"

namespace {

// The languages of the shipped pairs, marked for the translation tools; a pair's language that is
// not here is printed as its table writes it.
[[maybe_unused]] constexpr const char* LanguageNames[] = {
    QT_TRANSLATE_NOOP("Sheet", "English"), QT_TRANSLATE_NOOP("Sheet", "German"),
    QT_TRANSLATE_NOOP("Sheet", "French"),  QT_TRANSLATE_NOOP("Sheet", "Spanish"),
    QT_TRANSLATE_NOOP("Sheet", "Italian"), QT_TRANSLATE_NOOP("Sheet", "Polish"),
};

}  // namespace

QString AcrossLabel() { return QCoreApplication::translate("Sheet", "Across"); }

QString DownLabel() { return QCoreApplication::translate("Sheet", "Down"); }

QString AnswersLabel() { return QCoreApplication::translate("Sheet", "Answers"); }

QString LanguageName(const char* english) { return QCoreApplication::translate("Sheet", english); }

QString PairWords(const QString& folder) {
  for (const PairLanguage& pair : PairLanguages)
    if (folder == QLatin1String(pair.Folder))
      //: The language of the clues, then the language of the answers.
      return QCoreApplication::translate("Sheet", "%1 → %2")
          .arg(LanguageName(pair.Clues), LanguageName(pair.Answers));
  return {};
}

QString SizeWords(std::int32_t size) {
  return QCoreApplication::translate("Sheet", "%1 × %2").arg(size).arg(size);
}

QString SeedWords(std::uint32_t seed) {
  //: The number from which the crossword is built again.
  return QCoreApplication::translate("Sheet", "seed %1").arg(seed);
}
