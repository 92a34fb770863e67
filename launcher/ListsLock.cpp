// Taking and releasing the word-list folder's lock, never cut in half by a signal.
#include "launcher/ListsLock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "launcher/Interruption.h"

namespace {

// A launcher started together with others waits this long for their filling and moving.
constexpr int LockWaitMilliseconds = 5000;
constexpr int LockPollMilliseconds = 20;
// Qt takes the lock of a holder that has ended at once; a lock file older than this is one whose
// holder was stopped before it wrote its name there, as a filling takes milliseconds.
constexpr int StaleLockMilliseconds = 10000;
// A start killed between making the lock file and writing its name there leaves it empty; one
// that is still empty after this long has no holder, and waiting out the stale time would leave
// the folder unfilled at the next start.
constexpr int EmptyLockMilliseconds = 1000;

void RemoveEmptyLock(const QString& path) {
  const QFileInfo info(path);
  if (info.exists() && info.size() == 0 &&
      info.lastModified().msecsTo(QDateTime::currentDateTime()) > EmptyLockMilliseconds)
    QFile::remove(path);
}

}  // namespace

ListsLock::ListsLock(const QString& lists)
    : path(lists + u'/' + QLatin1String(ListsLockName)), lock(path) {
  lock.setStaleLockTime(StaleLockMilliseconds);
  QElapsedTimer waited;
  waited.start();
  while (true) {
    // Each try makes the lock file and notes it at one go, so that a signal never leaves a lock
    // file that is nobody's; the waits between tries stay open to signals.
    {
      const SignalsHeld quiet;
      held = lock.tryLock(0);
      if (held) SetLockHeld(path);
    }
    if (held || lock.error() != QLockFile::LockFailedError ||
        waited.elapsed() >= LockWaitMilliseconds)
      break;
    RemoveEmptyLock(path);
    QThread::msleep(LockPollMilliseconds);
  }
}

void ListsLock::Release() {
  if (!held) return;
  const SignalsHeld quiet;
  lock.unlock();
  SetLockHeld(QString());
  held = false;
}
