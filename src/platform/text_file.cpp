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

#include "platform/signals.h"

namespace go {

// A read looks for a termination signal every this many bytes.
constexpr long SignalCheckBytes = 1L << 16;

// Tells whether path names an existing folder.
static bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool TextFile::Open(const std::string& p, const char* mode) {
    path_ = p;
    failed_ = false;
    unsynced_ = true;
    flushedSize_ = 0;
    readMax_ = readLimit_ = -1;
    if (IsFolder(p)) {
        error_ = std::strerror(EISDIR);
        return false;
    }
    f_ = std::fopen(p.c_str(), mode);
    if (!f_) {
        error_ = std::strerror(errno);
        return false;
    }
    error_.clear();
    if (mode[0] == 'a' && std::fseek(f_, 0, SEEK_END) == 0) flushedSize_ = std::ftell(f_);
    return true;
}

bool TextFile::Rewrite(const std::string& path, bool crlf) {
    Close();
    crlf_ = crlf;
    return Open(path, "wb");
}

bool TextFile::Reset(const std::string& path, long maxBytes) {
    Close();
    path_ = path;
    failed_ = false;
    flushedSize_ = 0;
    // A device or a pipe may never end, and a pipe would wait for a writer:
    // only a regular file is read, and it is looked at before it is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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
    return Open(path, "ab");
}

// Returns the file a path finally names when it is a symbolic link (or a
// chain of them), a relative target read from the link's own folder, so that
// a rewrite replaces the target and keeps the link.  The path itself when it
// is no link, or when the target exists and is no regular file: a device or
// a pipe never takes the place of a game.
static std::string LinkTarget(const std::string& path) {
    constexpr int MaxLinkHops = 40;
    std::string p = path;
    for (int hop = 0;; ++hop) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (hop == MaxLinkHops) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return path;
        target.resize(static_cast<size_t>(n));
        const size_t slash = p.rfind('/');
        if (target[0] != '/' && slash != std::string::npos)
            target = p.substr(0, slash + 1) + target;
        p = target;
    }
    struct stat st;
    if (p != path && ::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return path;
    return p;
}

bool TextFile::RewriteAtomic(const std::string& path, bool crlf) {
    Close();
    crlf_ = crlf;
    path_ = path;
    failed_ = false;
    unsynced_ = true;
    flushedSize_ = 0;
    if (IsFolder(path)) {
        error_ = std::strerror(EISDIR);
        return false;
    }
    // The new file is made beside the file it replaces: the link's target
    // when path is a symbolic link.
    targetPath_ = LinkTarget(path);
    const std::string& target = targetPath_;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = folder + "." + base + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    // The lock tells a program cleaning the folder that the new file is in use.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    // The new file gets the old one's permissions, or those of a new file.
    struct stat st;
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    (void)::fchmod(fd, mode);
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

// Tells whether name is that of the new file of a rewrite: "." + the name of
// a file ending in extension + "." + the six letters or digits of mkstemp.
static bool IsRewriteName(const std::string& name, const std::string& extension) {
    constexpr size_t Unique = 6;
    if (name.size() < 1 + extension.size() + 1 + Unique || name[0] != '.') return false;
    const size_t dot = name.size() - Unique - 1;
    if (name[dot] != '.') return false;
    for (size_t i = dot + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    const size_t ext = dot - extension.size();
    if (ext < 2) return false;
    for (size_t i = 0; i < extension.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[ext + i])) !=
            std::tolower(static_cast<unsigned char>(extension[i])))
            return false;
    return true;
}

int RemoveStaleRewrites(const std::string& folder, const std::string& extension) {
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!IsRewriteName(name, extension)) continue;
        const std::string path = prefix + name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        // Only a regular file that no rewrite holds locked is left over.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.c_str()) == 0)
            ++removed;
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
