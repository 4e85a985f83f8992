// A text file as the program uses it: create or empty, open for reading or
// appending, read a line, a number or one character, test for the end, write,
// close.  Readers accept CRLF and LF line ends alike; writers use the line end
// the file's format asks for.  A failed write stops the program.
#pragma once

#include <cstdio>
#include <string>

namespace go {

class TextFile {
  public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile() { Close(); }

    // Each open returns false (and leaves the file closed) on failure; the
    // system's reason is then in Error().
    bool Rewrite(const std::string& path, bool crlf = false);
    bool Reset(const std::string& path);
    bool Append(const std::string& path, bool crlf = false);
    void Close();
    bool IsOpen() const { return f_ != nullptr; }
    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

    // True when no character remains (a closed file is at its end).
    bool Eof();
    // Reads up to the next line end; the line end (and any CR) is dropped and
    // the text is cut to maxLen characters.
    std::string ReadLine(size_t maxLen = 80);
    // Reads one character; -1 at the end.
    int ReadChar();
    // Reads a decimal integer after white space; false when none is there.
    bool ReadInt(long& v);
    // Goes back to the start of the file.
    void Rewind();

    void Write(const std::string& s);
    void WriteLn(const std::string& s = "");
    void Flush();

  private:
    [[noreturn]] void WriteFailed();
    std::FILE* f_ = nullptr;
    std::string path_;
    std::string error_;
    bool crlf_ = false;
};

} // namespace go
