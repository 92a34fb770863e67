// Which names are pairs, and the listing of them.
#include "launcher/PairNames.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "launcher/Messages.h"
#include "words/WordLoading.h"

namespace {

bool HoldsNouns(const QString& folder) {
  return QFileInfo(folder + u'/' + QLatin1String(StartupDictionary)).isFile();
}

}  // namespace

// The name becomes one path component, so a slash or a leading dot is refused: with .. a path
// would leave the word-list folder. The limit counts UTF-8 bytes, so an é takes two.
bool IsPairName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'\n') && !name.contains(u'/') &&
         !name.startsWith(u'.') && !name.startsWith(u'-') &&
         name.toUtf8().size() <= PairNameCapacity;
}

// Installed pairs must be gathered first, as the scan for the player's own leaves out names that
// IsInstalled finds; the filled folder of an installed pair is thus listed once.
PairNames::PairNames(const QString& shipped, const QString& lists) : lists(lists) {
  // A table that cannot be read names no pair; the player's own are still there.
  for (const LanguagePairRow& row : ReadPairTableFile(shipped + QStringLiteral("/pairs.tsv")).Pairs)
    if (IsPairName(row.Folder) && QFileInfo(shipped + u'/' + row.Folder).isDir())
      installed.push_back(row);
  // QDir takes an empty path for the current directory, which would then be searched for pairs.
  if (lists.isEmpty()) return;
  for (const QString& name : QDir(lists).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (IsPairName(name) && !IsInstalled(name) && HoldsNouns(lists + u'/' + name))
      own.push_back(name);
}

bool PairNames::IsInstalled(const QString& name) const {
  return std::any_of(installed.begin(), installed.end(),
                     [&](const LanguagePairRow& row) { return row.Folder == name; });
}

// Looks at the disk anew instead of searching own. With lists empty the path tried would be /NAME
// at the root, hence the test.
bool PairNames::IsPair(const QString& name) const {
  return IsPairName(name) &&
         (IsInstalled(name) || (!lists.isEmpty() && HoldsNouns(lists + u'/' + name)));
}

QString PairNames::Names() const {
  QStringList names;
  for (const LanguagePairRow& row : installed) names.push_back(row.Folder);
  names += own;
  return names.isEmpty() ? QCoreApplication::translate("Launcher", "none")
                         : names.join(QStringLiteral(", "));
}

// Installed pairs come first, in the order they were read, then the player's own by name. Unlike
// Names(), it gives an empty text when there are no pairs.
QString PairNames::Listing() const {
  QString text;
  for (const LanguagePairRow& row : installed)
    text += QCoreApplication::translate("Launcher", "%1  %2 clues, %3 answers")
                .arg(row.Folder, row.Clues, row.Answers) +
            u'\n';
  for (const QString& name : own)
    text += QCoreApplication::translate("Launcher", "%1  your own word lists").arg(name) + u'\n';
  return text;
}
