// Reading and writing the remembered pair.
#include "launcher/RememberedPair.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "launcher/FileSteps.h"
#include "launcher/Messages.h"

// Keeps one pair name as the first line of a file and reads it back. Nothing here stops a start: a
// failure gives an empty name or a warning.
QString ReadRememberedPair(const QString& file) {
  const std::optional<QByteArray> text = ReadRegularFile(file, RememberedPairCapacity);
  if (!text) return {};
  if (text->size() > RememberedPairCapacity) {
    Warn(QCoreApplication::translate("Launcher", "%1 is longer than %2 bytes; it is ignored")
             .arg(file)
             .arg(RememberedPairCapacity));
    return {};
  }
  // "en-de\n" has its line feed at 5, so five bytes are kept; without one the whole text is the
  // name.
  const qsizetype end = text->indexOf('\n');
  return QString::fromUtf8(end < 0 ? *text : text->first(end));
}

void RememberPair(const QString& file, const QString& pair) {
  if (!QDir().mkpath(QFileInfo(file).path()) || !WriteOwn(file, pair.toUtf8() + '\n'))
    Warn(QCoreApplication::translate("Launcher", "cannot remember the pair in %1").arg(file));
}
