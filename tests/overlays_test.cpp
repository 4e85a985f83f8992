// Overlays in the board cells: markers, merit values, state letters, group
// numbers, enclosed regions, links and units.
#include <gtest/gtest.h>

#include "display/board_draw.h"
#include "display/overlays.h"
#include "test_support.h"

namespace go {
namespace {

// CellColumn counts from 1 and the row string from 0, hence the minus one.
std::string Cell3(Game& g, const char* point) {
    Point p = test::P(point);
    return g.scr().RowBytes(CellLine(p.Y)).substr(CellColumn(p.X) - 1, 3);
}

// The background colour of the middle character of a point's cell.
int Background(Game& g, const char* point) {
    Point p = test::P(point);
    // The background is in bits 4 to 6 of the attribute. The mask drops bit 7, the blink bit, so
    // 0x4F gives 4 and a blinking stone reads the same as a steady one.
    return (g.scr().At(CellColumn(p.X) + 1, CellLine(p.Y)).attr >> 4) & 7;
}

// Values of different widths meet cells of three characters. 250 fills its cell, but 100 is
// written as " 100", so G1 keeps " 10" and the last 0 lands in H1. With merit 0 a stone shows in
// angle brackets and an empty point is blank.
TEST(Overlays, MeritBoardCells) {
    test::TestGame tg;
    Game& g = *tg;
    test::SetDiagram(g, {"XO......."});
    DrawBoard(g);
    struct Case {
        const char* point;
        int merit;
        std::string cell;
    } cases[] = {
        {"A1", 0, "<X>"},   {"B1", 0, "<O>"},  {"C1", 0, "   "},   {"D1", 7, " 7 "},
        {"E1", 250, "250"}, {"F1", -5, " -5"}, {"G1", 100, " 10"}, {"T1", -15, " -1"},
    };
    // H1 is not in the table, so this fill gives it the blank cell that overwrites the digit
    // spilled from G1.
    g.b.MeritMap.Fill(0);
    for (const Case& c : cases) {
        Point p = test::P(c.point);
        g.b.MeritMap(p.X, p.Y) = static_cast<int16_t>(c.merit);
    }
    DrawMeritBoard(g, g.b.MeritMap, "Making move             ");
    for (const Case& c : cases) EXPECT_EQ(Cell3(g, c.point), c.cell) << c.point;
    // The overflow of 100 runs into H1 only until H1 is written ("   ").
    EXPECT_EQ(Cell3(g, "H1"), "   ");
    // The last column is cut at the screen edge instead of wrapping.
    EXPECT_EQ(g.scr().RowBytes(22).substr(0, 3), "   ");
    EXPECT_EQ(g.scr().RowBytes(1).substr(29, 24), "Making move             ");
}

TEST(Overlays, MarkersKeepTheNormalBackground) {
    test::TestGame tg;
    Game& g = *tg;
    DrawBoard(g);
    MarkPoint(g, 3, 3, " S ", 4);
    EXPECT_EQ(Cell3(g, "C3"), " S ");
    EXPECT_EQ(g.scr().At(CellColumn(3), CellLine(3)).attr, 0x4F);
    MarkPacked(g, Pack(5, 5), " + ", 12); // only the low three bits count
    EXPECT_EQ(Background(g, "E5"), 4);
    MarkRec(g, PointRec{6, 6, 0}, " * ", 16);
    EXPECT_EQ(Background(g, "F6"), 0);
    // The marker colour must not stay in the screen's current attribute, or later text would be
    // written on it.
    EXPECT_EQ((g.scr().Attr() >> 4) & 7, 0);

    // A pass or no point marks nothing.
    std::string before = test::ScreenText(g);
    MarkPacked(g, NoPoint, " S ", 4);
    MarkPoint(g, 20, 1, " S ", 4);
    EXPECT_EQ(test::ScreenText(g), before);
}

TEST(Overlays, LinesMarkAndUnmark) {
    test::TestGame tg;
    Game& g = *tg;
    DrawBoard(g);
    std::string before = test::ScreenText(g);
    // Entry 0 is unused: a length of 2 covers pts[1] and pts[2]. The third point is filled in to
    // show that the length, not the content, ends the line.
    std::array<PackedPoint, MaxLineLen + 1> pts{};
    pts[1] = Pack(10, 10);
    pts[2] = Pack(11, 10);
    pts[3] = Pack(12, 10);
    MarkLine(g, pts, 2, " L ", 2);
    EXPECT_EQ(Cell3(g, "K10"), " L ");
    EXPECT_EQ(Cell3(g, "L10"), " L ");
    EXPECT_NE(Cell3(g, "M10"), " L ");
    UnmarkLine(g, pts, 2);
    EXPECT_EQ(test::ScreenText(g), before);
}

TEST(Overlays, StateLettersGroupNumbersAndEnclosed) {
    test::TestGame tg;
    Game& g = *tg;
    DrawBoard(g);
    BoardMap m;
    for (int v = 0; v <= 6; ++v) m(1, v + 1) = static_cast<PosState>(v);
    m(1, 8) = 9; // not a point state: the cell is left alone
    ShowStateMap(g, m);
    const char* letters = ".xoemrb";
    for (int v = 0; v <= 6; ++v)
        EXPECT_EQ(g.scr().RowBytes(CellLine(v + 1)).substr(CellColumn(1) - 1, 3),
                  (std::string{' ', letters[v], ' '}));
    EXPECT_EQ(Cell3(g, "A8")[1], static_cast<char>(199));

    g.b.GroupMap(2, 1) = Black;
    g.b.GroupNumMap(2, 1) = 3;
    g.b.GroupMap(2, 2) = White;
    g.b.GroupNumMap(2, 2) = 12;
    // No DrawBoard follows ShowStateMap, so the " . " expected in B3 below is that map's letter
    // for 0, still there because MarkM gets no number.
    g.b.GroupMap(2, 3) = MarkM;
    ShowGroupNums(g);
    EXPECT_EQ(Cell3(g, "B1"), "  3");
    EXPECT_EQ(Background(g, "B1"), 1);
    EXPECT_EQ(Cell3(g, "B2"), " 12");
    EXPECT_EQ(Background(g, "B2"), 2);
    EXPECT_EQ(Background(g, "C5"), 3); // empty group mark: cyan
    EXPECT_EQ(Cell3(g, "B3"), " . ");  // other marks: left alone

    DrawBoard(g);
    // E5 is in region 2, listed at index 1, and gets a mark; F5 is in region 1, listed at index 0,
    // and gets none.
    g.an.RegionCount = 3;
    g.an.EnclosedRegions[0] = 1;
    g.an.EnclosedRegions[1] = 2;
    g.an.RegionMap(5, 5) = 2;
    g.an.RegionMap(6, 5) = 1;
    ShowEnclosed(g);
    EXPECT_EQ(Cell3(g, "E5"), " + ");
    EXPECT_EQ(Background(g, "E5"), 3);
    EXPECT_NE(Cell3(g, "F5"), " + ");
    // With one region only, nothing is marked.
    DrawBoard(g);
    // The region list and map keep their values, so the count alone turns the marks off.
    g.an.RegionCount = 1;
    ShowEnclosed(g);
    EXPECT_NE(Cell3(g, "E5"), " + ");
}

TEST(Overlays, LinksUnitsAndColourKey) {
    test::TestGame tg;
    Game& g = *tg;
    test::SetDiagram(g, {"..X.", "XX.."});
    g.b.UnitMap(1, 1) = 1;
    g.b.UnitMap(2, 1) = 1;
    g.b.UnitMap(3, 2) = 3;
    g.b.UnitMap(4, 1) = 1; // empty on the board: left alone
    DrawBoard(g);
    std::string before = test::ScreenText(g);

    // The link goes from the stone on C2 over the empty point C1. The stone blinks through bit
    // 0x80 and the via shows the link's letter; UnshowLink must undo both.
    LinkRec edge;
    edge.Kind = 'J';
    edge.StoneA = Pack(3, 2);
    edge.Vias[1] = Pack(3, 1);
    ShowLink(g, edge);
    EXPECT_TRUE(g.scr().At(CellColumn(3) + 1, CellLine(2)).attr & 0x80);
    EXPECT_EQ(Cell3(g, "C1"), " J ");
    EXPECT_EQ(Background(g, "C1"), 3);
    UnshowLink(g, edge);
    EXPECT_EQ(test::ScreenText(g), before);
    EXPECT_FALSE(g.scr().At(CellColumn(3) + 1, CellLine(2)).attr & 0x80);

    PaintUnit(g, 1, 5, true);
    EXPECT_EQ(Cell3(g, "A1"), " X ");
    EXPECT_EQ(Background(g, "A1"), 5);
    EXPECT_EQ(Background(g, "B1"), 5);
    // D1 has unit number 1 but no stone, so it keeps the empty board's 6. C2 is a stone of unit 3
    // and keeps 0.
    EXPECT_EQ(Background(g, "D1"), 6);
    EXPECT_EQ(Background(g, "C2"), 0);
    // With false the stones return to background 0, although 6 is passed as the colour.
    PaintUnit(g, 1, 6, false);
    EXPECT_EQ(Background(g, "A1"), 0);
    EXPECT_EQ(test::ScreenText(g), before);

    g.scr().GotoXY(1, 6);
    GroupColourKey(g);
    EXPECT_EQ(g.scr().RowBytes(6).substr(0, 12), " 1 2 3 4 5 6");
    const int expected[] = {4, 5, 3, 1, 2, 6};
    // A blank precedes each digit, so digit i + 1 is in column 2 * i + 2: the 3 is in column 6.
    for (int i = 0; i < 6; ++i) EXPECT_EQ((g.scr().At(2 * i + 2, 6).attr >> 4) & 7, expected[i]);
    EXPECT_EQ(g.scr().CursorRow(), 7);
    EXPECT_EQ(g.scr().CursorCol(), 1);
}

TEST(Overlays, IntMapAndMapValues) {
    test::TestGame tg;
    Game& g = *tg;
    IntMap m;
    m(1, 1) = -1;
    m(2, 1) = 17;
    ShowIntMap(g, m);
    EXPECT_EQ(Cell3(g, "A1"), " -1");
    EXPECT_EQ(Cell3(g, "B1"), " 17");
    EXPECT_EQ(Cell3(g, "T19"), "  0");

    BoardMap b;
    b(4, 4) = MarkR;
    b(5, 6) = MarkR;
    // Points with another value keep what ShowIntMap wrote, so E5 still shows its 0.
    MarkMapValue(g, b, MarkR, " r ", 4);
    EXPECT_EQ(Cell3(g, "D4"), " r ");
    EXPECT_EQ(Cell3(g, "E6"), " r ");
    EXPECT_EQ(Cell3(g, "E5"), "  0");
}

} // namespace
} // namespace go
