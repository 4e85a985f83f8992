// Text files over the C library's streams.
#include "platform/text_file.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

namespace go {

// Tells whether path names an existing folder.
static bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool TextFile::Open(const std::string& p, const char* mode) {
    path_ = p;
    failed_ = false;
    flushedSize_ = 0;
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

bool TextFile::Reset(const std::string& path) {
    Close();
    return Open(path, "rb");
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

bool TextFile::Commit() {
    if (!f_ || tempPath_.empty()) return f_ != nullptr && !failed_;
    if (!failed_ && std::fflush(f_) != 0) Fail(errno);
    if (!failed_ && ::fsync(::fileno(f_)) != 0) Fail(errno);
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
    const size_t slash = targetPath_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : targetPath_.substr(0, slash + 1);
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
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
    int c = std::fgetc(f_);
    if (c == EOF) return true;
    std::ungetc(c, f_);
    return false;
}

std::string TextFile::ReadLine(size_t maxLen) {
    std::string s;
    if (!f_) return s;
    int c;
    while ((c = std::fgetc(f_)) != EOF && c != '\n') {
        if (c == '\r') {
            int next = std::fgetc(f_);
            if (next != '\n' && next != EOF) std::ungetc(next, f_);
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
        while ((c = std::fgetc(f_)) != EOF && c != '\n' && c != '\r') {
            any = true;
            if (c != ' ' && c != '\t') {
                blank = false;
                break;
            }
        }
        if (!blank || (c == EOF && !any)) {
            std::fseek(f_, start, SEEK_SET);
            return;
        }
        if (c == EOF) return;
        if (c == '\r') {
            int next = std::fgetc(f_);
            if (next != '\n' && next != EOF) std::ungetc(next, f_);
        }
    }
}

int TextFile::ReadChar() {
    return f_ ? std::fgetc(f_) : -1;
}

int TextFile::PeekChar() {
    if (!f_) return -1;
    int c = std::fgetc(f_);
    if (c != EOF) std::ungetc(c, f_);
    return c == EOF ? -1 : c;
}

bool TextFile::ReadInt(long& v) {
    if (!f_) return false;
    int c;
    do c = std::fgetc(f_);
    while (c != EOF && std::isspace(c));
    bool neg = false;
    if (c == '-' || c == '+') {
        neg = c == '-';
        c = std::fgetc(f_);
    }
    if (c == EOF || !std::isdigit(c)) {
        if (c != EOF) std::ungetc(c, f_);
        return false;
    }
    long n = 0;
    while (c != EOF && std::isdigit(c)) {
        if (n < 100000000) n = n * 10 + (c - '0');
        c = std::fgetc(f_);
    }
    if (c != EOF) std::ungetc(c, f_);
    v = neg ? -n : n;
    return true;
}

void TextFile::Rewind() {
    if (f_) std::rewind(f_);
}

long TextFile::Tell() {
    return f_ ? std::ftell(f_) : -1;
}

void TextFile::Seek(long at) {
    if (f_ && at >= 0) std::fseek(f_, at, SEEK_SET);
}

bool TextFile::Write(const std::string& s) {
    if (!f_ || failed_) return false;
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
