// The game directories the program holds: the one a game file is written
// to is locked first, so that two programs never write the same game
// directory, and those no longer needed are let go.
#pragma once

#include <string>

namespace go {

struct Session;

// Takes the lock of the folder a game file at path (a path on the file
// system) is written to; false, with the reason, when another program holds
// it, when the folder cannot be written (its games are only replayed) or
// when its lock file cannot be used.  A folder that does not exist is let
// through: creating the file then fails with the system's reason.
bool HoldFolderOf(Session& g, const std::string& path, std::string& why);
// Takes the lock of a game directory the user chose (a name as typed);
// false, with the reason, when another program holds it or its lock file
// cannot be used.  A directory that cannot be written or does not exist is
// accepted unlocked: games are only replayed from it.
bool HoldGameDirectory(Session& g, const std::string& dir, std::string& why);
// Lets go of the game directories that are neither the current one nor the
// folder of an open save file; the play folder is held for the program's life.
void KeepGameDirectories(Session& g);

} // namespace go
