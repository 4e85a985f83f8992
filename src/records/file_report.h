// Telling the user about a file that cannot be written: the path and the
// system's reason on the bottom line of the screen, kept for the end of the
// program, where they are repeated on standard error.
#pragma once

#include <string>

namespace go {

struct Session;

// The bottom line of the screen, where file errors are shown.
constexpr int FileErrorRow = 25;
// The pause that lets the user read a file message.
constexpr int FileMessageMs = 2000;
// At most this many file errors are kept for the end of the program.
constexpr size_t KeptFileErrors = 20;

// Shows the message on the bottom line, pauses, and keeps it.
void ReportFileError(Session& g, const std::string& message);
// Keeps a message for the end of the program without showing it.
void KeepFileError(Session& g, const std::string& message);
// Tells whether the reason an open failed with is that the file is missing.
bool FileIsMissing(const std::string& why);
// Tells the user on the bottom line why a file that is there could not be
// read (a device or a pipe, a file too large); nothing for a missing file,
// which each reader reports in its own words.
void ReportUnreadableFile(Session& g, const std::string& path, const std::string& why);

} // namespace go
