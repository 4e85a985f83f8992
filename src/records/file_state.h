// The files the game keeps open (the game log, the save file and the stored
// game being replayed), and the plain record of what the session knows about
// its files, which a copy of the session's state carries whole.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/text_file.h"

namespace go {

struct FileState {
    TextFile GameLog;
    TextFile SaveFile;
    TextFile GameFile;
};

struct FileRec {
    std::string SavePath; // the name SaveFile is bound to
    CalendarDate LogDate; // the date read at start-up for the log header
    bool LogHeaderWritten = false;
    std::vector<std::string> Errors; // the file errors told to the user
    // A save file whose saving stopped on a write error, and the handicap its
    // move lines were written with; a take-back cuts it back so that it
    // never holds a move the board no longer has.  Empty when there is none.
    std::string StoppedSavePath;
    int StoppedSaveHandicap = 0;
};

} // namespace go
