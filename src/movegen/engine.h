// The whole engine: the position, its analysis and the move generation's
// state, the switches they read and the trace seam.  A front end holds one
// (the console's game object derives from it); nothing in it knows a screen.
#pragma once

#include "analysis/analysis_engine.h"
#include "movegen/machine_settings.h"
#include "movegen/movegen_state.h"
#include "movegen/opening_state.h"

namespace go {

struct Engine : AnalysisEngine {
    using AnalysisEngine::AnalysisEngine;
    MoveGenState mv;
    OpeningState op;
    // How the machine plays; a new game keeps it.
    MachineSettings Settings;
};

} // namespace go
