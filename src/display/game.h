// One game in memory: every piece of state the program keeps once (the
// engine, the game being played, the files) with the platform it draws and
// reads through, and the console's trace that shows the engine at work.  A
// test builds a fresh game with `Game g(platform);`.
#pragma once

#include "display/console_trace.h"
#include "records/session.h"
#include "records/study_state.h"

namespace go {

struct Game : Session {
    explicit Game(Platform& p) : Session(p), console(*this) { tracer = &console; }

    // The trace that draws the engine's events on the screen.
    ConsoleTrace console;

    // The replay's guess mode.
    StudyState study;

    char LastKey = ' ';
    // The text of the last "5- Find" of the file selection in this run, in
    // lower case; an empty answer searches for it again.
    std::string LastFind;
    // True while the debug menu runs, so that a pause inside it never opens
    // it again.
    bool DebugMenuOpen = false;
};

} // namespace go
