// The board layer's part of the engine: the position, the switches the
// rules read and the trace seam.  The analysis and the move generation add
// their state on top of it (analysis/analysis_engine.h, movegen/engine.h).
#pragma once

#include "board/board_state.h"
#include "board/engine_trace.h"

namespace go {

struct BoardEngine {
    explicit BoardEngine(EngineTrace& t) : tracer(&t) {}
    BoardEngine(const BoardEngine&) = default;
    BoardEngine& operator=(const BoardEngine&) = default;

    BoardState b;
    bool DebugOn = false;
    bool LogOn = false;

    // The seam every trace, log line and key poll of the engine goes through.
    EngineTrace& trace() const { return *tracer; }
    EngineTrace* tracer;
};

} // namespace go
