// The paper of a sheet: A4 or Letter, by the locale unless chosen, with margins a printer prints.
#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <optional>

// Letter where the locale's country uses it, A4 everywhere else.
QPageSize::PageSizeId PaperOfLocale(const QLocale& locale);

// "a4" or "letter", in any case; none for another name.
std::optional<QPageSize::PageSizeId> PaperNamed(const QString& name);

// Portrait, with a margin of 15 mm on every side, inside what printers can print.
QPageLayout SheetPageLayout(QPageSize::PageSizeId paper);
