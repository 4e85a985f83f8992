// The board layer's part of the engine: the position, the switches the
// rules read, the random generator and the trace seam.  The analysis and the move generation add
// their state on top of it (analysis/analysis_engine.h, movegen/engine.h).
#pragma once

#include "board/board_state.h"
#include "board/engine_random.h"
#include "board/engine_trace.h"

namespace go {

struct BoardEngine {
    explicit BoardEngine(EngineTrace& t) : tracer(&t) {}
    BoardEngine(const BoardEngine&) = default;
    BoardEngine& operator=(const BoardEngine&) = default;

    BoardState b;
    bool DebugOn = false;
    bool LogOn = false;
    // The generator of the machine's noise and of the random move; a session
    // seeds it once, the terminal again from the clock at every entry to play.
    EngineRandom Random;

    // The seam every trace and log line of the engine goes through.
    EngineTrace& trace() const { return *tracer; }
    EngineTrace* tracer;
};

} // namespace go
