// One game in memory: every piece of state the program keeps once, grouped
// by subsystem, with the platform it draws and reads through.  A test builds
// a fresh game with `Game g(platform);`.
#pragma once

#include "analysis/analysis_state.h"
#include "board/board_state.h"
#include "movegen/movegen_state.h"
#include "platform/platform.h"
#include "records/file_state.h"
#include "shell/shell_state.h"

namespace go {

struct Game {
    explicit Game(Platform& p) : plat(p) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Platform& plat;
    TextScreen& scr() { return plat.Screen(); }

    BoardState b;
    AnalysisState an;
    MoveGenState mv;
    ShellState sh;
    FileState files;

    bool DebugOn = false;
    bool LogOn = false;
    char LastKey = ' ';
    // True while the debug menu runs, so that a pause inside it never opens
    // it again.
    bool DebugMenuOpen = false;
};

} // namespace go
