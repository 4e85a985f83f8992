// A game in memory without its console: the engine, the platform it runs
// on, the game being played and the files kept open.  The batch modes (the
// analysis report, the bench) and GTP run on one with the quiet trace; the
// console's game object (display/game.h) adds its own trace and keys.
#pragma once

#include "movegen/engine.h"
#include "platform/platform.h"
#include "records/file_state.h"
#include "records/quiet_trace.h"
#include "records/session_state.h"

namespace go {

// Holds the quiet trace, so that it is made before the engine that points
// to it.
struct QuietTraceOwner {
    explicit QuietTraceOwner(Session& s) : quiet(s) {}
    // The trace of the modes that draw nothing.
    QuietTrace quiet;
};

struct Session : QuietTraceOwner, Engine {
    explicit Session(Platform& p) : QuietTraceOwner(*this), Engine(quiet), plat(p) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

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
    Engine EngineCopy() {
        Engine e = *this;
        e.tracer = &quiet;
        return e;
    }
};

} // namespace go
