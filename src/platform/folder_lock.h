// The lock that lets one program at a time play in a folder: an advisory
// lock on the game log itself, held for the program's life and released by
// the system when the program ends in any way, so that a crash never leaves
// the folder locked.
#pragma once

#include <string>

namespace go {

class FolderLock {
  public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock on the file at path, creating it when it is missing and
    // never emptying it.  False when another program holds the lock; true
    // when the lock is taken, and also when the file cannot be opened or
    // locked at all (start-up then reports the file as it always has).
    bool Take(const std::string& path);

  private:
    int fd_ = -1;
};

// The absolute path of the current folder, for messages.
std::string CurrentFolder();

} // namespace go
