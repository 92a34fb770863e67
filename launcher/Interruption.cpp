// The signal handler and the two paths it may remove.
#include "launcher/Interruption.h"

#include <QFile>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// Paths longer than this are not kept; an earlier start's leftovers are removed by the next one.
constexpr std::size_t PathCapacity = 4096;
char fileInMaking[PathCapacity];
char lockHeld[PathCapacity];

void Remove(const char* path) {
  if (path[0] != '\0') unlink(path);
}

void Stop(int signal) {
  Remove(fileInMaking);
  Remove(lockHeld);
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// The handler reads the buffer only while no signal can come in between.
template <std::size_t Size>
void Keep(char (&buffer)[Size], const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  const SignalsHeld quiet;
  if (static_cast<std::size_t>(bytes.size()) < Size)
    std::memcpy(buffer, bytes.constData(), bytes.size() + 1);
  else
    buffer[0] = '\0';
}

}  // namespace

void WatchInterruptions() {
  struct sigaction action = {};
  action.sa_handler = Stop;
  sigfillset(&action.sa_mask);
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void SetFileInMaking(const QString& path) { Keep(fileInMaking, path); }

void SetLockHeld(const QString& path) { Keep(lockHeld, path); }

SignalsHeld::SignalsHeld() : before() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &before, nullptr); }
