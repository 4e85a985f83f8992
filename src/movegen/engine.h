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

// Sets the engine as a start-up sets a new game: an empty board with no units
// and no moves, no last move, Black to move, no captures, the unit and link
// counts and the sector lines cleared, the opening's flags and corners
// cleared, both switches off and HighWater 0.  The generator stays; the other
// analysis tables, the maps and the joseki library in memory keep what they
// had, as a start-up leaves them.
void ResetEngine(Engine& e);

// Makes the engine as a new one is, every table as made, keeping what a
// session keeps across its games: the settings, the generator, the joseki
// library in memory (and whether it is loaded) and the trace.
void RenewEngine(Engine& e);

} // namespace go
