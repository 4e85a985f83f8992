// The quiet trace: log lines as the console has them, nothing
// drawn, consistency messages stopping the run or kept for a report.
#include "records/quiet_trace.h"

#include "records/game_log.h"
#include "records/session.h"

namespace go {

// Writes a line to the game log.
void QuietTrace::Log(const std::string& line) {
    LogLine(s_, line);
}

// Writes text to the game log without a line end.
void QuietTrace::LogText(const std::string& text) {
    go::LogText(s_, text);
}

// Stops the run with the message, or keeps it for the front end.
void QuietTrace::Consistency(const std::string& text, int) {
    std::string t = text;
    if (t.empty() || t.back() != '\n') t += '\n';
    if (StopOnConsistency) throw ConsistencyStop(t);
    messages_ += t;
}

// Gives the kept messages and forgets them.
std::string QuietTrace::TakeMessages() {
    std::string m;
    m.swap(messages_);
    return m;
}

} // namespace go
