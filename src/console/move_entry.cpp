// The keyboard entries of a move.
#include "console/move_entry.h"

#include "board/rules.h"
#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"

namespace go {

namespace {
// The error code a typed number that cannot be read reports (invalid
// numeric format).
constexpr int BadNumberCode = 106;
constexpr int MessageMs = 2000;
} // namespace

// Reads a typed decimal number that fills the rest of the text.
bool ReadTypedNumber(const std::string& text, size_t from, int16_t& v) {
    v = 0;
    size_t i = from;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long n = 0;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        n = n * 10 + (text[i] - '0');
        if (n > 32768) return false;
        ++i;
        ++digits;
    }
    if (digits == 0) return false;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return false;
    if (negative) n = -n;
    if (n > 32767) return false;
    v = static_cast<int16_t>(n);
    return true;
}

// Moves the cursor over the board with the keypad until a point is accepted.
void CursorEntry(Game& g, int16_t& x, int16_t& y) {
    TextScreen& s = g.scr();
    for (;;) {
        ClampToBoard(x, y);
        ShowCursor(g, x, y);
        char ch = ReadKeypad(g);
        DrawPoint(g, x, y, false);
        bool accept = false;
        switch (ch) {
        case key::Enter:
        case '0':
        case 'R':
        case 'q':
            accept = true;
            break;
        case '2':
        case 'P':
            --y;
            break;
        case '4':
        case 'K':
            --x;
            break;
        case '6':
        case 'M':
            ++x;
            break;
        case '8':
        case 'H':
            ++y;
            break;
        case key::Escape:
            s.GotoXY(1, 1);
            s.WriteLn("Set NUM LOCK");
            g.plat.Delay(MessageMs);
            s.GotoXY(1, 1);
            s.WriteLn(std::string(12, ' '));
            break;
        default:
            break;
        }
        if (!accept) continue;
        // With the debug switch on the point goes unchecked to the commit step.
        if (g.DebugOn || LegalMove(g, x, y)) return;
    }
}

// Reads a column letter and a row number typed on one line.
void LetterNumberEntry(Game& g, int16_t& x, int16_t& y) {
    TextScreen& s = g.scr();
    for (;;) {
        s.GotoXY(1, 12);
        s.WriteLn("ColumnRow?   ");
        std::string line = g.plat.ReadLine(80);
        int16_t row = 0;
        bool read = !line.empty() && ReadTypedNumber(line, 1, row);
        y = row;
        if (g.DebugOn) {
            s.GotoXY(60, 24);
            s.Write("IOResult: " + RightAlign(read ? 0 : BadNumberCode, 4));
        }
        if (!read) {
            s.GotoXY(1, 12);
            s.Write("Format: ann    ");
            g.plat.Delay(MessageMs);
            return;
        }
        for (int i = 1; i <= BoardSize; ++i)
            if (ColLetters[i] == line[0] || ColLettersLow[i] == line[0]) {
                x = static_cast<int16_t>(i);
                break;
            }
        ClampToBoard(x, y);
        s.GotoXY(1, 12);
        s.WriteLn(std::string(10, ' '));
        s.WriteLn(std::string(10, ' '));
        if (LegalMove(g, x, y)) return;
    }
}

// Tells whether the side to move has a legal point anywhere; the check runs
// without the refusal traces, which would pause at every occupied point.
static bool AnyLegalPoint(Game& g) {
    bool debug = g.DebugOn;
    g.DebugOn = false;
    bool found = false;
    for (int px = 1; px <= BoardSize && !found; ++px)
        for (int py = 1; py <= BoardSize && !found; ++py) found = LegalMove(g, px, py);
    g.DebugOn = debug;
    return found;
}

// Draws random points until one is legal; gives up when none is.
bool RandomMove(Game& g, int16_t& x, int16_t& y) {
    if (!AnyLegalPoint(g)) {
        TextScreen& s = g.scr();
        s.GotoXY(1, 12);
        s.Write("No legal move.");
        g.plat.Delay(MessageMs);
        return false; // the game menu clears the message
    }
    do {
        double r1 = g.plat.Random();
        double r2 = g.plat.Random();
        // Rounded to the nearest integer, halves going up: 1 and 20 come half
        // as often as the others, and 20 is drawn again by the legality test.
        x = static_cast<int16_t>(19.0 * r1 + 1.5);
        y = static_cast<int16_t>(19.0 * r2 + 1.5);
    } while (!LegalMove(g, x, y));
    return true;
}

// Asks for a y or n and makes the move a pass on y.
bool ConfirmPass(Game& g, int16_t& x, int16_t& y) {
    TextScreen& s = g.scr();
    s.GotoXY(1, 12);
    s.WriteLn("Really PASS ?  y/n");
    for (;;) {
        char ch = ReadKeypad(g);
        if (ch == 'N' || ch == 'n') return false;
        if (ch == 'Y' || ch == 'y') {
            s.GotoXY(1, 12);
            s.WriteLn(std::string(18, ' '));
            x = 0;
            y = 0;
            return true;
        }
    }
}

} // namespace go
