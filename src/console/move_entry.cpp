// The keyboard entries of a move.
#include "console/move_entry.h"

#include "board/engine_random.h"
#include "board/rules.h"
#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/status_panel.h"

namespace go {

namespace {
// The error code a typed number that cannot be read reports (invalid
// numeric format).
constexpr int BadNumberCode = 106;
constexpr int MessageMs = 2000;
// The columns of the left margin, where the menus and the entries write.
constexpr int MenuColumns = 19;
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

namespace {

// Moves the cursor until a point is accepted (true); with guess, Escape
// cancels (false) and only a legal point is accepted, else Escape tells to
// set Num Lock and the debug switch lets any point through.
bool CursorPoint(Game& g, int16_t& x, int16_t& y, bool guess) {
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
            if (guess) return false;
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
        // With the debug switch on a move goes unchecked to the commit step.
        if ((g.DebugOn && !guess) || LegalMove(g, x, y)) return true;
    }
}

} // namespace

// Moves the cursor over the board with the keypad until a point is accepted.
void CursorEntry(Game& g, int16_t& x, int16_t& y) {
    CursorPoint(g, x, y, false);
}

// Moves the cursor until a legal point is accepted (true) or Escape (false).
bool CursorGuessEntry(Game& g, int16_t& x, int16_t& y) {
    return CursorPoint(g, x, y, true);
}

// Reads a typed point: blanks, one column letter, blanks, one or two digits
// giving the row 1..19, blanks; nothing else.
TypedPoint ReadTypedPoint(const std::string& line, int16_t& x, int16_t& y) {
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && line[i] == ' ') ++i;
    };
    skipBlanks();
    if (i == line.size()) return TypedPoint::Empty;
    int16_t col = 0;
    for (int c = 1; c <= BoardSize; ++c)
        if (ColLetters[c] == line[i] || ColLettersLow[c] == line[i]) col = static_cast<int16_t>(c);
    if (col == 0) return TypedPoint::Unreadable;
    ++i;
    skipBlanks();
    int row = 0;
    size_t digits = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 3) {
        row = row * 10 + (line[i] - '0');
        ++i;
        ++digits;
    }
    skipBlanks();
    if (digits == 0 || digits > 2 || i != line.size() || row < 1 || row > BoardSize)
        return TypedPoint::Unreadable;
    x = col;
    y = static_cast<int16_t>(row);
    return TypedPoint::Point;
}

// Asks "ColumnRow?" until a point is typed (true) or an empty line (false);
// an unreadable line shows "Format: ann" and asks again.
bool TypedPointEntry(Game& g, int16_t& x, int16_t& y) {
    TextScreen& s = g.scr();
    for (;;) {
        s.GotoXY(1, 12);
        s.WriteLn("ColumnRow?   ");
        std::string line = g.plat.ReadLine(80);
        TypedPoint got = ReadTypedPoint(line, x, y);
        if (g.DebugOn) {
            s.GotoXY(60, 24);
            s.Write("IOResult: " +
                    RightAlign(got == TypedPoint::Unreadable ? BadNumberCode : 0, 4));
        }
        // A typed line reaches past the menu's columns onto the board only
        // when it is long; the board is drawn again then.
        if (line.size() > static_cast<size_t>(MenuColumns)) RedrawBoard(g);
        s.GotoXY(1, 12);
        s.WriteLn(std::string(MenuColumns, ' '));
        s.WriteLn(std::string(MenuColumns, ' '));
        if (got == TypedPoint::Point) return true;
        if (got == TypedPoint::Empty) return false;
        s.GotoXY(1, 12);
        s.Write("Format: ann    ");
        g.plat.Delay(MessageMs);
    }
}

// Reads a column letter and a row number typed on one line until the point
// is legal (true) or the line is empty (false, no move).
bool LetterNumberEntry(Game& g, int16_t& x, int16_t& y) {
    for (;;) {
        int16_t tx = x, ty = y;
        if (!TypedPointEntry(g, tx, ty)) return false;
        if (LegalMove(g, tx, ty)) {
            x = tx;
            y = ty;
            return true;
        }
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
        double r1 = g.Random.Uniform();
        double r2 = g.Random.Uniform();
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
