// The locks that let one program at a time write in a folder: the play
// folder and each game directory the program writes in.  A lock is a write
// lock on the program's own file ".gogame-lock" in the folder (mode 0600, a
// regular file of the running user, never reached through a link), held for
// as long as the program needs the folder and released by the system when
// the program ends in any way, so that a crash never leaves a folder locked.
// A lock let go of removes its file, so that a folder keeps none when no
// program writes there.
// A folder is known by its device and inode: every path and every link to
// it is the same folder, and one the program holds is not locked twice.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace go {

constexpr const char* LockFileName = ".gogame-lock";

enum class LockResult {
    Held,     // this program holds the folder's lock
    Busy,     // another program holds it
    ReadOnly, // the folder cannot be written: used for reading only
    Missing,  // there is no such folder
    Refused,  // the lock file is not one the program may use (the reason says why)
};

class FolderLocks {
  public:
    FolderLocks() = default;
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;
    FolderLocks(FolderLocks&& other) noexcept;
    FolderLocks& operator=(FolderLocks&& other) noexcept;
    ~FolderLocks();

    // Takes the lock of the folder dir ("" is the current folder) unless
    // this program holds it already; a folder taken forLife is kept until
    // the program ends.  The reason is set for Busy and Refused.
    LockResult Take(const std::string& dir, std::string& why, bool forLife = false);
    // Releases every lock but those taken for life and those of the folders
    // named (folders that do not exist are skipped).
    void KeepOnly(const std::vector<std::string>& dirs);
    // Tells whether this program holds the lock of the folder dir.
    bool Holds(const std::string& dir) const;
    // The number of folders held.
    size_t Count() const { return held_.size(); }

  private:
    struct Held {
        dev_t Dev;
        ino_t Ino;
        int Fd;    // the lock file, locked
        int DirFd; // the folder, to remove the lock file from
        bool ForLife;
    };
    // Removes the lock file while it is still locked, then lets it go.
    static void Release(const Held& h);
    void ReleaseAll();
    std::vector<Held> held_;
};

// The absolute path of a folder ("" the current one), for messages.
std::string FolderName(const std::string& dir);
// The absolute path of the current folder, for messages.
std::string CurrentFolder();

} // namespace go
