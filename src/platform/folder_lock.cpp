// The folder locks over open file description locks (F_OFD_SETLK): a lock of
// the open file, not of the process, so that each folder's lock belongs to
// the one descriptor that took it, and a write lock, which only a program
// that can open the file for writing can take.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/trusted_links.h"

namespace go {

FolderLocks::FolderLocks(FolderLocks&& other) noexcept : held_(std::move(other.held_)) {
    other.held_.clear();
}

FolderLocks& FolderLocks::operator=(FolderLocks&& other) noexcept {
    if (this != &other) {
        ReleaseAll();
        held_ = std::move(other.held_);
        other.held_.clear();
    }
    return *this;
}

FolderLocks::~FolderLocks() {
    ReleaseAll();
}

void FolderLocks::Release(const Held& h) {
    struct stat mine, now;
    // Only the file this lock holds is removed, never one made since.
    if (::fstat(h.Fd, &mine) == 0 &&
        ::fstatat(h.DirFd, LockFileName, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == mine.st_dev && now.st_ino == mine.st_ino)
        (void)::unlinkat(h.DirFd, LockFileName, 0);
    ::close(h.Fd);
    ::close(h.DirFd);
}

void FolderLocks::ReleaseAll() {
    for (const Held& h : held_) Release(h);
    held_.clear();
}

// Returns the folder's path as the system takes it: "." for "".
static std::string FolderPath(const std::string& dir) {
    return dir.empty() ? "." : dir;
}

// Returns the path of a file in the folder dir.
static std::string InFolder(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Opens the folder's lock file and checks that it is one the program may
// use; -1 with the reason, or with ReadOnly, otherwise.
static int OpenLockFile(const std::string& path, const std::string& shown, LockResult& result,
                        std::string& why) {
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        const int err = errno;
        if (err == EROFS || (err == EACCES && ::access(path.c_str(), F_OK) != 0)) {
            result = LockResult::ReadOnly;
            return -1;
        }
        result = LockResult::Refused;
        why = err == ELOOP ? shown + " is a symbolic link"
              : err == EACCES || err == EISDIR
                  ? shown + " is not a regular file of the running user"
                  : shown + ": " + std::strerror(err);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        result = LockResult::Refused;
        why = shown + " is not a regular file of the running user";
        return -1;
    }
    if ((st.st_mode & 07777) != 0600) (void)::fchmod(fd, 0600);
    return fd;
}

LockResult FolderLocks::Take(const std::string& dir, std::string& why, bool forLife) {
    std::string path;
    if (!FollowTrustedLinks(FolderPath(dir), path, why)) return LockResult::Refused;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return LockResult::Missing;
    for (Held& h : held_)
        if (h.Dev == st.st_dev && h.Ino == st.st_ino) {
            h.ForLife = h.ForLife || forLife;
            return LockResult::Held;
        }
    if (::access(path.c_str(), W_OK) != 0) return LockResult::ReadOnly;
    const std::string lockPath = InFolder(path, LockFileName);
    const std::string shown = InFolder(FolderName(path), LockFileName);
    // A lock file removed and made again between the open and the lock is
    // no lock of the folder's: the lock is taken again on the new file.
    for (int attempt = 0; attempt < 3; ++attempt) {
        LockResult result = LockResult::Held;
        const int fd = OpenLockFile(lockPath, shown, result, why);
        if (fd < 0) return result;
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EAGAIN || err == EACCES) {
                why = "another gogame holds " + shown;
                return LockResult::Busy;
            }
            // A file system without these locks: the folder is used unlocked.
            return LockResult::Held;
        }
        struct stat now, mine;
        if (::fstat(fd, &mine) == 0 && ::lstat(lockPath.c_str(), &now) == 0 &&
            now.st_dev == mine.st_dev && now.st_ino == mine.st_ino) {
            const int dirFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd >= 0) {
                held_.push_back({st.st_dev, st.st_ino, fd, dirFd, forLife});
                return LockResult::Held;
            }
        }
        ::close(fd);
    }
    why = lockPath + " keeps being replaced";
    return LockResult::Refused;
}

void FolderLocks::KeepOnly(const std::vector<std::string>& dirs) {
    std::vector<std::pair<dev_t, ino_t>> keep;
    for (const std::string& d : dirs) {
        std::string path, why;
        struct stat st;
        if (FollowTrustedLinks(FolderPath(d), path, why) && ::stat(path.c_str(), &st) == 0)
            keep.emplace_back(st.st_dev, st.st_ino);
    }
    std::vector<Held> still;
    for (const Held& h : held_) {
        bool kept = h.ForLife;
        for (const auto& k : keep) kept = kept || (k.first == h.Dev && k.second == h.Ino);
        if (kept)
            still.push_back(h);
        else
            Release(h);
    }
    held_ = std::move(still);
}

bool FolderLocks::Holds(const std::string& dir) const {
    struct stat st;
    if (::stat(FolderPath(dir).c_str(), &st) != 0) return false;
    for (const Held& h : held_)
        if (h.Dev == st.st_dev && h.Ino == st.st_ino) return true;
    return false;
}

std::string FolderName(const std::string& dir) {
    char buf[PATH_MAX];
    if (::realpath(FolderPath(dir).c_str(), buf)) return buf;
    return FolderPath(dir);
}

std::string CurrentFolder() {
    return FolderName("");
}

} // namespace go
