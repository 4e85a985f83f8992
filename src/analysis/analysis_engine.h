// The analysis layer's part of the engine: the board layer's with the
// tables of the position analysis.
#pragma once

#include "analysis/analysis_state.h"
#include "board/board_engine.h"

namespace go {

struct AnalysisEngine : BoardEngine {
    using BoardEngine::BoardEngine;
    AnalysisState an;
};

} // namespace go
