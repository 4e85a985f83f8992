// The displays behind the debug menu's digits.
#include <string>

#include "display/board_draw.h"
#include "display/debug_displays.h"
#include "display/debug_menu.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/overlays.h"
#include "display/status_panel.h"

namespace go {

// Clears the menu region and lets the user pick one of the four state maps.
static void ShowStateChoice(Game& g) {
    TextScreen& s = g.scr();
    ClearRegion(g, 1, 1, 19, 16);
    s.WriteLn("(S)tate, (G)roup,");
    s.WriteLn(" (T)emp or Grp (N)umber");
    g.LastKey = ReadKeypad(g);
    switch (g.LastKey) {
    case 'S':
    case 's':
        ShowStateMap(g, g.b.BanMap);
        break;
    case 'G':
    case 'g':
        ShowStateMap(g, g.b.GroupMap);
        break;
    case 'T':
    case 't':
        ShowStateMap(g, g.b.TempMap);
        break;
    case 'N':
    case 'n':
        ShowIntMap(g, g.b.GroupNumMap);
        break;
    default:
        break;
    }
}

// Prints the influence map, the event and the position, ending the print
// with a form feed.
static void PrintInfluence(Game& g) {
    g.plat.PrinterWrite("\n\n\n\n");
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        const HeaderField& f = g.sh.GameHeader[i];
        if (f.Key == 'E') {
            g.scr().Write(f.Label + f.Value);
            break;
        }
    }
    g.plat.PrinterWrite("\n\n");
    PrintInfluenceMap(g, g.mv.InfluenceMap);
    g.plat.PrinterWrite("\n\n\n\n     Influence:\n\n\n");
    PrintPosition(g, g.b.BanMap, false);
    g.plat.PrinterWrite("\f");
}

// Shows the influence and offers to print it; the typed key stays in ch.
static void ShowInfluence(Game& g, char& ch) {
    ShowNetInfluence(g, g.mv.InfluenceMap, false);
    g.scr().Write(" \"P\" to print influence. CR to continue.");
    std::string line = g.plat.ReadLine(80);
    ch = line.empty() ? '\r' : line[0];
    if (ch == 'P' || ch == 'p') PrintInfluence(g);
}

// Runs the display of digit 1..9; other values run none.
void RunDebugItem(Game& g, int choice, char& ch) {
    switch (choice) {
    case 1:
        DrawBoard(g);
        break;
    case 2:
        ShowIntMap(g, g.b.UnitMap);
        break;
    case 3:
        ShowGroupNums(g);
        Wait(g, g.LastKey);
        ShowEnclosed(g);
        break;
    case 4:
        ShowLinks(g, g.an.WhiteLinks, "White links");
        Wait(g, g.LastKey);
        ShowLinks(g, g.an.BlackLinks, "Black links");
        Wait(g, g.LastKey);
        ShowUnits(g, g.an.WhiteUnits, g.an.WhiteUnitCount);
        Wait(g, g.LastKey);
        ShowUnits(g, g.an.BlackUnits, g.an.BlackUnitCount);
        Wait(g, g.LastKey);
        break;
    case 5:
        ReadBanmap(g);
        break;
    case 6:
        ShowUnitTables(g);
        break;
    case 7:
        SeeLog(g);
        break;
    case 8:
        ShowStateChoice(g);
        break;
    case 9:
        ShowInfluence(g, ch);
        break;
    default:
        break;
    }
}

// Writes the position diagram into the game log, or to the printer when
// logging is off.
void DebugLogPosition(Game& g) {
    PrintPosition(g, g.b.BanMap, true);
}

} // namespace go
