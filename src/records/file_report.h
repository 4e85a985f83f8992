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

} // namespace go
