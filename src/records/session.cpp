// The session's engine, made with the session and named by its parts.
#include "records/session.h"

#include "movegen/engine.h"

namespace go {

// Makes the engine, reporting to the quiet trace, and names its parts.
Session::Session(Platform& p)
    : QuietTraceOwner(*this), engine_(std::make_unique<Engine>(quiet)), b(engine_->b),
      an(engine_->an), mv(engine_->mv), op(engine_->op), Settings(engine_->Settings),
      DebugOn(engine_->DebugOn), LogOn(engine_->LogOn), Random(engine_->Random),
      tracer(engine_->tracer), plat(p) {}

Session::~Session() = default;

// Gives the engine as its analysis layer.
Session::operator AnalysisEngine&() {
    return *engine_;
}
Session::operator const AnalysisEngine&() const {
    return *engine_;
}

// Gives the engine as its board layer.
Session::operator BoardEngine&() {
    return *engine_;
}
Session::operator const BoardEngine&() const {
    return *engine_;
}

// Copies the engine with the quiet trace.
Engine Session::EngineCopy() {
    Engine e = *engine_;
    e.tracer = &quiet;
    return e;
}

} // namespace go
