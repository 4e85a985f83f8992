// Text files over the C library's streams.
#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "platform/signals.h"
#include "platform/trusted_links.h"

namespace go {

// A read looks for a termination signal every this many bytes.
constexpr long SignalCheckBytes = 1L << 16;

// Names what kind of file st describes, for a message.
static std::string KindOf(const struct stat& st) {
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISDIR(st.st_mode)) return "a folder";
    return "not a regular file";
}

// Tells whether st is the null device, which a writer may write to.
static bool IsNullDevice(const struct stat& st) {
    struct stat null;
    return S_ISCHR(st.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           st.st_rdev == null.st_rdev;
}

// Tells whether a writer may write to the file st describes: a regular file
// or a device (only the null device when filesOnly), never a FIFO, which
// would wait for a reader, or a socket.
static bool Writable(const struct stat& st, bool filesOnly, std::string& why) {
    if (S_ISREG(st.st_mode) || IsNullDevice(st)) return true;
    if (!filesOnly && S_ISCHR(st.st_mode)) return true;
    why = S_ISDIR(st.st_mode) ? std::strerror(EISDIR)
                              : "it is " + KindOf(st) + ", not a regular file";
    return false;
}

bool TextFile::Open(const std::string& p, bool append) {
    path_ = p;
    failed_ = false;
    unsynced_ = true;
    flushedSize_ = 0;
    readMax_ = readLimit_ = -1;
    std::string target;
    if (!FollowTrustedLinks(p, target, error_)) return false;
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0 && !Writable(st, filesOnly_, error_)) return false;
    // Opened without waiting (a FIFO would wait for a reader) and without
    // following a link put in place since the walk.
    const int fd = ::open(target.c_str(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                              (append ? O_APPEND : 0),
                          0666);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !Writable(st, filesOnly_, error_)) {
        if (error_.empty()) error_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // A device is written to and never emptied.
    if (!append && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
        error_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    f_ = ::fdopen(fd, append ? "ab" : "wb");
    if (!f_) {
        error_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    error_.clear();
    if (append && std::fseek(f_, 0, SEEK_END) == 0) flushedSize_ = std::ftell(f_);
    return true;
}

bool TextFile::Rewrite(const std::string& path, bool crlf) {
    Close();
    crlf_ = crlf;
    return Open(path, false);
}

bool TextFile::Reset(const std::string& path, long maxBytes) {
    Close();
    path_ = path;
    failed_ = false;
    flushedSize_ = 0;
    // A device or a pipe may never end, and a pipe would wait for a writer:
    // only a regular file is read, and it is looked at before it is read.
    std::string target;
    if (!FollowTrustedLinks(path, target, error_)) return false;
    int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error_ = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        return false;
    }
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    f_ = ::fdopen(fd, "rb");
    if (!f_) {
        error_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    error_.clear();
    if (st.st_size > maxBytes) {
        Close();
        error_ = "larger than " + std::to_string(maxBytes) + " bytes, more than this file may hold";
        return false;
    }
    readMax_ = readLimit_ = maxBytes;
    return true;
}

int TextFile::Get() {
    if (readLimit_ == 0) return EOF;
    // A termination signal ends a long read at once; the program acts on it
    // at its next key read or pause.
    if (readLimit_ > 0 && readLimit_ % SignalCheckBytes == 0 && SignalPending()) return EOF;
    const int c = std::fgetc(f_);
    if (c != EOF && readLimit_ > 0) --readLimit_;
    return c;
}

void TextFile::Unget(int c) {
    if (c == EOF) return;
    std::ungetc(c, f_);
    if (readLimit_ >= 0) ++readLimit_;
}

bool TextFile::Append(const std::string& path, bool crlf) {
    Close();
    crlf_ = crlf;
    return Open(path, true);
}

// Returns the folder part of path with its trailing "/", "" for none.
static std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool TextFile::RewriteAtomic(const std::string& path, bool crlf) {
    Close();
    crlf_ = crlf;
    path_ = path;
    failed_ = false;
    unsynced_ = true;
    flushedSize_ = 0;
    // The new file is made beside the file it replaces: the link's target
    // when path is a trusted symbolic link.  A device or a pipe never takes
    // the place of a game: then the name itself is replaced.
    std::string target;
    if (!FollowTrustedLinks(path, target, error_)) return false;
    struct stat old;
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        error_ = std::strerror(EISDIR);
        return false;
    }
    const bool keepsFile = exists && S_ISREG(old.st_mode);
    if (exists && !keepsFile) {
        std::string folder = FolderOf(path);
        if (!folder.empty() && !FollowTrustedLinks(folder, folder, error_)) return false;
        if (!folder.empty() && folder.back() != '/') folder += "/";
        target = folder + path.substr(path.rfind('/') + 1);
    }
    targetPath_ = target;
    const std::string folder = FolderOf(target);
    const std::string base = target.substr(folder.size());
    std::string temp = folder + "." + base + RewriteMark + "XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    // The lock tells a program cleaning the folder that the new file is in use.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    // A followed file keeps its owner, group and mode where it may; a new
    // file gets those of any new file.
    if (keepsFile) {
        // Only root may give a file away; anyone else keeps it as the
        // running user's, with the old mode.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
        (void)::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        (void)::fchmod(fd, 0666 & ~mask);
    }
    f_ = ::fdopen(fd, "wb");
    if (!f_) {
        error_ = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    tempPath_ = temp;
    error_.clear();
    return true;
}

bool TextFile::Sync() {
    if (!f_ || failed_) return false;
    if (std::fflush(f_) != 0 || ::fsync(::fileno(f_)) != 0) {
        Fail(errno);
        return false;
    }
    unsynced_ = false;
    return true;
}

bool TextFile::Commit(FolderSync folder) {
    if (!f_ || tempPath_.empty()) return f_ != nullptr && !failed_;
    if (!failed_ && unsynced_) Sync();
    if (!failed_ && std::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) Fail(errno);
    if (failed_) {
        const std::string why = error_;
        Close();
        error_ = why;
        failed_ = true;
        return false;
    }
    tempPath_.clear();
    // The rename reaches the disk with the folder.
    if (folder == FolderSync::Now) {
        const size_t slash = targetPath_.rfind('/');
        std::string why;
        (void)SyncFolder(slash == std::string::npos ? "." : targetPath_.substr(0, slash + 1), why);
    }
    flushedSize_ = std::ftell(f_);
    return true;
}

void TextFile::Close() {
    if (f_) {
        bool failed = std::fclose(f_) != 0;
        f_ = nullptr;
        if (failed && !failed_) {
            failed_ = true;
            error_ = std::strerror(errno);
        }
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

void TextFile::Fail(int err) {
    failed_ = true;
    error_ = std::strerror(err);
    if (!f_ || !tempPath_.empty()) return;
    // What did not reach the file is dropped, and a line written in part is
    // cut off, so the file ends after its last whole flush.
    __fpurge(f_);
    if (::ftruncate(::fileno(f_), flushedSize_) == 0) std::fseek(f_, flushedSize_, SEEK_SET);
}

bool TextFile::Eof() {
    if (!f_) return true;
    int c = Get();
    if (c == EOF) return true;
    Unget(c);
    return false;
}

std::string TextFile::ReadLine(size_t maxLen) {
    std::string s;
    if (!f_) return s;
    int c;
    while ((c = Get()) != EOF && c != '\n') {
        if (c == '\r') {
            int next = Get();
            if (next != '\n' && next != EOF) Unget(next);
            break;
        }
        if (s.size() < maxLen) s.push_back(static_cast<char>(c));
    }
    return s;
}

void TextFile::SkipBlankLines() {
    if (!f_) return;
    for (;;) {
        // Most lines begin with a character that makes them no blank line.
        const int first = PeekChar();
        if (first != ' ' && first != '\t' && first != '\r' && first != '\n') return;
        long start = std::ftell(f_);
        if (start < 0) return;
        int c;
        bool blank = true, any = false;
        while ((c = Get()) != EOF && c != '\n' && c != '\r') {
            any = true;
            if (c != ' ' && c != '\t') {
                blank = false;
                break;
            }
        }
        if (!blank || (c == EOF && !any)) {
            Seek(start);
            return;
        }
        if (c == EOF) return;
        if (c == '\r') {
            int next = Get();
            if (next != '\n' && next != EOF) Unget(next);
        }
    }
}

int TextFile::ReadChar() {
    return f_ ? Get() : -1;
}

int TextFile::PeekChar() {
    if (!f_) return -1;
    int c = Get();
    if (c != EOF) Unget(c);
    return c == EOF ? -1 : c;
}

bool TextFile::ReadInt(long& v) {
    if (!f_) return false;
    int c;
    do c = Get();
    while (c != EOF && std::isspace(c));
    bool neg = false;
    if (c == '-' || c == '+') {
        neg = c == '-';
        c = Get();
    }
    if (c == EOF || !std::isdigit(c)) {
        if (c != EOF) Unget(c);
        return false;
    }
    long n = 0;
    while (c != EOF && std::isdigit(c)) {
        if (n < 100000000) n = n * 10 + (c - '0');
        c = Get();
    }
    if (c != EOF) Unget(c);
    v = neg ? -n : n;
    return true;
}

void TextFile::Rewind() {
    if (!f_) return;
    std::rewind(f_);
    readLimit_ = readMax_;
}

long TextFile::Tell() {
    return f_ ? std::ftell(f_) : -1;
}

void TextFile::Seek(long at) {
    if (!f_ || at < 0 || std::fseek(f_, at, SEEK_SET) != 0) return;
    if (readMax_ >= 0) readLimit_ = at < readMax_ ? readMax_ - at : 0;
}

bool TextFile::Write(const std::string& s) {
    if (!f_ || failed_) return false;
    unsynced_ = true;
    if (std::fwrite(s.data(), 1, s.size(), f_) != s.size()) {
        Fail(errno);
        return false;
    }
    return true;
}

bool TextFile::WriteLn(const std::string& s) {
    return Write(s) && Write(crlf_ ? "\r\n" : "\n");
}

bool TextFile::Flush() {
    if (!f_) return true;
    if (failed_) return false;
    if (std::fflush(f_) != 0) {
        Fail(errno);
        return false;
    }
    long at = std::ftell(f_);
    if (at >= 0) flushedSize_ = at;
    return true;
}

// The letters or digits mkstemp puts at the end of a new file's name.
constexpr size_t UniqueLength = 6;

// Tells whether name is "." + the name of a file ending in extension (any
// letter case) + mark + the six letters or digits of mkstemp.
static bool IsRewriteName(const std::string& name, const std::string& extension,
                          const std::string& mark) {
    if (name.size() < 1 + extension.size() + mark.size() + UniqueLength || name[0] != '.')
        return false;
    const size_t unique = name.size() - UniqueLength;
    for (size_t i = unique; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    if (name.compare(unique - mark.size(), mark.size(), mark) != 0) return false;
    const size_t ext = unique - mark.size() - extension.size();
    // At least one character of the file's name before its extension.
    if (ext < 2) return false;
    for (size_t i = 0; i < extension.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[ext + i])) !=
            std::tolower(static_cast<unsigned char>(extension[i])))
            return false;
    return true;
}

// Tells whether the six characters that end name mix letters of both cases
// or letters and digits, as those of mkstemp nearly always do, and a word a
// person chose (".CLUB.GAM.backup") does not.
static bool MixedUnique(const std::string& name) {
    bool lower = false, upper = false, digit = false;
    for (size_t i = name.size() - UniqueLength; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        lower = lower || std::islower(c);
        upper = upper || std::isupper(c);
        digit = digit || std::isdigit(c);
    }
    return lower + upper + digit >= 2;
}

// A file of the older naming left this long unchanged may be removed; a
// younger one may be another program's transfer under way.
constexpr time_t OldRewriteAgeSeconds = 3600;

// Tells whether the open file fd begins as a game record written here does:
// "s" and then the first key with its quote.
static bool HoldsRecordHeader(int fd) {
    char head[3];
    return ::pread(fd, head, sizeof head, 0) == 3 && head[0] == 's' && head[1] == 'E' &&
           head[2] == '"';
}

int RemoveStaleRewrites(const std::string& folder, const std::string& extension) {
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        const bool ours = IsRewriteName(name, extension, RewriteMark);
        // The new files of the program's older versions had no mark of their own.
        const bool older = !ours && IsRewriteName(name, extension, ".") && MixedUnique(name);
        if (!ours && !older) continue;
        const std::string path = prefix + name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat st;
        // Only a regular file of the running user that no rewrite holds
        // locked is left over; one of the older naming must also hold a
        // game record and be left unchanged for a while.
        bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                     ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (stale && older)
            stale = HoldsRecordHeader(fd) && now - st.st_mtime >= OldRewriteAgeSeconds;
        if (stale && ::unlink(path.c_str()) == 0) ++removed;
        ::close(fd);
    }
    ::closedir(d);
    return removed;
}

bool SyncFolder(const std::string& folder, std::string& why) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        why = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

std::string EscapeControl(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace go
