// The player's folders: the word-list folder, $XDG_DATA_HOME/verbamesh, and the folder of the
// remembered pair, $XDG_STATE_HOME/verbamesh, each by default under HOME. A relative XDG folder is
// invalid and counts as unset, and a relative HOME is not used.
#pragma once

#include <QString>

struct PlayerFolders {
  QString Lists;  // empty when neither XDG_DATA_HOME nor HOME is an absolute path
  QString State;  // empty when neither XDG_STATE_HOME nor HOME is an absolute path
};

PlayerFolders FindPlayerFolders();
