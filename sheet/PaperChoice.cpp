// Paper by country and by name.
#include "sheet/PaperChoice.h"

#include <array>

namespace {

// The countries whose paper is Letter, as their C libraries' paper settings give it.
constexpr std::array LetterTerritories = {
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,   QLocale::Philippines,
    QLocale::PuertoRico,   QLocale::Chile,     QLocale::Colombia, QLocale::CostaRica,
    QLocale::Guatemala,    QLocale::Nicaragua, QLocale::Panama,   QLocale::ElSalvador,
    QLocale::Venezuela,
};

constexpr double MarginMillimetres = 15;

}  // namespace

// Only the territory decides and the language plays no part: es_MX gives Letter, es_ES gives A4.
QPageSize::PageSizeId PaperOfLocale(const QLocale& locale) {
  for (const QLocale::Territory territory : LetterTerritories)
    if (locale.territory() == territory) return QPageSize::Letter;
  return QPageSize::A4;
}

// The whole name has to match, since nothing is trimmed: "LETTER" is found, "a4 " with a space
// after it is not.
std::optional<QPageSize::PageSizeId> PaperNamed(const QString& name) {
  if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) return QPageSize::A4;
  if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0) return QPageSize::Letter;
  return std::nullopt;
}

QPageLayout SheetPageLayout(QPageSize::PageSizeId paper) {
  const QMarginsF margins(MarginMillimetres, MarginMillimetres, MarginMillimetres,
                          MarginMillimetres);
  // The unit belongs to the margins and becomes the layout's own, so code that works in points has
  // to ask for them. On A4, 210 by 297 mm, the margins leave 180 by 267 mm.
  return QPageLayout(QPageSize(paper), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}
