// What can stand in a working folder under the name of a file the game reads without being a
// regular file, and a user whose rights do not pass every permission.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class NotAFile {
  Fifo,
  Socket,
  Directory,
  DanglingLink,
  LinkLoop,
  LinkToZero,
  LinkToRandom,
  LinkToFifo,
  LinkToDirectory,
};

struct NotAFileKind {
  NotAFile kind;
  const char* description;
};

// Every kind, for tables of cases.
const std::vector<NotAFileKind>& NotAFileKinds();

// Puts the thing under the name in the working directory, in place of whatever is there.
void MakeNotAFile(NotAFile kind, const std::string& name);

// Runs act with the rights of a user who owns nothing in the working directory. As root, whose
// rights pass every permission, that is the user nobody for the time of act (the working
// directory is opened to others meanwhile); as any other user act runs as it is. False, with act
// not run, when root cannot take nobody's rights.
bool WithoutRootRights(const std::function<void()>& act);
