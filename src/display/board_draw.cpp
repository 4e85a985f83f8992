// Drawing the board and its points.
#include "display/board_draw.h"

#include <utility>

#include "display/game.h"

namespace go {

// Returns the grid glyphs of an empty point: edges, corners and star points.
std::string GridGlyphs(int x, int y) {
    auto s3 = [](int a, int b, int c) {
        return std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
    };
    std::string s = s3(196, 197, 196);
    if (x == 1 && y == 1)
        s = s3(32, 200, 205);
    else if (x == 1 && y == 19)
        s = s3(32, 201, 205);
    else if (x == 1)
        s = s3(32, 199, 196);
    else if (x == 19 && y == 1)
        s = s3(205, 188, 32);
    else if (x == 19 && y == 19)
        s = s3(205, 187, 32);
    else if (x == 19)
        s = s3(196, 182, 32);
    else if (y == 19)
        s = s3(205, 209, 205);
    else if (y == 1)
        s = s3(205, 207, 205);
    auto star = [](int v) { return v == 4 || v == 10 || v == 16; };
    if (star(x) && star(y)) s = s3(196, 249, 196);
    return s;
}

// Draws the cell of (x, y) from BanMap; a highlighted stone blinks.
void DrawPoint(Game& g, int x, int y, bool highlight) {
    TextScreen& s = g.scr();
    PosState st = g.b.BanMap(x, y);
    s.GotoXY(CellColumn(x), CellLine(y));
    if (st == Empty) {
        s.TextBackground(BoardBackground);
        s.Write(GridGlyphs(x, y));
        s.TextBackground(8);
        return;
    }
    s.TextColor(highlight ? BlinkWhite : 15);
    if (st == Black) {
        s.Write(" X ");
    } else {
        s.TextBackground(BoardBackground);
        s.Write(std::string{glyph::WhiteLeft, glyph::WhiteBody, glyph::WhiteRight});
        s.TextBackground(8);
    }
    s.TextColor(15);
}

// Unpacks a packed point (19 for a letter outside PackLetters).
void DecodePoint(const PackedPoint& p, int16_t& x, int16_t& y) {
    UnpackPoint(p, x, y);
}

// Draws the cell of a packed point; a pass or no point draws nothing.
void DrawPackedPoint(Game& g, const PackedPoint& p, bool highlight) {
    int16_t x, y;
    DecodePoint(p, x, y);
    if (OnBoard(x, y)) DrawPoint(g, x, y, highlight);
}

// Writes the row numbers left of the board and the column letters under it.
void DrawCoordinates(Game& g) {
    TextScreen& s = g.scr();
    for (int i = 1; i <= BoardSize; ++i) {
        s.GotoXY(21, i + 2);
        s.Write(RightAlign(20 - i, 2));
        s.GotoXY(3 * i + 21, 22);
        s.Write(std::string(1, ColLetters[i]));
    }
}

// Clears the screen and draws all 361 points and the coordinates.
void DrawBoard(Game& g) {
    g.scr().ClrScr();
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) DrawPoint(g, x, y, false);
    DrawCoordinates(g);
}

// Brackets the point with ">" and "<".
void ShowCursor(Game& g, int x, int y) {
    TextScreen& s = g.scr();
    s.GotoXY(CellColumn(x), CellLine(y));
    s.Write(">");
    s.GotoXY(CellColumn(x) + 2, CellLine(y));
    s.Write("<");
}

// Writes at most 8 characters from the first column of the cell.
void WriteAtPoint(Game& g, int x, int y, const std::string& str) {
    g.scr().GotoXY(CellColumn(x), CellLine(y));
    g.scr().Write(str.substr(0, 8));
}

// Blanks a rectangle in the current colours and puts the cursor at its top left.
void ClearRegion(Game& g, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    TextScreen& s = g.scr();
    for (int y = y1; y <= y2; ++y) {
        s.GotoXY(x1, y);
        s.Write(std::string(x2 - x1 + 1, ' '));
    }
    s.GotoXY(x1, y1);
}

// Writes a time as [hh:]mm:ss with blanks for leading zeros; the minutes
// always start at x + 3.
void ClearLines(Game& g, int y1, int y2) {
    g.scr().ClearLines(y1, y2);
}

void ShowTime(Game& g, const TimeRec& t, int x, int y) {
    TextScreen& s = g.scr();
    s.GotoXY(x, y);
    if (t.Hour != 0) s.Write(RightAlign(t.Hour, 2) + ":");
    s.GotoXY(x + 3, y);
    s.Write(RightAlign(t.Minute, 2) + ":" + RightAlign(t.Second, 2));
}

} // namespace go
