// ncursesw behind the platform interface.
#include "platform/terminal_platform.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <exception>
#include <thread>

#include "platform/cp437.h"
#include "platform/pc_palette.h"
#include "platform/signals.h"
#include "platform/window_size.h"

namespace go {

namespace {
// Curses owns the one terminal of the process; the fatal-signal handler must
// know whether it is to be given back.
bool cursesActive = false;

extern "C" void OnFatalSignal(int signo) {
    RestoreTerminal();
    std::signal(signo, SIG_DFL);
    std::raise(signo);
}

// The PC's colour numbers in curses' order: blue and red, cyan and brown swap.
constexpr short PcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Gives the colour pair of a PC attribute: one pair per background and
// foreground, the bright foregrounds shown bold where only 8 colours exist.
short PairFor(uint8_t attr, ColourMode mode) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    if (mode == ColourMode::None) return 0;
    if (mode != ColourMode::Eight) return static_cast<short>(1 + bg * 16 + fg);
    int pair = 1 + bg * 8 + (fg & 7);
    return static_cast<short>(pair < COLOR_PAIRS ? pair : 0);
}

// Tells whether a cell is part of one of White's stones: the glyphs 17, 219
// and 16 on the board's brown.
bool IsWhiteStoneCell(const Cell& cell) {
    constexpr int Brown = 6;
    return ((cell.attr >> 4) & 0x07) == Brown && (cell.ch == 17 || cell.ch == 219 || cell.ch == 16);
}

// Gives the terminal colour that shows PC colour c in the given mode.
int TerminalColour(int c, ColourMode mode) {
    switch (mode) {
    case ColourMode::Pc256:
        return PcTo256(c);
    case ColourMode::PcDirect: {
        // Values below 0x10000 would be read as palette numbers; a red of 1
        // in place of 0 cannot be seen.
        uint32_t rgb = PcRgb[static_cast<size_t>(c & 0x0F)];
        return static_cast<int>(rgb < 0x10000 ? rgb | 0x10000 : rgb);
    }
    case ColourMode::Sixteen:
        return PcToCurses[c & 7] + ((c & 8) ? 8 : 0);
    default:
        return PcToCurses[c & 7];
    }
}
} // namespace

ColourMode ChooseColourMode(bool hasColours, int colours, int pairs, bool ownPalette) {
    constexpr int DirectColours = 0x1000000, PairsNeeded = 1 + 8 * 16;
    if (!hasColours || colours < 8) return ColourMode::None;
    if (colours < 16 || pairs < PairsNeeded) return ColourMode::Eight;
    if (ownPalette || colours < 256) return ColourMode::Sixteen;
    return colours >= DirectColours ? ColourMode::PcDirect : ColourMode::Pc256;
}

void RestoreTerminal() {
    if (cursesActive) {
        cursesActive = false;
        endwin();
    }
}

// Tells whether the locale set from the environment writes UTF-8, as curses
// programs find out before they draw anything but ASCII.
static bool LocaleIsUtf8() {
    const char* set = nl_langinfo(CODESET);
    return set && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

// Gives the letters of the alternate character set that the terminal draws
// (the first of each pair of its "acsc" capability).
static std::string AcsLetters() {
    const char* acsc = tigetstr(const_cast<char*>("acsc"));
    std::string letters;
    if (acsc == nullptr || acsc == reinterpret_cast<char*>(-1)) return letters;
    for (size_t i = 0; acsc[i] != 0 && acsc[i + 1] != 0; i += 2) letters.push_back(acsc[i]);
    return letters;
}

// Gives the cell of a character that a locale other than UTF-8 cannot show:
// its alternate character set form where the terminal draws one, else its
// plain ASCII form.
static void NarrowCell(uint8_t ch, const std::string& acsLetters, wchar_t& wc, attr_t& a) {
    const NarrowGlyph n = Cp437ToNarrow(ch);
    wc = static_cast<unsigned char>(n.Ascii);
    if (n.Acs == 0 || acsLetters.find(n.Acs) == std::string::npos) return;
    const chtype acs = NCURSES_ACS(n.Acs);
    if ((acs & A_ALTCHARSET) == 0) return;
    wc = static_cast<wchar_t>(acs & A_CHARTEXT);
    a |= A_ALTCHARSET;
}

TerminalPlatform::TerminalPlatform(bool ownPalette) {
    std::setlocale(LC_ALL, "");
    utf8_ = LocaleIsUtf8();
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw FatalError("the game needs a terminal; use --headless to run it from a script");
    if (!initscr()) throw FatalError("cannot start the terminal screen");
    cursesActive = true;
    std::atexit(RestoreTerminal);
    std::set_terminate([] {
        RestoreTerminal();
        std::abort();
    });
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, OnFatalSignal);
    raw(); // Ctrl-S and Ctrl-C reach the program as keys
    noecho();
    keypad(stdscr, TRUE);
    nonl();
    set_escdelay(25);
    SetUpColours(ownPalette);
    hasBlink_ = (termattrs() & A_BLINK) != 0;
    acsLetters_ = AcsLetters();
    InstallSignalHandlers();
    srand(static_cast<unsigned>(time(nullptr)));
    Render(true);
}

TerminalPlatform::~TerminalPlatform() {
    RestoreTerminal();
}

// Makes one colour pair per PC background and foreground.  The terminal's
// colour definitions are never changed, so other programs keep theirs.
void TerminalPlatform::SetUpColours(bool ownPalette) {
    if (!has_colors()) return;
    start_color();
    colours_ = ChooseColourMode(true, COLORS, COLOR_PAIRS, ownPalette);
    if (colours_ == ColourMode::None) return;
    int fgCount = colours_ == ColourMode::Eight ? 8 : 16;
    for (int bg = 0; bg < 8; ++bg) {
        for (int fg = 0; fg < fgCount; ++fg) {
            int pair = 1 + bg * fgCount + fg;
            if (pair < COLOR_PAIRS)
                init_extended_pair(pair, TerminalColour(fg, colours_),
                                   TerminalColour(bg, colours_));
        }
    }
}

void TerminalPlatform::Render(bool force) {
    if (!cursesActive) return;
    if (!force && shownVersion_ == screen_.Version()) {
        move(screen_.CursorRow() - 1, screen_.CursorCol() - 1);
        refresh();
        return;
    }
    shownVersion_ = screen_.Version();
    if (!WindowFits(COLS, LINES)) {
        erase();
        mvaddstr(0, 0, SmallWindowRequest);
        refresh();
        return;
    }
    const bool fewColours = colours_ == ColourMode::Eight || colours_ == ColourMode::None;
    for (int r = 1; r <= ScreenRows; ++r) {
        for (int c = 1; c <= ScreenCols; ++c) {
            const Cell& cell = screen_.At(c, r);
            uint8_t ch = cell.ch;
            attr_t a = A_NORMAL;
            if (colours_ == ColourMode::Eight && (cell.attr & 0x08)) a |= A_BOLD;
            // With fewer than 16 colours White's stones have the grid's
            // white and brown: they are shown in reverse video, the body as
            // a reversed blank, which is a block in the stone's white.
            if (fewColours && IsWhiteStoneCell(cell)) {
                a |= A_REVERSE;
                if (ch == 219) ch = ' ';
            }
            if (cell.attr & 0x80)
                a |= hasBlink_ ? A_BLINK : (a & A_REVERSE) ? A_UNDERLINE : A_REVERSE;
            wchar_t wc[2] = {static_cast<wchar_t>(ch == 0 ? U' ' : Cp437ToUnicode(ch)), 0};
            if (!utf8_) NarrowCell(ch, acsLetters_, wc[0], a);
            cchar_t cc;
            setcchar(&cc, wc, a, PairFor(cell.attr, colours_), nullptr);
            mvadd_wch(r - 1, c - 1, &cc);
        }
    }
    move(screen_.CursorRow() - 1, screen_.CursorCol() - 1);
    refresh();
}

void TerminalPlatform::Present() {
    Render(false);
}

bool TerminalPlatform::Poll(int timeoutMs) {
    timeout(timeoutMs);
    wint_t ch;
    int rc = get_wch(&ch);
    if (rc == ERR) return false;
    if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
        Render(true);
        return false;
    }
    // Behind the request for a larger window nobody sees what a key would do;
    // only Ctrl-C still counts.
    if (!WindowFits(COLS, LINES) && !(rc == OK && ch == 3)) return false;
    auto ext = [&](int code) {
        keys_.push_back(0);
        keys_.push_back(code);
    };
    if (rc == KEY_CODE_YES) {
        switch (ch) {
        case KEY_UP:
            ext(key::Up);
            break;
        case KEY_DOWN:
            ext(key::Down);
            break;
        case KEY_LEFT:
            ext(key::Left);
            break;
        case KEY_RIGHT:
            ext(key::Right);
            break;
        case KEY_HOME:
        case KEY_A1:
            ext(key::Home);
            break;
        case KEY_END:
        case KEY_C1:
            ext(key::End);
            break;
        case KEY_PPAGE:
        case KEY_A3:
            ext(key::PgUp);
            break;
        case KEY_NPAGE:
        case KEY_C3:
            ext(key::PgDn);
            break;
        case KEY_IC:
            ext(key::Ins);
            break;
        case KEY_DC:
            ext(key::Del);
            break;
        case KEY_B2:
            ext(key::Pad5);
            break;
        case KEY_ENTER:
            keys_.push_back(key::Enter);
            break;
        case KEY_BACKSPACE:
            keys_.push_back(key::Backspace);
            break;
        default:
            if (ch >= KEY_F(1) && ch <= KEY_F(10))
                ext(key::F1 + static_cast<int>(ch - KEY_F(1)));
            else
                return false;
        }
        return true;
    }
    if (ch == 3) { // Ctrl-C in raw mode
        NoteSignal(SIGINT);
        CheckSignals();
    }
    if (ch == '\n' || ch == '\r') ch = key::Enter;
    if (ch == 127) ch = key::Backspace;
    if (ch > 255) {
        // A character outside the PC set: take its code page 437 form if there is one.
        int found = '?';
        for (int i = 32; i < 256; ++i)
            if (Cp437ToUnicode(static_cast<uint8_t>(i)) == static_cast<char32_t>(ch)) found = i;
        ch = static_cast<wint_t>(found);
    }
    keys_.push_back(static_cast<int>(ch));
    return true;
}

int TerminalPlatform::ReadKey() {
    Render(false);
    while (keys_.empty()) {
        CheckSignals();
        Poll(100);
    }
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

bool TerminalPlatform::KeyPressed() {
    CheckSignals();
    Render(false);
    if (keys_.empty()) Poll(0);
    return !keys_.empty();
}

void TerminalPlatform::Delay(int ms) {
    Render(false);
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        CheckSignals();
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(50)));
    }
    CheckSignals();
}

ClockTime TerminalPlatform::TimeOfDay() {
    timeval tv;
    gettimeofday(&tv, nullptr);
    std::tm tm;
    time_t t = tv.tv_sec;
    localtime_r(&t, &tm);
    ClockTime c;
    c.Hour = static_cast<int16_t>(tm.tm_hour);
    c.Minute = static_cast<int16_t>(tm.tm_min);
    c.Second = static_cast<int16_t>(tm.tm_sec);
    c.Hundredths = static_cast<int16_t>(tv.tv_usec / 10000);
    return c;
}

CalendarDate TerminalPlatform::Today() {
    time_t t = time(nullptr);
    std::tm tm;
    localtime_r(&t, &tm);
    return {static_cast<int16_t>(tm.tm_year + 1900), static_cast<int16_t>(tm.tm_mon + 1),
            static_cast<int16_t>(tm.tm_mday)};
}

bool TerminalPlatform::ClockSeed(uint32_t& seed) {
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    seed = static_cast<uint32_t>(now ^ (now >> 32));
    return true;
}

void TerminalPlatform::Tone(int, int ms) {
    if (cursesActive) beep();
    Delay(ms);
}

std::string TerminalPlatform::DataFilePath(const std::string& name) {
    return ProgramDataPath(name);
}

} // namespace go
