// A text file as the program uses it: create or empty, open for reading or
// appending, read a line, a number or one character, test for the end, write,
// close.  Readers accept CRLF, LF and a lone CR as line ends; writers use the
// line end the file's format asks for.  A failed write never stops the
// program: the file remembers the failure and the system's reason, ignores
// further writes, and the caller decides what to tell the user.
#pragma once

#include <cstdio>
#include <string>

namespace go {

// The most a text file opened for reading may hold unless its reader asks
// for less: more than any file of the program's formats.
constexpr long MaxTextFileBytes = 4L << 20;

class TextFile {
  public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile() { Close(); }

    // Each open returns false (and leaves the file closed) on failure; the
    // system's reason is then in Error().  A folder is never opened as a file,
    // and a symbolic link is followed only when it belongs to the running
    // user or to root (platform/trusted_links.h).  Rewrite and Append write
    // to a regular file or a character device, which is never emptied; never
    // to a FIFO or a socket.
    bool Rewrite(const std::string& path, bool crlf = false);
    // Opens a regular file of at most maxBytes for reading; anything else (a
    // device, a pipe, a file larger than that) is refused with the reason.
    // Reading stops at maxBytes also when the file grows while it is read.
    bool Reset(const std::string& path, long maxBytes = MaxTextFileBytes);
    bool Append(const std::string& path, bool crlf = false);
    // Starts a whole-file rewrite that replaces path only when it is
    // complete: the text goes to a new file in the same folder, and Commit
    // puts it in place of the old one.  Closing before Commit leaves the old
    // file as it was.  A path that is a symbolic link keeps its link: the
    // rewrite replaces the link's target, in the target's own folder, keeping
    // its owner, group and mode where it may; a new file gets 0666 less the
    // umask.  A link to a device or a pipe is itself replaced.
    bool RewriteAtomic(const std::string& path, bool crlf = false);
    // Whether Commit syncs the folder after its rename (Now), or leaves that
    // to the caller, which commits many files and then syncs their folder
    // once with SyncFolder (Later).
    enum class FolderSync { Now, Later };
    // Flushes the new text to the disk and renames it over the old file; the
    // file then stays open for appending.  False, with the old file kept and
    // this one closed, when any write or the rename failed.
    bool Commit(FolderSync folder = FolderSync::Now);
    // Hands what is written to the disk and waits until it is there (fsync),
    // so that a later Commit only renames; false, the reason kept, when the
    // text did not reach the disk.
    bool Sync();
    // The file a rewrite replaces: its path, or the target of the link it is.
    const std::string& TargetPath() const { return targetPath_; }
    void Close();
    bool IsOpen() const { return f_ != nullptr; }
    const std::string& Path() const { return path_; }
    // Makes this file's writers refuse every device but the null device.
    void RefuseDevices() { filesOnly_ = true; }
    const std::string& Error() const { return error_; }
    // True once a write has failed since the file was opened.
    bool Failed() const { return failed_; }

    // True when no character remains (a closed file is at its end).
    bool Eof();
    // Reads up to the next line end; the line end is dropped and the text is
    // cut to maxLen characters.
    std::string ReadLine(size_t maxLen = 80);
    // Skips whole lines that hold nothing but blanks and tabs.
    void SkipBlankLines();
    // Reads one character; -1 at the end.
    int ReadChar();
    // The next character without reading it; -1 at the end.
    int PeekChar();
    // Reads a decimal integer after white space; false when none is there.
    bool ReadInt(long& v);
    // Goes back to the start of the file.
    void Rewind();
    // The reading position, and a return to one (-1 when there is none).
    long Tell();
    void Seek(long at);

    // Each returns false when the text did not reach the file.
    bool Write(const std::string& s);
    bool WriteLn(const std::string& s = "");
    // Hands what is written to the system; on failure the file is cut back to
    // what the last good flush left, so that no line stays written in part.
    bool Flush();

  private:
    // Opens p for writing: emptied, or for appending.
    bool Open(const std::string& p, bool append);
    void Fail(int err);
    // Reads one byte within the reading limit; EOF at the end or the limit.
    int Get();
    void Unget(int c);
    std::FILE* f_ = nullptr;
    std::string path_;
    std::string tempPath_;   // the new file of a rewrite not yet committed
    std::string targetPath_; // the file it replaces: path_, or the target of the link path_ is
    std::string error_;
    bool crlf_ = false;
    bool failed_ = false;
    bool unsynced_ = true; // written to since the last Sync
    bool filesOnly_ = false;
    long flushedSize_ = 0;
    long readMax_ = -1;   // the bytes a reader may read; -1 for no limit
    long readLimit_ = -1; // the bytes that may still be read
};

// The mark in the name of the new file of a whole-file rewrite:
// "." + the file's name + this mark + six letters or digits.
constexpr const char* RewriteMark = ".gogame-";

// Removes from folder the new files of whole-file rewrites of files whose
// names end in extension (any letter case) that a program left behind when it
// ended before its commit: files of the running user that no running rewrite
// holds.  A file of the older naming ("." + name + "." + six letters or
// digits, without the mark) is removed only when it also holds a game
// record, has a mkstemp-like ending and has been left unchanged for an hour.
// Returns the number of files removed.
int RemoveStaleRewrites(const std::string& folder, const std::string& extension);

// Waits until the entries of a folder (the renames of commits made with
// FolderSync::Later) are on the disk; false, with the reason, when that
// failed.
bool SyncFolder(const std::string& folder, std::string& why);

// Returns text with every control byte (and DEL) written as \xNN, so that a
// message quoting a bad file or argument never sends raw control bytes to a
// terminal.
std::string EscapeControl(const std::string& text);

} // namespace go
