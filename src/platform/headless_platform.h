// The headless backend: an in-memory screen, keys from a script, a virtual
// clock that pauses advance at once, screen dumps on standard output and
// tones on standard error.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/output_check.h"
#include "platform/platform.h"

namespace go {

struct ScriptToken {
    enum Kind { Key, Dump, Raise, Window } kind = Key;
    int code = 0; // the key code, or the second code of an extended key
    bool extended = false;
    int signo = 0;     // for Raise
    long afterMs = -1; // <after:MS> before this token; -1 when none
    int cols = 0;      // for Window: the new size of the window
    int rows = 0;
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the key notation; throws ScriptError on an unknown <name>.
std::deque<ScriptToken> ParseKeyScript(const std::string& script);

struct HeadlessOptions {
    long clockMs = 10L * 3600 * 1000; // time of day at the start
    CalendarDate date{1989, 10, 10};
    bool dumpColours = false;
    long maxVirtualMs = 86400000;
};

class HeadlessPlatform : public Platform {
  public:
    HeadlessPlatform(std::deque<ScriptToken> script, HeadlessOptions opts);

    int ReadKey() override;
    bool KeyPressed() override;
    void Delay(int ms) override;
    ClockTime TimeOfDay() override;
    CalendarDate Today() override { return opts_.date; }
    bool ClockSeed(uint32_t&) override { return false; }
    void Tone(int freq, int ms) override;
    // Data files are found as the terminal finds them (ProgramDataPath).
    std::string DataFilePath(const std::string& name) override { return ProgramDataPath(name); }

    // Writes the screen to standard output in the dump format.
    void DumpScreen();
    // Standard output, where the dumps go, checked.
    OutputCheck& Output() { return out_; }
    long VirtualMs() const { return nowMs_; }

  private:
    void AdvanceTo(long t);
    long DueTime(const ScriptToken& t) const {
        return t.afterMs >= 0 ? lastReadMs_ + t.afterMs : nowMs_;
    }
    void RunTimedEvents(long upTo);
    // Acts on a token that is not a key: a dump, a signal or a new window size.
    void RunEvent(const ScriptToken& t);
    // Drops the key at the front of the script, typed behind the request for
    // a larger window.
    void DropKey();

    std::deque<ScriptToken> script_;
    HeadlessOptions opts_;
    long nowMs_ = 0;
    long lastReadMs_ = 0;
    int pendingSecond_ = -1;
    int windowCols_ = ScreenCols, windowRows_ = ScreenRows;
    OutputCheck out_{stdout};
};

} // namespace go
