// The trace of the modes that draw nothing and wait for nothing (GTP, the
// bench, the analysis report): game-log lines are written as the console
// writes them, and a consistency message
// either stops the run or is kept for the front end to report.
#pragma once

#include <stdexcept>
#include <string>

#include "board/engine_trace.h"

namespace go {

struct Session;

// Thrown by the quiet trace when a consistency message stops the run.
struct ConsistencyStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class QuietTrace : public EngineTrace {
  public:
    explicit QuietTrace(Session& s) : s_(s) {}

    void Log(const std::string& line) override;
    void LogText(const std::string& text) override;
    void Consistency(const std::string& text, int row = 0) override;

    // True: a consistency message throws ConsistencyStop; false: it is kept.
    bool StopOnConsistency = true;
    // Gives the messages kept since the last call, and forgets them.
    std::string TakeMessages();

  private:
    Session& s_;
    std::string messages_;
};

} // namespace go
