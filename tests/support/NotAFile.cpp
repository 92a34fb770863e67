// Special files in the working directory, and dropping root's rights for a while.
#include "support/NotAFile.h"

#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. A new enumerator needs a row here and a case in MakeNotAFile, whose switch has no
// default.
const std::vector<NotAFileKind>& NotAFileKinds() {
  static const std::vector<NotAFileKind> kinds = {
      {NotAFile::Fifo, "a FIFO"},
      {NotAFile::Socket, "a socket"},
      {NotAFile::Directory, "a directory"},
      {NotAFile::DanglingLink, "a link to nothing"},
      {NotAFile::LinkLoop, "a link to itself"},
      {NotAFile::LinkToZero, "a link to /dev/zero"},
      {NotAFile::LinkToRandom, "a link to /dev/urandom"},
      {NotAFile::LinkToFifo, "a link to a FIFO"},
      {NotAFile::LinkToDirectory, "a link to a directory"},
  };
  return kinds;
}

namespace {

void MakeFifo(const std::string& name) {
  if (mkfifo(name.c_str(), 0644) != 0) throw std::runtime_error("no FIFO " + name);
}

void MakeSocket(const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A name as long as sun_path is refused too, since the copy below takes size() + 1 bytes to
  // bring the closing zero along.
  if (name.size() >= sizeof address.sun_path) throw std::runtime_error("socket name too long");
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  // The result is kept instead of thrown on, so that the descriptor is closed on failure as well;
  // bind is not tried without a descriptor.
  const bool bound =
      socketFd >= 0 && bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (socketFd >= 0) close(socketFd);  // the socket file stays
  if (!bound) throw std::runtime_error("no socket " + name);
}

}  // namespace

void MakeNotAFile(NotAFile kind, const std::string& name) {
  // Clears the way first, because mkfifo, bind and create_symlink fail on a name that exists.
  // remove_all takes a link itself and not what it points to, and a missing name is no error.
  fs::remove_all(name);
  // Link targets end otherwise than ".dic", so the category list never shows them.
  const std::string target = name + ".target";
  switch (kind) {
    case NotAFile::Fifo: MakeFifo(name); break;
    case NotAFile::Socket: MakeSocket(name); break;
    case NotAFile::Directory: fs::create_directory(name); break;
    case NotAFile::DanglingLink: fs::create_symlink(target, name); break;
    // Resolving the name leads back to the name, so opening it fails with too many levels of
    // links.
    case NotAFile::LinkLoop: fs::create_symlink(name, name); break;
    case NotAFile::LinkToZero: fs::create_symlink("/dev/zero", name); break;
    case NotAFile::LinkToRandom: fs::create_symlink("/dev/urandom", name); break;
    case NotAFile::LinkToFifo:
      MakeFifo(target);
      fs::create_symlink(target, name);
      break;
    case NotAFile::LinkToDirectory:
      fs::create_directory(target);
      fs::create_symlink(target, name);
      break;
  }
}

bool WithoutRootRights(const std::function<void()>& act) {
  if (geteuid() != 0) {
    act();
    return true;
  }
  const passwd* nobody = getpwnam("nobody");
  const uid_t user = nobody ? nobody->pw_uid : 65534;
  const gid_t group = nobody ? nobody->pw_gid : 65534;
  struct stat folder {};
  // The mode is noted before the folder is opened up, so that the exits below can put it back.
  if (stat(".", &folder) != 0) return false;
  // Others may look into the folder and read its readable files; only the rights on the file
  // under test keep nobody out.
  chmod(".", 0755);
  // The group goes first: once the user is no longer root, the process may not switch to a foreign
  // group.
  if (setegid(group) != 0) {
    // The mask drops the file type from st_mode and keeps the permission bits: 040700 becomes
    // 0700.
    chmod(".", folder.st_mode & 07777);
    return false;
  }
  // This changes the effective user and leaves the saved one, which is what lets the process
  // become root again.
  if (seteuid(user) != 0) {
    if (setegid(0) != 0) throw std::runtime_error("root's group not regained");
    chmod(".", folder.st_mode & 07777);
    return false;
  }
  act();
  // The reverse order of the way in: the user comes back first, so that the group and the folder's
  // mode are restored with root's rights.
  if (seteuid(0) != 0 || setegid(0) != 0) throw std::runtime_error("root's rights not regained");
  chmod(".", folder.st_mode & 07777);
  return true;
}
