// The debug menu loop.  The displays of the tables hang off its digits.
#include "display/debug_menu.h"

#include <string>

#include "display/game.h"
#include "display/keys.h"
#include "records/file_report.h"

namespace go {

// Blanks columns 1..19 of rows 1..16 and leaves the cursor at (1, 1).
static void ClearMenuRegion(TextScreen& s) {
    for (int r = 1; r <= 16; ++r) {
        s.GotoXY(1, r);
        s.Write(std::string(19, ' '));
    }
    s.GotoXY(1, 1);
}

// Draws the menu items with the two switches as they stand.
static void DrawDebugMenu(Game& g) {
    TextScreen& s = g.scr();
    ClearMenuRegion(s);
    const char* lines[] = {"DEBUG displays:",  "",
                           "9- Show influnc",  "8- Show state",
                           "7- See log",       "6- See unit tables",
                           "5- Read in stuff", "4- Show links",
                           "3- Show Groups",   "2- Show unit nums",
                           "1- Show Go-ban"};
    int row = 1;
    for (const char* l : lines) {
        s.GotoXY(1, row++);
        s.Write(l);
    }
    s.GotoXY(1, row++);
    s.Write(std::string("D- Debug toggle ") + (g.DebugOn ? "ON " : "OFF"));
    s.GotoXY(1, row++);
    s.Write(std::string("L- Log toggle ") + (g.LogOn ? "ON " : "OFF"));
    s.GotoXY(1, row++);
    s.Write("P- Log position");
    row++;
    s.GotoXY(1, row);
    s.WriteLn("0- Ret   Choice? ");
    s.WriteLn();
}

// Runs the debug menu until "0": digits open displays, "d" and "l" flip the
// switches, "p" logs the position.
void DebugMenu(Game& g) {
    TextScreen& s = g.scr();
    struct OpenWhileHere {
        bool& open;
        explicit OpenWhileHere(bool& o) : open(o) { open = true; }
        ~OpenWhileHere() { open = false; }
    } guard(g.DebugMenuOpen);
    s.ClrScr();
    for (;;) {
        DrawDebugMenu(g);
        char ch = ReadKeypad(g);
        int choice = ch - '0';
        if (choice == 0) break;
        RunDebugItem(g, choice, ch);
        if (ch == 'd' || ch == 'D') g.DebugOn = !g.DebugOn;
        if (ch == 'l' || ch == 'L') g.LogOn = !g.LogOn;
        if (ch == 'p' || ch == 'P') DebugLogPosition(g);
        // A print that failed was abandoned where it failed.
        if (std::string why; g.plat.TakePrinterError(why))
            ReportFileError(g, why + "; print abandoned");
    }
    ClearMenuRegion(s);
}

} // namespace go
