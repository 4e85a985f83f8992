// The terminal backend: the cell buffer shown through ncursesw, PC key codes
// made from curses keys, the real clock, the terminal bell.  Only this module
// includes curses.
#pragma once

#include <deque>

#include "platform/platform.h"

namespace go {

class TerminalPlatform : public Platform {
  public:
    TerminalPlatform();
    ~TerminalPlatform() override;

    int ReadKey() override;
    bool KeyPressed() override;
    void Delay(int ms) override;
    ClockTime TimeOfDay() override;
    CalendarDate Today() override;
    void Randomize() override;
    void Tone(int freq, int ms) override;
    std::string DataFilePath(const std::string& name) override;
    void Present() override;

  private:
    // Reads from curses into the key queue; returns false when nothing came.
    bool Poll(int timeoutMs);
    void Render(bool force);
    std::deque<int> keys_;
    uint64_t shownVersion_ = ~0ull;
    bool hasBlink_ = true;        // else blink is shown as reverse video
    bool sixteenColours_ = false; // else bright colours are shown bold
};

// Puts the terminal back as it was; safe to call more than once and from
// the fatal-signal handler.
void RestoreTerminal();

} // namespace go
