// Text files over the C library's streams.
#include "platform/text_file.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/platform.h"

namespace go {

static bool OpenAs(std::FILE*& f, std::string& path, std::string& error, const std::string& p,
                   const char* mode) {
    f = std::fopen(p.c_str(), mode);
    path = p;
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    error.clear();
    return true;
}

bool TextFile::Rewrite(const std::string& path, bool crlf) {
    Close();
    crlf_ = crlf;
    return OpenAs(f_, path_, error_, path, "wb");
}

bool TextFile::Reset(const std::string& path) {
    Close();
    return OpenAs(f_, path_, error_, path, "rb");
}

bool TextFile::Append(const std::string& path, bool crlf) {
    Close();
    crlf_ = crlf;
    return OpenAs(f_, path_, error_, path, "ab");
}

void TextFile::Close() {
    if (f_) {
        bool failed = std::fclose(f_) != 0;
        f_ = nullptr;
        if (failed) {
            error_ = std::strerror(errno);
        }
    }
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
        if (c == '\r') continue;
        if (s.size() < maxLen) s.push_back(static_cast<char>(c));
    }
    return s;
}

int TextFile::ReadChar() {
    return f_ ? std::fgetc(f_) : -1;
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

void TextFile::WriteFailed() {
    throw FatalError("cannot write " + path_ + ": " + std::strerror(errno));
}

void TextFile::Write(const std::string& s) {
    if (!f_) return;
    if (std::fwrite(s.data(), 1, s.size(), f_) != s.size()) WriteFailed();
}

void TextFile::WriteLn(const std::string& s) {
    Write(s);
    Write(crlf_ ? "\r\n" : "\n");
}

void TextFile::Flush() {
    if (f_ && std::fflush(f_) != 0) WriteFailed();
}

} // namespace go
