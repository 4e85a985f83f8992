// A game in memory without its console: the engine, the platform it runs
// on, the game being played and the files kept open.  The batch modes (the
// analysis report, the bench) and GTP run on one with the quiet trace; the
// console's game object (display/game.h) adds its own trace and keys.
//
// The engine is held apart (records/session.cpp makes it), so that this
// header needs none of the move generation's state: a change to it rebuilds
// only the front-end files that read it.  The session names the engine's
// parts as its own (g.b, g.an, g.mv, ...) and is taken wherever an engine
// procedure asks for the engine or one of its layers.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "records/file_state.h"
#include "records/quiet_trace.h"
#include "records/session_state.h"

namespace go {

struct BoardEngine;
struct AnalysisEngine;
struct Engine;
struct AnalysisState;
struct MoveGenState;
struct OpeningState;
struct MachineSettings;
class EngineRandom;

// Holds the quiet trace, so that it is made before the engine that points
// to it.
struct QuietTraceOwner {
    explicit QuietTraceOwner(Session& s) : quiet(s) {}
    // The trace of the modes that draw nothing.
    QuietTrace quiet;
};

struct Session : QuietTraceOwner {
    explicit Session(Platform& p);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

  private:
    std::unique_ptr<Engine> engine_;

  public:
    // The engine's parts, by the names the engine gives them.
    BoardState& b;
    AnalysisState& an;
    MoveGenState& mv;
    OpeningState& op;
    MachineSettings& Settings;
    bool& DebugOn;
    bool& LogOn;
    EngineRandom& Random;
    EngineTrace*& tracer;
    EngineTrace& trace() const { return *tracer; }

    // The engine itself, and the session taken as it or as one of its layers.
    Engine& eng() { return *engine_; }
    const Engine& eng() const { return *engine_; }
    operator Engine&() { return *engine_; }
    operator const Engine&() const { return *engine_; }
    operator AnalysisEngine&();
    operator const AnalysisEngine&() const;
    operator BoardEngine&();
    operator const BoardEngine&() const;

    Platform& plat;
    TextScreen& scr() { return plat.Screen(); }

    SessionState sh;
    FileState files;
    FileRec fileRec;

    // Sends the engine's traces to the quiet trace.
    void UseQuietTrace() { tracer = &quiet; }
    // Gives a copy of the engine for a machine move or a pass that must leave
    // the game as it is: it reports to the quiet trace and draws from its own
    // copy of the generator.
    Engine EngineCopy();
};

} // namespace go
