// Overlays written into the board cells: markers, numbers, merit values,
// state letters, links and units.  Each stays until the point is drawn again.
#include "display/overlays.h"

#include <algorithm>
#include <string>

#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"

namespace go {

// Writes text from the first column of the cell of (x, y), cut at the right
// edge of the screen so that nothing wraps onto the next line.
static void WriteInCell(Game& g, int x, int y, const std::string& text) {
    int col = CellColumn(x);
    g.scr().GotoXY(col, CellLine(y));
    g.scr().Write(text.substr(0, static_cast<size_t>(std::max(0, ScreenCols - col + 1))));
}

// Writes text in the cell of a board point on the given background.
void MarkPoint(Game& g, int x, int y, const std::string& text, int colour) {
    if (!OnBoard(x, y)) return;
    g.scr().TextBackground(colour);
    WriteInCell(g, x, y, text);
    g.scr().TextBackground(0);
}

// Marks the point of a point record.
void MarkRec(Game& g, const PointRec& p, const std::string& text, int colour) {
    MarkPoint(g, p.X, p.Y, text, colour);
}

// Marks a packed point.
void MarkPacked(Game& g, const PackedPoint& p, const std::string& text, int colour) {
    int16_t x, y;
    UnpackPoint(p, x, y);
    MarkPoint(g, x, y, text, colour);
}

// Marks entries 1..count of the points of a sector line.
void MarkLine(Game& g, const std::array<PackedPoint, MaxLineLen + 1>& points, int count,
              const std::string& text, int colour) {
    for (int i = 1; i <= std::min(count, MaxLineLen); ++i) MarkPacked(g, points[i], text, colour);
}

// Draws entries 1..count of the points of a sector line normally again.
void UnmarkLine(Game& g, const std::array<PackedPoint, MaxLineLen + 1>& points, int count) {
    for (int i = 1; i <= std::min(count, MaxLineLen); ++i) DrawPackedPoint(g, points[i], false);
}

// Marks every point where the map holds the value v.
void MarkMapValue(Game& g, const BoardMap& map, PosState v, const std::string& text, int colour) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (map(x, y) == v) MarkPoint(g, x, y, text, colour);
}

// Writes every value of the map right-aligned in its cell.
void ShowIntMap(Game& g, const IntMap& m) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) WriteInCell(g, x, y, RightAlign(m(x, y), 3));
}

// Shows the merit of every point (stones with no merit as "<X>" or "<O>")
// under a title, then pauses.
void DrawMeritBoard(Game& g, const IntMap& m, const std::string& title) {
    TextScreen& s = g.scr();
    s.GotoXY(30, 1);
    s.WriteLn(title.substr(0, 80));
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            int v = m(x, y);
            std::string text;
            if (v == 0) {
                PosState p = g.b.BanMap(x, y);
                text = p == Black ? "<X>" : p == White ? "<O>" : "   ";
            } else if (v > 100) {
                text = std::to_string(v) + " ";
            } else {
                text = " " + std::to_string(v) + " ";
            }
            WriteInCell(g, x, y, text);
        }
    }
    Wait(g, g.LastKey);
}

// Writes the letter of every point's state; values outside the point states
// leave their cell alone.
void ShowStateMap(Game& g, const BoardMap& map) {
    static constexpr const char* Letters = ".xoemrb";
    constexpr int LetterCount = 7;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            int v = map(x, y);
            if (v < LetterCount) WriteInCell(g, x, y, std::string{' ', Letters[v], ' '});
        }
}

// Shows the group number of every point, coloured by its group mark.
void ShowGroupNums(Game& g) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            PosState mark = g.b.GroupMap(x, y);
            int colour = mark == Black ? 1 : mark == White ? 2 : mark == Empty ? 3 : -1;
            if (colour >= 0) MarkPoint(g, x, y, RightAlign(g.b.GroupNumMap(x, y), 3), colour);
        }
}

// Marks the points of the enclosed empty regions with " + " on cyan.
void ShowEnclosed(Game& g) {
    const AnalysisState& an = g.an;
    int n = std::min<int>(an.EnclosedRegions[0], MaxRegions);
    if (an.RegionCount <= 1 || n <= 0) return;
    for (int k = 1; k <= n; ++k)
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y)
                if (an.RegionMap(x, y) == an.EnclosedRegions[k]) MarkPoint(g, x, y, " + ", 3);
}

// Highlights a link: its stones blink and its vias show the link's kind.
void ShowLink(Game& g, const LinkRec& l) {
    std::string text{' ', l.Kind, ' '};
    if (l.StoneA.X != 'x') DrawPackedPoint(g, l.StoneA, true);
    if (l.StoneB.X != 'x') DrawPackedPoint(g, l.StoneB, true);
    for (int v = 1; v <= 4; ++v)
        if (l.Vias[v].X != 'x') MarkPacked(g, l.Vias[v], text, 3);
    g.scr().TextBackground(0);
}

// Draws the stones and vias of a link normally again.
void UnshowLink(Game& g, const LinkRec& l) {
    DrawPackedPoint(g, l.StoneA, false);
    if (l.StoneB.X != 'x') DrawPackedPoint(g, l.StoneB, false);
    for (int v = 1; v <= 4; ++v)
        if (l.Vias[v].X != 'x') DrawPackedPoint(g, l.Vias[v], false);
}

// Marks every stone of a unit on the given background, or draws the stones
// normally again when show is false.
void PaintUnit(Game& g, int16_t unit, int colour, bool show) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            if (g.b.UnitMap(x, y) != unit) continue;
            PosState p = g.b.BanMap(x, y);
            if (p != Black && p != White) continue;
            if (show)
                MarkPacked(g, Pack(x, y), p == Black ? " X " : " O ", colour);
            else
                DrawPoint(g, x, y, false);
        }
}

// Writes the safeties 1..6 on their colours, then ends the line.
void GroupColourKey(Game& g) {
    TextScreen& s = g.scr();
    for (int i = 1; i <= 6; ++i) {
        s.TextBackground(GroupColours[i]);
        s.Write(RightAlign(i, 2));
    }
    s.TextBackground(0);
    s.WriteLn();
}

} // namespace go
