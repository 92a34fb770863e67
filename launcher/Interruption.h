// A launcher stopped by a hang-up, an interrupt or SIGTERM, at any moment, first removes the file
// it is making and the lock it holds, then ends as that signal ends a program.
#pragma once

#include <QString>
#include <csignal>

void WatchInterruptions();

// The temporary file being made now, removed if a signal comes; an empty path when there is none.
void SetFileInMaking(const QString& path);
// The lock file held now, likewise.
void SetLockHeld(const QString& path);

// Holds the signals back while it lives, for a step that must not stop halfway: making or removing
// the lock and noting it. A signal that comes meanwhile takes effect at the end of the step.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before;
};
