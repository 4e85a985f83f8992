// Holding the game directories through the platform's folder locks.
#include "records/game_dirs.h"

#include "records/session.h"

namespace go {

// Returns the folder part of path, "" for the current folder.
static std::string FolderPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Turns the result of a lock into the answer of the two holders.
static bool Accept(LockResult r, const std::string& dir, bool readOnlyAllowed, std::string& why) {
    switch (r) {
    case LockResult::Held:
    case LockResult::Missing:
        return true;
    case LockResult::ReadOnly:
        if (readOnlyAllowed) return true;
        why =
            "the folder " + FolderName(dir) + " cannot be written; its games can only be replayed";
        return false;
    case LockResult::Busy:
        why = "another gogame writes in the folder " + FolderName(dir);
        return false;
    case LockResult::Refused:
        why = "the folder " + FolderName(dir) + " cannot be locked: " + why;
        return false;
    }
    return false;
}

bool HoldFolderOf(Session& g, const std::string& path, std::string& why) {
    const std::string dir = FolderPart(path);
    return Accept(g.plat.Locks().Take(dir, why), dir, false, why);
}

bool HoldGameDirectory(Session& g, const std::string& dir, std::string& why) {
    const std::string path = dir.empty() ? "" : g.plat.FilePath(dir);
    return Accept(g.plat.Locks().Take(path, why), path, true, why);
}

void KeepGameDirectories(Session& g) {
    std::vector<std::string> keep = {g.sh.GameDir.empty() ? "" : g.plat.FilePath(g.sh.GameDir)};
    if (g.sh.Saving) keep.push_back(FolderPart(g.plat.FilePath(g.fileRec.SavePath)));
    g.plat.Locks().KeepOnly(keep);
}

} // namespace go
