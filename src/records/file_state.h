// The files the game keeps open: the game log, the save file and the stored
// game being replayed.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/text_file.h"

namespace go {

struct FileState {
    TextFile GameLog;
    TextFile SaveFile;
    std::string SavePath; // the name SaveFile is bound to
    TextFile GameFile;
    CalendarDate LogDate; // the date read at start-up for the log header
    bool LogHeaderWritten = false;
    std::vector<std::string> Errors; // the file errors told to the user
};

} // namespace go
