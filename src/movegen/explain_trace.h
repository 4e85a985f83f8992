// The trace that watches one machine move for "why did it play there?": it
// keeps the merit map after every step and the noise of every point, and,
// when asked, the tables the steps worked from; every event also goes on to
// the trace the engine had, so the move runs as it would without it.
#pragma once

#include <array>
#include <string>

#include "analysis/analysis_state.h"
#include "board/forwarding_trace.h"

namespace go {

struct Engine;

// What a watched machine move left: the maps by step (Reported tells which
// steps reported), the noise, the position, and with tables the position's
// tables as the steps saw them.
struct MoveWatch {
    std::array<IntMap, MoveStepCount> Maps{};
    std::array<bool, MoveStepCount> Reported{};
    IntMap Noise{};
    BoardMap Board{}; // the position as the move began

    // Kept only with tables.
    bool Tables = false;
    int16_t LastX = 0, LastY = 0; // the last move as the machine read it
    Colour LastColour = 0;
    int MovesPlayed = 0;
    LinkRec AttackedLink{};
    std::string AnalysisTables; // the analysis pass' tables as --analyse prints them
    IntMap UnitMap{};
    BoardMap GroupMap{};
    IntMap GroupNumMap{};
    Colour Side = Black;
    GroupTable SideGroups{}; // the side's groups as the group analysis left them
    int SideGroupCount = 0;
    std::array<ApproachRec, MaxApproaches + 1> Approaches{};
};

class ExplainTrace : public ForwardingTrace {
  public:
    // Becomes the trace of g, the engine the move runs on (a copy of the
    // game's); the trace g had gets every event as well.
    ExplainTrace(Engine& g, bool tables);
    // Gives g its own trace back.
    ~ExplainTrace() override;
    ExplainTrace(const ExplainTrace&) = delete;
    ExplainTrace& operator=(const ExplainTrace&) = delete;

    const MoveWatch& Watch() const { return watch_; }

    void StepDone(MoveStep step, const IntMap& merit) override;
    void NoiseDrawn(const IntMap& noise) override;

  private:
    Engine& g_;
    MoveWatch watch_;
};

} // namespace go
