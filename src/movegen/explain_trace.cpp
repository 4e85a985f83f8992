// The trace that keeps the merit map after every step of a machine move,
// the noise of every point and the tables the steps worked from.
#include "movegen/explain_trace.h"
#include "analysis/analysis_text.h"

#include "movegen/engine.h"

namespace go {

// Puts itself between g and the trace g had.
ExplainTrace::ExplainTrace(Engine& g, bool tables) : ForwardingTrace(g.trace()), g_(g) {
    watch_.Tables = tables;
    g_.tracer = this;
}

// Gives g the trace it had before.
ExplainTrace::~ExplainTrace() {
    g_.tracer = &Inner();
}

// Keeps the map the step left and, with tables, what the step worked from.
void ExplainTrace::StepDone(MoveStep step, const IntMap& merit) {
    const int i = static_cast<int>(step);
    watch_.Maps[static_cast<size_t>(i)] = merit;
    watch_.Reported[static_cast<size_t>(i)] = true;
    ForwardingTrace::StepDone(step, merit);
    const BoardState& b = g_.b;
    if (step == MoveStep::Base) watch_.Board = b.BanMap;
    if (!watch_.Tables) return;
    const AnalysisState& an = g_.an;
    switch (step) {
    case MoveStep::Base:
        // The last move and the attacked link are read before the base merits.
        watch_.LastX = g_.mv.LastX;
        watch_.LastY = g_.mv.LastY;
        watch_.LastColour = g_.mv.LastColour;
        watch_.MovesPlayed = b.MoveListNext - 1;
        watch_.AttackedLink = g_.mv.AttackedLink;
        break;
    case MoveStep::AnalysisPass:
        watch_.AnalysisTables = AnalysisReport(g_);
        watch_.UnitMap = b.UnitMap;
        watch_.GroupMap = b.GroupMap;
        watch_.GroupNumMap = b.GroupNumMap;
        break;
    case MoveStep::Analyze: {
        const bool black = b.SideToMove == Black;
        watch_.Side = b.SideToMove;
        watch_.SideGroups = black ? an.BlackGroups : an.WhiteGroups;
        watch_.SideGroupCount = black ? an.BlackGroupCount : an.WhiteGroupCount;
        watch_.Approaches = an.Approaches;
        break;
    }
    default:
        break;
    }
}

// Keeps the noise of every point.
void ExplainTrace::NoiseDrawn(const IntMap& noise) {
    watch_.Noise = noise;
    ForwardingTrace::NoiseDrawn(noise);
}

} // namespace go
