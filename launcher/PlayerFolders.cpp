// The player's folders from the environment.
#include "launcher/PlayerFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

bool IsAbsolute(const char* variable) {
  return QDir::isAbsolutePath(qEnvironmentVariable(variable));
}

// The folder under an absolute HOME; Qt would take a relative or missing HOME as it stands.
QString UnderHome(const QString& path) {
  return IsAbsolute("HOME") ? qEnvironmentVariable("HOME") + path : QString();
}

QString WithProgram(const QString& folder) {
  return folder.isEmpty() ? folder : folder + QStringLiteral("/verbamesh");
}

}  // namespace

PlayerFolders FindPlayerFolders() {
  const QString data = IsAbsolute("XDG_DATA_HOME")
                           ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           : UnderHome(QStringLiteral("/.local/share"));
  // Qt 6.4 has no location for state; the variable is read as Qt reads the others.
  const QString state = IsAbsolute("XDG_STATE_HOME") ? qEnvironmentVariable("XDG_STATE_HOME")
                                                     : UnderHome(QStringLiteral("/.local/state"));
  return {WithProgram(data), WithProgram(state)};
}
