// The lock of the player's word-list folder, one QLockFile there, so that launchers started
// together fill and move its lists one after the other.
#pragma once

#include <QLockFile>
#include <QString>

// The lock file in the word-list folder; the move of the lists of version 1.0 leaves it there.
inline constexpr char ListsLockName[] = ".verbamesh.lock";

// Held while the launcher fills or moves anything in the word-list folder; waits a few seconds for
// another launcher that holds it.
class ListsLock {
 public:
  explicit ListsLock(const QString& lists);
  ~ListsLock() { Release(); }
  ListsLock(const ListsLock&) = delete;
  ListsLock& operator=(const ListsLock&) = delete;

  // Whether another launcher holds the lock: without one that can be made at all, the folder is
  // not written by anybody.
  bool Busy() const { return !held && lock.error() == QLockFile::LockFailedError; }
  void Release();

 private:
  QString path;
  QLockFile lock;
  bool held = false;
};
