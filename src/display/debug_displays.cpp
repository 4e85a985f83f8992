// The text displays of the internal tables: captures, the machine's
// candidates, groups, units, links, point lists, the position print, the log
// viewer and the loading of a position file.
#include "display/debug_displays.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/overlays.h"
#include "platform/text_file.h"
#include "records/game_log.h"
#include "records/record_file.h"

namespace go {

constexpr const char* BanmapName = "banmap";

// Returns the display letter of column x, "?" for a value outside 0..19.
static char ColumnLetter(int x) {
    return x >= 0 && x <= BoardSize ? ColLetters[x] : '?';
}

static const char* TrueFalse(bool b) {
    return b ? "TRUE" : "FALSE";
}

// Shows a one-line message on a cleared screen and pauses.
static void FileMessage(Game& g, const std::string& text) {
    g.scr().ClrScr();
    g.scr().WriteLn(text);
    Wait(g, g.LastKey);
}

// Lists the newest entries of the capture store (at most 11) and pauses.
void ShowCaptures(Game& g) {
    const BoardState& b = g.b;
    const int last = std::min<int>(b.CapCount, static_cast<int>(b.Captures.size()) - 1);
    if (last <= 0) return;
    TextScreen& s = g.scr();
    // The heading and up to 11 entries take rows 2..13.
    ClearRegion(g, 1, 2, 19, 13);
    s.WriteLn("Captures: Move Pos");
    for (int i = std::max(last - 10, 1); i <= last; ++i)
        s.WriteLn(RightAlign(b.Captures[i].Move, 5) + "  " + PointText(b.Captures[i].Pos) + "   ");
    Wait(g, g.LastKey);
    ClearRegion(g, 1, 2, 19, 13);
}

// Shows the pass and the five candidates of a machine move, best merit first.
void ShowMeritMatrix(Game& g, CandArray candX, CandArray candY, CandArray candScore,
                     CandArray candMerit) {
    TextScreen& s = g.scr();
    s.Window(1, 2, 19, 16);
    s.ClrScr();
    s.WriteLn("Move/Merit matrix:");
    s.WriteLn("  x  y  a   m");
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (candMerit[j] > candMerit[i]) {
                std::swap(candX[i], candX[j]);
                std::swap(candY[i], candY[j]);
                std::swap(candScore[i], candScore[j]);
                std::swap(candMerit[i], candMerit[j]);
            }
    for (int k = 0; k <= 5; ++k) {
        std::string x = OnBoard(candX[k], 1) ? std::string{' ', ColLetters[candX[k]], ' '}
                                             : RightAlign(candX[k], 3);
        s.WriteLn(x + RightAlign(candY[k], 3) + RightAlign(candScore[k], 3) +
                  RightAlign(candMerit[k], 4));
    }
    s.Window(1, 1, ScreenCols, ScreenRows);
}

// Shows one group: its links and units on the board, its size, the colour
// key and its contents; pauses, then draws the board points normally again.
void ShowGroup(Game& g, const GroupTable& groups, int16_t group, const LinkTable& links,
               int16_t linkCount, const UnitTable& units, int16_t unitCount) {
    if (group < 1 || group > MaxGroups || groups[group].Elem < 1) return;
    const GroupRec& gr = groups[group];
    int nl = std::min<int>(linkCount, MaxLinks);
    int nu = std::min<int>(unitCount, MaxUnits);
    TextScreen& s = g.scr();

    for (int i = 1; i <= nl; ++i)
        if (links[i].Group == group) ShowLink(g, links[i]);
    for (int i = 1; i <= nu; ++i)
        if (units[i].GrpNum == group) {
            int safety = std::clamp<int>(units[i].Safety, 1, 7);
            PaintUnit(g, units[i].Number, GroupColours[safety], true);
        }

    s.GotoXY(1, 3);
    s.WriteLn("Group... " + std::to_string(group) + "      ");
    s.WriteLn(" Size: Elem " + std::to_string(gr.Elem));
    s.WriteLn("       Pnts " + std::to_string(gr.Pnts));
    GroupColourKey(g);
    s.Write(" Contents:      ");

    ClearRegion(g, 1, 9, 19, 20);
    int row = 9;
    auto contentLine = [&](const std::string& text) {
        s.GotoXY(1, row);
        s.Write(text);
        if (++row > 20) {
            Wait(g, g.LastKey);
            ClearRegion(g, 1, 9, 19, 20);
            row = 9;
        }
    };
    for (int i = 1; i <= nu; ++i)
        if (units[i].GrpNum == group)
            contentLine("Un, sfty:  " + RightAlign(units[i].Number, 3) +
                        RightAlign(units[i].Safety, 3));
    for (int i = 1; i <= nl; ++i)
        if (links[i].Group == group)
            contentLine(std::string("Link   ") + links[i].Kind + "  " + RightAlign(i, 3));

    Wait(g, g.LastKey);
    for (int i = 1; i <= nl; ++i)
        if (links[i].Group == group) UnshowLink(g, links[i]);
    for (int i = 1; i <= nu; ++i)
        if (units[i].GrpNum == group) PaintUnit(g, units[i].Number, 6, false);
    ClearRegion(g, 1, 3, 19, 20);
}

// Shows the count and the first eight units of a table, then pauses.
void ShowUnits(Game& g, const UnitTable& units, int16_t count) {
    TextScreen& s = g.scr();
    s.GotoXY(1, 5);
    s.WriteLn(RightAlign(count, 3) + " units found");
    for (int i = 1; i <= std::min<int>(count, 8); ++i) {
        const UnitRec& u = units[i];
        s.WriteLn(RightAlign(u.Number, 3) + " Sz= " + RightAlign(u.Size, 3) +
                  " Lib= " + RightAlign(u.Liberties, 3));
        s.WriteLn(" Extn " + RightAlign(u.MinX, 3) + RightAlign(u.MaxX, 3) + RightAlign(u.MaxY, 3) +
                  RightAlign(u.MinY, 3));
    }
    Wait(g, g.LastKey);
}

// Shows the first 15 entries of a link table while debugging, then pauses.
void ShowLinks(Game& g, const LinkTable& links, const std::string& title) {
    if (!g.DebugOn) return;
    TextScreen& s = g.scr();
    s.GotoXY(1, 3);
    s.Write(std::string(15, ' '));
    s.GotoXY(1, 3);
    s.WriteLn(title.substr(0, 15));
    for (int i = 1; i <= 15; ++i) {
        const LinkRec& l = links[i];
        std::string line = std::string("Link ") + l.Kind + RightAlign(i, 3) + " Group " +
                           RightAlign(l.Group, 3) + " Vias: ";
        for (int v = 1; v <= 4; ++v)
            if (l.Vias[v].X != 'x') line += l.Vias[v].Str() + " ";
        s.WriteLn(line);
    }
    Wait(g, g.LastKey);
}

// Shows the first 15 points of a list under a title, then pauses.
void ShowPointList(Game& g, const std::string& title, int16_t count, const PointList& list) {
    TextScreen& s = g.scr();
    s.GotoXY(1, 2);
    s.WriteLn(title.substr(0, 15));
    for (int i = 1; i <= std::min<int>(count, 15); ++i)
        s.WriteLn(std::string(1, ColumnLetter(list[i].X)) + RightAlign(list[i].Y, 3) +
                  RightAlign(list[i].Num, 3) + "    ");
    s.WriteLn(std::string(14, ' '));
    s.WriteLn(std::string(14, ' '));
    Wait(g, g.LastKey);
}

// Writes the heading, the legend and one line per unit of a unit table.
static void UnitTableLines(Game& g, const char* heading, const UnitTable& units, int count) {
    TextScreen& s = g.scr();
    s.WriteLn(heading);
    s.WriteLn("  Number, size, liberties, xu, yu, grp-num,Can_be_captured, Can_escape");
    for (int i = 1; i <= std::min(count, MaxUnits); ++i) {
        const UnitRec& u = units[i];
        s.WriteLn(RightAlign(u.Number, 8) + RightAlign(u.Size, 5) + RightAlign(u.Liberties, 10) +
                  "     " + ColumnLetter(u.Xu) + RightAlign(u.Yu, 4) + RightAlign(u.GrpNum, 8) +
                  "  " + TrueFalse(u.Can_be_captured) + "    " + TrueFalse(u.Can_escape));
    }
}

// Shows the White and then the Black unit table in full, the Black one below
// the White one, or on a fresh page when it would reach the pause's line.
void ShowUnitTables(Game& g) {
    TextScreen& s = g.scr();
    s.ClrScr();
    UnitTableLines(g, "White units:", g.an.WhiteUnits, g.an.WhiteUnitCount);
    const int below = s.WhereY();
    Wait(g, g.LastKey);
    const int blackLines = 2 + std::clamp<int>(g.an.BlackUnitCount, 0, MaxUnits);
    if (below + blackLines - 1 < WaitRow)
        s.GotoXY(1, below);
    else
        s.ClrScr();
    UnitTableLines(g, "Black units:", g.an.BlackUnits, g.an.BlackUnitCount);
    Wait(g, g.LastKey);
}

// Prints a map as a diagram with row numbers and column letters, into the
// game log when toLog is set and logging is on, else to the printer.
void PrintPosition(Game& g, const BoardMap& map, bool toLog) {
    const std::string text = PositionDiagram(map);
    if (toLog && g.LogOn)
        LogText(g, text);
    else
        g.plat.PrinterWrite(text);
}

// Pages through the game log, 22 lines a page; while the last key is "m" the
// next page follows every second, empty ones after the end of the log.
void SeeLog(Game& g) {
    TextScreen& s = g.scr();
    s.ClrScr();
    if (g.files.GameLog.IsOpen()) g.files.GameLog.Flush();
    TextFile log;
    // The log may grow beyond any limit of the other files; it is read a
    // page at a time.
    if (!log.Reset(g.plat.FilePath(GameLogName), LONG_MAX)) {
        FileMessage(g, std::string("Cannot find file ") + GameLogName);
        s.ClrScr();
        return;
    }
    for (;;) {
        s.ClrScr();
        for (int row = 1; row <= 22 && !log.Eof(); ++row) {
            s.GotoXY(1, row);
            s.Write(log.ReadLine(80));
        }
        Wait(g, g.LastKey);
        if (g.LastKey != 'm' && g.LastKey != 'M') break;
    }
    log.Close();
    s.ClrScr();
}

// Loads UnitMap from the "banmap" file of 361 unit numbers and sets the
// stones of BanMap from them: odd numbers Black, even White, below 1 empty.
void ReadBanmap(Game& g) {
    TextScreen& s = g.scr();
    s.Window(1, 1, ScreenCols, ScreenRows);
    s.TextColor(15);
    s.TextBackground(0);
    s.ClrScr();
    TextFile f;
    if (!f.Reset(g.plat.FilePath(BanmapName))) {
        FileMessage(g, std::string("Cannot find file ") + BanmapName);
        return;
    }
    IntMap units = g.b.UnitMap;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            long v = 0;
            if (!f.ReadInt(v) || v < INT16_MIN || v > INT16_MAX) {
                FileMessage(g, std::string("Cannot read file ") + BanmapName);
                return;
            }
            units(x, y) = static_cast<int16_t>(v);
        }
    f.Close();
    g.b.UnitMap = units;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            int v = units(x, y);
            g.b.BanMap(x, y) = v < 1 ? Empty : (v % 2 != 0 ? Black : White);
        }
    g.b.LoadedPosition = true;
    StopSavingForLoadedPosition(g);
}

} // namespace go
