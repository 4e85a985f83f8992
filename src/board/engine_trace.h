// The one way the engine reports to whoever runs it: the progress labels
// and pauses of the traces, point marks, the table displays, consistency
// messages, the game-log lines, the noise of the candidate choice and the end
// of each step of the machine move with its merit map; and the one thing it
// asks, the host's request between two trials of the look-ahead.  The
// console draws every event as its screen always has; GTP, the bench and the
// analysis report draw nothing.  Every event does nothing unless a front end
// says otherwise.  A trace that watches another derives from ForwardingTrace
// (board/forwarding_trace.h).
#pragma once

#include <cstdint>
#include <string>

#include "board/board_state.h"

namespace go {

// The steps of a machine move in the order they run: the base merits, the
// opening's corners and sides, the analysis pass (which gives no merit) and
// the move generators.
enum class MoveStep : uint8_t {
    Base,
    Corners,
    Sides,
    AnalysisPass,
    Analyze,
    Suicide,
    DefendLink,
    ContestedLinks,
    AttackLinks,
    AttackWeakUnits,
    ThreeInRow,
    DefendUnits,
    BoostInfluence,
    StrengthenLinks,
};
constexpr int MoveStepCount = static_cast<int>(MoveStep::StrengthenLinks) + 1;

// What the host asks of the look-ahead between two trials: nothing, the
// debug switch toggled, a hold (the host has waited for a line before it
// answers) or a stop, the untried candidates left untried.
enum class LookAheadRequest : uint8_t { None, ToggleDebug, Hold, Stop };

// The tables of the analysis and of the machine move, which the layers above
// this one define; the events that show them carry them, so that a trace
// shows the tables of the engine the event comes from.
struct AnalysisState;
struct MoveGenState;

class EngineTrace {
  public:
    virtual ~EngineTrace() = default;

    // ---- Progress and pauses ----------------------------------------------
    // The label of the step of the machine move now running.
    virtual void Progress(const std::string& /*label*/) {}
    // Holds a trace on view for a moment (the console's "Wait" pause).
    virtual void Pause() {}

    // ---- Point marks --------------------------------------------------------
    // Three characters on a coloured background over the point (x, y).
    virtual void MarkPoint(int /*x*/, int /*y*/, const std::string& /*text*/, int /*colour*/) {}
    // The point (x, y) shown again as the board has it.
    virtual void UnmarkPoint(int /*x*/, int /*y*/) {}
    // A stone left or came back to (x, y) outside the look-ahead: a capture
    // taken off the board or a take-back putting captured stones back.
    virtual void PointChanged(int /*x*/, int /*y*/) {}

    // ---- The board's traces -------------------------------------------------
    // A move refused by the legality check, in three lines.
    virtual void IllegalMove(const std::string& /*l1*/, const std::string& /*l2*/,
                             const std::string& /*l3*/) {}
    // The capture ring after a capture.
    virtual void ShowCaptures() {}
    // Merit not given to (x, y) because a stone stands there.
    virtual void BumpOnStone(const std::string& /*title*/, int /*x*/, int /*y*/, int16_t /*n*/) {}
    // A stone at (x, y) whose unit number u is in no unit table.
    virtual void StoneWithoutUnit(int /*x*/, int /*y*/, PosState /*state*/, int16_t /*u*/) {}

    // ---- The analysis' traces -----------------------------------------------
    // The game stage just found.
    virtual void GameStage(int /*stage*/) {}
    // One group of colour c just built from its units and links: the group,
    // link and unit tables of colour c in tables, the first linkCount links
    // and unitCount units of them.
    virtual void ShowGroup(Colour /*c*/, int16_t /*group*/, int16_t /*linkCount*/,
                           int16_t /*unitCount*/, const AnalysisState& /*tables*/) {}
    // The approach table of tables under a title.
    virtual void ShowApproaches(const std::string& /*title*/, const AnalysisState& /*tables*/) {}
    // Entries 1..count of a point list under a title.
    virtual void ShowPointList(const std::string& /*title*/, int16_t /*count*/,
                               const PointList& /*list*/) {}

    // ---- The machine move's traces ------------------------------------------
    // A machine move (or its second half) begins for the side to move.
    virtual void MachineMoveBegins(bool /*beginning*/, bool /*sidesDone*/) {}
    // The opening step begins: the corners, then the sides.
    virtual void OpeningBegins() {}
    // The candidates with their merits, and the whole merit map.
    virtual void ShowMerits(const MoveGenState& /*candidates*/, const IntMap& /*merit*/) {}
    // The distances between the three vacancies of a group.
    virtual void ThreeInRow(int16_t /*d12*/, int16_t /*d13*/, int16_t /*d23*/) {}
    // A short remark of a generator, from column 1 of row (the place the
    // last text left off when row is 0).
    virtual void Remark(const std::string& /*text*/, int /*row*/ = 0) {}
    // A step of the machine move is over, merit holding the merit map as the
    // step left it.  Every step reports, also one that does not run in this
    // move (it leaves the map as the step before it did).
    virtual void StepDone(MoveStep /*step*/, const IntMap& /*merit*/) {}

    // ---- Consistency ----------------------------------------------------------
    // A table found inconsistent: lines ended by "\n" (the last may have
    // none), from column 1 of row (where the last text left off when row is
    // 0); the console waits for Enter, the batch modes stop.
    virtual void Consistency(const std::string& /*text*/, int /*row*/ = 0) {}

    // ---- The look-ahead's request ---------------------------------------------
    // The host's request between two trials.
    virtual LookAheadRequest Request() { return LookAheadRequest::None; }

    // ---- Noise ----------------------------------------------------------------
    // The noise the candidate choice added to the merit of every point, drawn
    // from the engine's generator.
    virtual void NoiseDrawn(const IntMap& /*noise*/) {}

    // ---- The game log ---------------------------------------------------------
    // One line, and text without a line end; written while logging is on.
    virtual void Log(const std::string& /*line*/) {}
    virtual void LogText(const std::string& /*text*/) {}
};

// Marks the point of a packed point; one off the board is passed over.
void MarkPacked(EngineTrace& t, const PackedPoint& p, const std::string& text, int colour);
// Shows the point of a packed point again as the board has it.
void UnmarkPacked(EngineTrace& t, const PackedPoint& p);

} // namespace go
