// The board drawing: grid glyphs, stones, coordinates and the text helpers.
#include <gtest/gtest.h>

#include "display/board_draw.h"
#include "test_support.h"

namespace go {
namespace {

// The three bytes of the cell of (x, y) as drawn on the screen.
std::string Cell3(Game& g, int x, int y) {
    // Columns of the screen count from 1 and string positions from 0, hence the -1. Position 1 of
    // the result is the middle of the cell, where the star or the stone's letter stands.
    return g.scr().RowBytes(CellLine(y)).substr(CellColumn(x) - 1, 3);
}

std::string Bytes(int a, int b, int c) {
    // The casts are required: a braced list does not accept an int variable where a char is
    // wanted, and codes above 127 may not fit a signed char.
    return std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
}

// The table takes the four corners, one point of each edge between them, one plain crossing and
// the nine star points. On the left and right edges the outward byte of the cell is a blank (32),
// so A1 starts with one and T1 ends with one.
TEST(BoardDraw, EmptyBoardGlyphs) {
    test::TestGame tg;
    DrawBoard(*tg);
    struct Case {
        const char* point;
        std::string glyphs;
    } cases[] = {
        {"A1", Bytes(32, 200, 205)},   {"A19", Bytes(32, 201, 205)},  {"T1", Bytes(205, 188, 32)},
        {"T19", Bytes(205, 187, 32)},  {"A7", Bytes(32, 199, 196)},   {"T7", Bytes(196, 182, 32)},
        {"G19", Bytes(205, 209, 205)}, {"G1", Bytes(205, 207, 205)},  {"G7", Bytes(196, 197, 196)},
        {"D4", Bytes(196, 249, 196)},  {"K4", Bytes(196, 249, 196)},  {"Q4", Bytes(196, 249, 196)},
        {"D10", Bytes(196, 249, 196)}, {"K10", Bytes(196, 249, 196)}, {"Q10", Bytes(196, 249, 196)},
        {"D16", Bytes(196, 249, 196)}, {"K16", Bytes(196, 249, 196)}, {"Q16", Bytes(196, 249, 196)},
    };
    for (const Case& c : cases) {
        Point p = test::P(c.point);
        EXPECT_EQ(Cell3(*tg, p.X, p.Y), c.glyphs) << c.point;
    }
    // The table proves that the star points have stars; this count over the whole board proves
    // that no other point has one. The same pass checks the colours of all three columns of each
    // cell.
    int stars = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            stars += Cell3(*tg, x, y)[1] == glyph::Star;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(tg->scr().At(CellColumn(x) + i, CellLine(y)).attr, 0x6F) << x << "," << y;
        }
    EXPECT_EQ(stars, 9);
}

TEST(BoardDraw, Coordinates) {
    test::TestGame tg;
    DrawBoard(*tg);
    // Row numbers stand in columns 21 and 22, right-aligned, so row 5 reads " 5" and row 19 reads
    // "19".
    for (int y = 1; y <= BoardSize; ++y)
        EXPECT_EQ(tg->scr().RowBytes(CellLine(y)).substr(20, 2), RightAlign(y, 2)) << y;
    std::string letters = tg->scr().RowBytes(22);
    std::string found;
    // CellColumn gives the left column of a cell, counted from 1. Used here as a string position
    // counted from 0, it lands one column further right, on the middle of the cell, so each letter
    // must stand exactly under its stones. The sequence passes from H to J.
    for (int x = 1; x <= BoardSize; ++x) found += letters[CellColumn(x)];
    EXPECT_EQ(found, "ABCDEFGHJKLMNOPQRST");
    EXPECT_EQ(letters.substr(0, 23), std::string(23, ' '));
}

TEST(BoardDraw, StonesAndHighlight) {
    test::TestGame tg;
    // The last string of a diagram is row 1 and its first character column A, so this puts X on A1
    // and O on B1.
    test::SetDiagram(*tg, {"XO"});
    DrawBoard(*tg);
    Game& g = *tg;
    EXPECT_EQ(Cell3(g, 1, 1), " X ");
    EXPECT_EQ(g.scr().At(CellColumn(1) + 1, CellLine(1)).attr, 0x0F); // white on black
    // A white stone fills all three bytes of its cell and keeps the board's colours, while a black
    // one is a letter between blanks on a black ground.
    EXPECT_EQ(Cell3(g, 2, 1), Bytes(17, 219, 16));
    EXPECT_EQ(g.scr().At(CellColumn(2) + 1, CellLine(1)).attr, 0x6F); // white on brown

    // Bit 0x80 of an attribute makes the cell blink. It must be set and taken away on all three
    // columns, for a black stone and for a white one, or part of a cell would go on blinking after
    // the move.
    for (int x : {1, 2}) {
        DrawPoint(g, x, 1, true);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(g.scr().At(CellColumn(x) + i, CellLine(1)).attr & 0x80);
        DrawPoint(g, x, 1, false);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(g.scr().At(CellColumn(x) + i, CellLine(1)).attr & 0x80);
    }
    EXPECT_EQ(g.scr().Attr(), 0x0F); // normal colours afterwards
    // A pass or no point draws nothing.
    std::string before = test::ScreenText(g);
    DrawPackedPoint(g, NoPoint, true);
    EXPECT_EQ(test::ScreenText(g), before);
}

TEST(BoardDraw, ClearRegionSwapsCorners) {
    // The arguments are column, row, column, row of two opposite corners. Both orders must clear
    // the same cells: columns 1 to 19 of rows 1 to 14.
    for (bool swapped : {false, true}) {
        test::TestGame tg;
        Game& g = *tg;
        for (int r = 1; r <= 25; ++r) {
            g.scr().GotoXY(1, r);
            g.scr().Write(std::string(79, '#'));
        }
        if (swapped)
            ClearRegion(g, 19, 14, 1, 1);
        else
            ClearRegion(g, 1, 1, 19, 14);
        // Row 15 is included to show that the clearing stops at the lower corner; the # signs from
        // column 20 on show that it stops at the right one.
        for (int r = 1; r <= 15; ++r) {
            std::string row = g.scr().RowBytes(r);
            std::string expect =
                r <= 14 ? std::string(19, ' ') + std::string(60, '#') : std::string(79, '#');
            EXPECT_EQ(row.substr(0, 79), expect) << r;
        }
        // The cursor ends at the top left corner of the region, even when that corner was given
        // last.
        EXPECT_EQ(g.scr().CursorCol(), 1);
        EXPECT_EQ(g.scr().CursorRow(), 1);
    }
}

// The # signs written beforehand show which columns ShowTime touches. Without hours it writes
// columns 13 to 17 only, so 1 minute 5 seconds gives "### 1: 5#"; with hours it writes columns 10
// to 17. Column 18 stays as it was.
TEST(BoardDraw, ShowTime) {
    struct Case {
        TimeRec t;
        std::string shown; // columns 10..18
    } cases[] = {
        {{0, 0, 0, 0}, "### 0: 0#"},
        {{0, 1, 5, 0}, "### 1: 5#"},
        {{2, 13, 40, 0}, " 2:13:40#"},
    };
    for (const Case& c : cases) {
        test::TestGame tg;
        tg->scr().GotoXY(10, 19);
        tg->scr().Write("#########");
        ShowTime(*tg, c.t, 10, 19);
        EXPECT_EQ(tg->scr().RowBytes(19).substr(9, 9), c.shown) << c.t.Hour << ":" << c.t.Minute;
    }
}

TEST(BoardDraw, PointText) {
    EXPECT_EQ(PointText(NoPoint), "X 0");
    EXPECT_EQ(PointText(Pack(16, 16)), "Q16");
    EXPECT_EQ(PointText(Pack(4, 4)), "D 4");
    EXPECT_EQ(PointText(Pack(9, 1)), "J 1");
}

TEST(BoardDraw, CursorAndWriteAtPoint) {
    test::TestGame tg;
    DrawBoard(*tg);
    // The cursor takes the two outer bytes of the cell and leaves the middle one, so the star of
    // D4 still shows. WriteAtPoint replaces all three.
    ShowCursor(*tg, 4, 4);
    EXPECT_EQ(Cell3(*tg, 4, 4), ">" + std::string(1, glyph::Star) + "<");
    WriteAtPoint(*tg, 1, 1, " 12");
    EXPECT_EQ(Cell3(*tg, 1, 1), " 12");
}

} // namespace
} // namespace go
