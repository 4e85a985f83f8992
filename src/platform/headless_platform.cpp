// Script parsing, the virtual clock and the screen dump format.
#include "platform/headless_platform.h"

#include <csignal>
#include <cstdio>
#include <map>

#include "platform/cp437.h"
#include "platform/signals.h"
#include "platform/window_size.h"

namespace go {

// Reads "window:COLSxROWS", a new size of the window, into a Window token.
static bool ParseWindowSize(const std::string& name, ScriptToken& t) {
    int cols = 0, rows = 0;
    char tail = 0;
    // The %c after the second number catches leftover text: "window:80x25" converts 2 items and
    // passes, while "window:80x25a" converts 3 and "window:80" only 1, so both are refused.
    if (std::sscanf(name.c_str(), "window:%dx%d%c", &cols, &rows, &tail) != 2) return false;
    if (cols < 1 || rows < 1 || cols > 1000 || rows > 1000) return false;
    t.kind = ScriptToken::Window;
    t.cols = cols;
    t.rows = rows;
    return true;
}

// The longest delay a script may give is 999999999 ms, about eleven days.
constexpr size_t MaxDelayDigits = 9;

// Walks the script once, i being the next unread byte. Line breaks are skipped, so a script may be
// wrapped and Enter has to be written <Enter>. An <after:MS> makes no token itself but waits for
// the next push.
std::deque<ScriptToken> ParseKeyScript(const std::string& script) {
    // The flag marks extended keys, which ReadKey delivers as 0 and then the code.
    static const std::map<std::string, std::pair<int, bool>> names = {
        {"Enter", {13, false}},      {"Esc", {27, false}},          {"Space", {32, false}},
        {"BS", {8, false}},          {"Tab", {9, false}},           {"Ctrl-S", {19, false}},
        {"lt", {'<', false}},        {"Up", {key::Up, true}},       {"Down", {key::Down, true}},
        {"Left", {key::Left, true}}, {"Right", {key::Right, true}}, {"Home", {key::Home, true}},
        {"End", {key::End, true}},   {"PgUp", {key::PgUp, true}},   {"PgDn", {key::PgDn, true}},
        {"Ins", {key::Ins, true}},   {"Del", {key::Del, true}},     {"KP5", {key::Pad5, true}},
    };
    std::deque<ScriptToken> out;
    long after = -1;
    size_t i = 0;
    // Gives the waiting delay to this token, in place of the -1 it was built with, and clears it,
    // so that a delay applies to one token only.
    auto push = [&](ScriptToken t) {
        t.afterMs = after;
        after = -1;
        out.push_back(t);
    };
    while (i < script.size()) {
        char c = script[i];
        if (c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        if (c != '<') {
            push({ScriptToken::Key, static_cast<unsigned char>(c), false, 0, -1});
            ++i;
            continue;
        }
        size_t close = script.find('>', i);
        if (close == std::string::npos)
            throw ScriptError("unclosed '<' at position " + std::to_string(i));
        std::string name = script.substr(i + 1, close - i - 1);
        i = close + 1;
        if (auto it = names.find(name); it != names.end()) {
            push({ScriptToken::Key, it->second.first, it->second.second, 0, -1});
        } else if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
                   name.find_first_not_of("0123456789", 1) == std::string::npos &&
                   std::stoi(name.substr(1)) >= 1 && std::stoi(name.substr(1)) <= 10) {
            // Function-key codes run on from F1 = 59, so F10 gives 59 + 10 - 1 = 68.
            push({ScriptToken::Key, key::F1 + std::stoi(name.substr(1)) - 1, true, 0, -1});
        } else if (name == "dump") {
            push({ScriptToken::Dump, 0, false, 0, -1});
        } else if (name.rfind("after:", 0) == 0 && name.size() > 6 &&
                   name.find_first_not_of("0123456789", 6) == std::string::npos) {
            // A delay has at most MaxDelayDigits digits, so that the clock
            // arithmetic never overflows.
            if (name.size() - 6 > MaxDelayDigits)
                throw ScriptError("delay too long in <" + name.substr(0, 40) + ">");
            after = std::stol(name.substr(6));
        } else if (ScriptToken w; ParseWindowSize(name, w)) {
            push(w);
        } else if (name == "raise:TERM" || name == "raise:HUP" || name == "raise:INT") {
            int s = name == "raise:TERM" ? SIGTERM : name == "raise:HUP" ? SIGHUP : SIGINT;
            push({ScriptToken::Raise, 0, false, s, -1});
        } else {
            throw ScriptError("unknown key name <" + name.substr(0, 40) + ">");
        }
    }
    return out;
}

HeadlessPlatform::HeadlessPlatform(std::deque<ScriptToken> script, HeadlessOptions opts)
    : script_(std::move(script)), opts_(opts) {
    InstallSignalHandlers();
}

// Runs the delayed events at the front of the script that fall due by upTo, stopping at the first
// key or undelayed event so that script order holds. Delays count from the last key read, not from
// the previous event: with that read at 0, <after:100><dump><after:250><dump> dumps at 100 and
// 250.
void HeadlessPlatform::RunTimedEvents(long upTo) {
    while (!script_.empty() && script_.front().kind != ScriptToken::Key &&
           script_.front().afterMs >= 0 && DueTime(script_.front()) <= upTo) {
        ScriptToken t = script_.front();
        script_.pop_front();
        if (DueTime(t) > nowMs_) nowMs_ = DueTime(t);
        RunEvent(t);
    }
}

void HeadlessPlatform::RunEvent(const ScriptToken& t) {
    if (t.kind == ScriptToken::Dump) {
        DumpScreen();
    } else if (t.kind == ScriptToken::Window) {
        windowCols_ = t.cols;
        windowRows_ = t.rows;
    } else {
        std::raise(t.signo);
        CheckSignals();
    }
}

void HeadlessPlatform::DropKey() {
    script_.pop_front();
    // A dropped key counts as read for the timing, so the next token's delay starts here.
    lastReadMs_ = nowMs_;
}

// Moves the virtual clock to t, running the events due on the way. When t lies past maxVirtualMs,
// the events due up to the limit still run, then the program ends with code 4.
void HeadlessPlatform::AdvanceTo(long t) {
    if (t > opts_.maxVirtualMs) {
        RunTimedEvents(opts_.maxVirtualMs);
        nowMs_ = opts_.maxVirtualMs;
        throw ProgramExit{4};
    }
    RunTimedEvents(t);
    if (t > nowMs_) nowMs_ = t;
}

int HeadlessPlatform::ReadKey() {
    CheckSignals();
    if (pendingSecond_ >= 0) {
        int k = pendingSecond_;
        pendingSecond_ = -1;
        return k;
    }
    for (;;) {
        // An exhausted script ends the program with code 3 instead of waiting for a key that
        // cannot come.
        if (script_.empty()) throw ProgramExit{3};
        ScriptToken t = script_.front();
        // In a<after:500>b with a read at 0, b is due at 500: after a Delay(300) the clock moves
        // on by 200, and after a Delay(800) b is read at once.
        long due = DueTime(t);
        if (due > nowMs_) {
            AdvanceTo(due);
            continue; // timed events before it may have run
        }
        if (t.kind != ScriptToken::Key) {
            script_.pop_front();
            RunEvent(t);
            continue;
        }
        // While the window is too small, keys are lost until a Window token makes it fit.
        if (!WindowFits(windowCols_, windowRows_)) {
            DropKey();
            continue;
        }
        script_.pop_front();
        lastReadMs_ = nowMs_;
        if (t.extended) {
            pendingSecond_ = t.code;
            return 0;
        }
        return t.code;
    }
}

bool HeadlessPlatform::KeyPressed() {
    CheckSignals();
    if (pendingSecond_ >= 0) return true;
    for (;;) {
        RunTimedEvents(nowMs_);
        if (script_.empty()) return false;
        const ScriptToken& t = script_.front();
        // Only a key whose <after:MS> has run out counts as typed. An undelayed key stays in the
        // script for ReadKey, and polling reports false for it.
        bool typed = t.kind == ScriptToken::Key && t.afterMs >= 0 && DueTime(t) <= nowMs_;
        if (!typed || WindowFits(windowCols_, windowRows_)) return typed;
        // This removes the token t refers to, so t must not be used afterwards; the loop fetches
        // the new front.
        DropKey();
    }
}

void HeadlessPlatform::Delay(int ms) {
    CheckSignals();
    if (ms > 0) AdvanceTo(nowMs_ + ms);
}

ClockTime HeadlessPlatform::TimeOfDay() {
    // The remainder wraps the clock at midnight. A start of 36000000 (10:00) plus 61230 ms gives
    // 10:01:01.23.
    long t = (opts_.clockMs + nowMs_) % 86400000L;
    ClockTime c;
    c.Hour = static_cast<int16_t>(t / 3600000);
    c.Minute = static_cast<int16_t>(t / 60000 % 60);
    c.Second = static_cast<int16_t>(t / 1000 % 60);
    c.Hundredths = static_cast<int16_t>(t / 10 % 100);
    return c;
}

void HeadlessPlatform::Tone(int freq, int ms) {
    std::fprintf(stderr, "tone %d %d\n", freq, ms);
    std::fflush(stderr);
    Delay(ms);
}

void HeadlessPlatform::DumpScreen() {
    ClockTime c = TimeOfDay();
    char head[80];
    std::snprintf(head, sizeof head, "=== screen %02d:%02d:%02d.%02d cursor %d,%d\n", c.Hour,
                  c.Minute, c.Second, c.Hundredths, screen_.CursorCol(), screen_.CursorRow());
    std::string out = head;
    for (int r = 1; r <= ScreenRows; ++r) {
        for (int col = 1; col <= ScreenCols; ++col) {
            uint8_t ch = screen_.At(col, r).ch;
            // An unset cell, character 0, prints as a space so that the columns stay aligned.
            out += Utf8(ch == 0 ? U' ' : Cp437ToUnicode(ch));
        }
        out += '\n';
    }
    if (opts_.dumpColours) {
        for (int r = 1; r <= ScreenRows; ++r) {
            for (int col = 1; col <= ScreenCols; ++col) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", screen_.At(col, r).attr);
                out += hex;
            }
            out += '\n';
        }
    }
    // The results need no test here, because out_ keeps the first failure and Output() gives
    // access to it.
    out_.Write(out);
    out_.Flush();
}

} // namespace go
