// The terminal backend: the cell buffer shown through ncursesw in the PC's
// colours, PC key codes made from curses keys, the real clock, the terminal
// bell.  Only this module includes curses.
#pragma once

#include <deque>

#include "platform/platform.h"

namespace go {

// How the 16 PC colours reach the terminal.
enum class ColourMode {
    None,     // no colours: the cells in the terminal's default colours
    Eight,    // 8 colours: bright foregrounds shown bold
    Sixteen,  // the terminal's own 16 colours (its theme)
    Pc256,    // the fixed 256-colour entries nearest to the PC palette
    PcDirect, // the PC palette's exact RGB values on a direct-colour terminal
};

class TerminalPlatform : public Platform {
  public:
    // With ownPalette the terminal's own 16 colours are used even where the
    // PC palette could be shown.
    explicit TerminalPlatform(bool ownPalette = false);
    ~TerminalPlatform() override;

    int ReadKey() override;
    bool KeyPressed() override;
    void Delay(int ms) override;
    ClockTime TimeOfDay() override;
    CalendarDate Today() override;
    bool ClockSeed(uint32_t& seed) override;
    void Tone(int freq, int ms) override;
    std::string DataFilePath(const std::string& name) override;
    void Present() override;

  private:
    // Reads from curses into the key queue; returns false when nothing came.
    bool Poll(int timeoutMs);
    void Render(bool force);
    void SetUpColours(bool ownPalette);
    std::deque<int> keys_;
    uint64_t shownVersion_ = ~0ull;
    bool hasBlink_ = true; // else blink is shown as reverse video
    // The locale writes UTF-8; else the PC's characters beyond ASCII are
    // drawn with the alternate character set or as ASCII.
    bool utf8_ = true;
    std::string acsLetters_; // the alternate characters the terminal draws
    ColourMode colours_ = ColourMode::None;
};

// Chooses how the PC colours are shown on a terminal with the given numbers
// of colours and colour pairs.
ColourMode ChooseColourMode(bool hasColours, int colours, int pairs, bool ownPalette);

// Puts the terminal back as it was; safe to call more than once and from
// the fatal-signal handler.
void RestoreTerminal();

} // namespace go
