// Board geometry: edge distance and edge numbering, the line between two
// points, stone counts in a rectangle, the neighbour test and FindPos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/groups.h"
#include "analysis/units.h"
#include "board/geometry.h"
#include "test_support.h"

namespace go::test {
namespace {

// Packs a point given by its display name ("C3").
PackedPoint At(const std::string& name) {
    const Point p = P(name);
    return Pack(p.X, p.Y);
}

TEST(Geometry, EdgeDistSeparationAndSwap) {
    EXPECT_EQ(EdgeDist(1, 10), 1);
    EXPECT_EQ(EdgeDist(4, 16), 4);
    EXPECT_EQ(EdgeDist(10, 10), 10);
    EXPECT_EQ(EdgeDist(19, 19), 1);
    EXPECT_EQ(EdgeDistRec(PointRec{17, 9, 0}), 3);
    int16_t dist = 0, dx = 0, dy = 0;
    // The differences run from the first point to the second, 2 - 5 = -3 and 11 - 9 = 2, and the
    // distance is the sum of their sizes, 3 + 2 = 5.
    Separation(PointRec{5, 9, 0}, PointRec{2, 11, 0}, dist, dx, dy);
    EXPECT_EQ(dx, -3);
    EXPECT_EQ(dy, 2);
    EXPECT_EQ(dist, 5);
    int16_t a = 3, b = -7;
    Swap(a, b);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, 3);
}

TEST(Geometry, EdgeIndexNumbersTheEdgeClockwise) {
    // The numbers run up the left side (1 to 19), along the top (20 to 37), down the right side
    // (38 to 55) and back along the bottom (56 to 72). Each corner is counted once: 19 + 18 + 18 +
    // 17 = 72.
    struct Case {
        const char* point;
        int index;
    } cases[] = {{"A1", 1},  {"A19", 19}, {"B19", 20}, {"T19", 37}, {"T18", 38},
                 {"T1", 55}, {"S1", 56},  {"B1", 72},  {"A10", 10}, {"K1", 64}};
    for (const Case& c : cases) {
        int16_t n = -1;
        EdgeIndex(At(c.point), n);
        EXPECT_EQ(n, c.index) << c.point;
        PackedPoint back = NoPoint;
        EdgePoint(c.index, back);
        EXPECT_EQ(back, At(c.point)) << c.index;
    }
    // No edge point has the number 99, so finding it again after the call shows that an interior
    // point leaves the output alone.
    int16_t n = 99;
    EdgeIndex(At("K10"), n);
    EXPECT_EQ(n, 99); // not an edge point
    // One step past 72 wraps round to A1; 74 does not wrap and counts as out of range below.
    PackedPoint p = NoPoint;
    EdgePoint(73, p);
    EXPECT_EQ(p, At("A1"));
    for (int bad : {0, 74, -3}) {
        PackedPoint q = At("K10");
        EdgePoint(bad, q);
        EXPECT_EQ(q, At("K10")) << bad;
    }
    // The round trip ends at 72 because 73 also gives A1, whose number comes back as 1.
    for (int i = 1; i <= 72; ++i) {
        PackedPoint q = NoPoint;
        EdgePoint(i, q);
        int16_t m = 0;
        EdgeIndex(q, m);
        EXPECT_EQ(m, i);
    }
}

TEST(CalcLine, WalksExactlyAsTheSteppingRuleSays) {
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> stones; // stones on the map
        // The size of DX plus the size of DY, so A1 to D2 gives 3 + 1 = 4. A1 to A12 would give 11
        // but is held at 10.
        int len;
        // False when a listed point holds a stone, and also for the overlong A1 to A12, which has
        // no stones at all.
        bool result;
        // These are the entries 1 to len - 1. Where DX and DY differ in sign, as from E1 to C3,
        // the first entry is the start itself, so a stone there does block the line. The shortened
        // walk from A1 to A12 passes over A7.
        std::vector<std::string> points;
    } cases[] = {
        {"A1", "C3", {}, 4, true, {"B1", "B2", "C2"}},
        {"C3", "A1", {}, 4, true, {"C2", "B2", "B1"}},
        {"A1", "D2", {}, 4, true, {"B1", "C1", "C2"}},
        {"E1", "C3", {}, 4, true, {"E1", "D1", "D2"}},
        {"E1", "C3", {"E1"}, 4, false, {"E1", "D1", "D2"}},
        {"B1", "A2", {}, 2, true, {"B1"}},
        {"B1", "A2", {"B1"}, 2, false, {"B1"}},
        {"A1", "C3", {"A1", "C3"}, 4, true, {"B1", "B2", "C2"}}, // the ends are not tested
        {"A1", "C3", {"B2"}, 4, false, {"B1", "B2", "C2"}},      // the walk goes on
        {"A1", "A12", {}, 10, false, {"A2", "A3", "A4", "A5", "A6", "A8", "A9", "A10", "A11"}},
        {"K10", "K10", {}, 0, true, {}},
        {"K10", "O10", {}, 4, true, {"L10", "M10", "N10"}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        Game& g = *tg;
        BoardMap map{};
        for (const std::string& s : c.stones) map(P(s).X, P(s).Y) = Black;
        LineRec line;
        // A leftover owner, to show that the call resets the record it is given.
        line.Owner = 2;
        const std::string what = std::string(c.from) + "-" + c.to;
        EXPECT_EQ(Calc_line(g, At(c.from), At(c.to), map, line), c.result) << what;
        EXPECT_EQ(line.Owner, 0) << what;
        EXPECT_EQ(line.From, At(c.from)) << what;
        EXPECT_EQ(line.To, At(c.to)) << what;
        EXPECT_EQ(line.Len, c.len) << what;
        for (int i = 1; i < line.Len; ++i)
            EXPECT_EQ(line.Points[i], At(c.points[i - 1])) << what << " " << i;
        EXPECT_EQ(line.Points[0], NoPoint) << what;
        // A length of 0 still starts at entry 1, as entry 0 has just been checked. The entries
        // past the walk must be cleared.
        for (int i = std::max<int>(line.Len, 1); i <= MaxLineLen; ++i)
            EXPECT_EQ(line.Points[i], NoPoint) << what;
        EXPECT_EQ(ScreenRow(g, 5), std::string(80, ' ')) << what; // no awry trace
    }
    TestGame tg;
    LineRec line;
    Calc_line(*tg, At("E1"), At("C3"), BoardMap{}, line);
    EXPECT_EQ(line.DX, -2);
    EXPECT_EQ(line.DY, 2);
    Calc_line(*tg, At("A1"), At("A12"), BoardMap{}, line);
    EXPECT_EQ(line.DY, 11); // the real difference is kept
    // A letter outside the packed letters reads as 19, as UnpackPoint has it.
    const PackedPoint odd{'a', '?'};
    // The '?' stands for row 19, so DY is 17 - 19 = -2 and the first step lands on A18.
    EXPECT_TRUE(Calc_line(*tg, odd, At("A17"), BoardMap{}, line));
    // From keeps the packed value as passed in, not one packed again from the coordinates.
    EXPECT_EQ(line.From, odd);
    EXPECT_EQ(line.DY, -2);
    EXPECT_EQ(line.Points[1], At("A18"));
}

TEST(Geometry, CountStonesOrdersAndClampsTheCorners) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"X.....", ".O...X", "......", "..X...", "......", "X....O"});
    int16_t total = -1, blacks = -1, whites = -1;
    // The corners come in reverse order and their own lines count. Columns and rows 1 to 5 hold
    // Black A1 and C3 and White B5; column F and row 6 lie outside.
    CountStones(5, 5, 1, 1, g.b.BanMap, total, blacks, whites);
    EXPECT_EQ(blacks, 2);
    EXPECT_EQ(whites, 1);
    EXPECT_EQ(total, 3);
    CountStones(-4, 30, 25, 0, g.b.BanMap, total, blacks, whites);
    EXPECT_EQ(blacks, 4);
    EXPECT_EQ(whites, 2);
    EXPECT_EQ(total, 6);
    // The counts still hold 4, 2 and 6 from the call before, so an empty rectangle has to reset
    // them.
    CountStones(10, 10, 12, 12, g.b.BanMap, total, blacks, whites);
    EXPECT_EQ(total, 0);
}

TEST(Geometry, HasNeighbourLooksAtOnBoardNeighbours) {
    TestGame tg;
    Game& g = *tg;
    // The last string is row 1, so A1 is Black and B2 is White, and the two touch only diagonally.
    SetDiagram(g, {".O", "X."});
    EXPECT_TRUE(HasNeighbour(2, 1, g.b.BanMap, Black));
    EXPECT_TRUE(HasNeighbour(2, 1, g.b.BanMap, White));
    EXPECT_FALSE(HasNeighbour(1, 1, g.b.BanMap, White));
    EXPECT_FALSE(HasNeighbour(1, 1, g.b.BanMap, Black)); // itself is no neighbour
    EXPECT_TRUE(HasNeighbour(1, 1, g.b.BanMap, Empty));
    BoardMap map{};
    map(1, 2) = Black;
    map(2, 1) = White;
    EXPECT_FALSE(HasNeighbour(1, 1, map, Empty)); // the empty border ring is not looked at
}

TEST(FindPos, GivesStateAndGroupOfTheUnit) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"X.O"});
    BuildUnits(g, Black);
    BuildUnits(g, White);
    // BuildGroups is not run here, so the group numbers are set by hand, different for each colour
    // to show which unit table was read.
    g.an.BlackUnits[1].GrpNum = 7;
    g.an.WhiteUnits[1].GrpNum = 4;
    PosState s = 9;
    int16_t grp = -1;
    FindPos(g, At("A1"), s, grp);
    EXPECT_EQ(s, Black);
    EXPECT_EQ(grp, 7);
    FindPos(g, At("C1"), s, grp);
    EXPECT_EQ(s, White);
    EXPECT_EQ(grp, 4);
    FindPos(g, At("B1"), s, grp);
    EXPECT_EQ(s, Empty);
    EXPECT_EQ(grp, 0);
    FindPos(g, NoPoint, s, grp);
    EXPECT_EQ(s, Empty);
    // The trace pauses on the virtual clock, so a clock still at 0 means that it was not shown.
    EXPECT_EQ(tg.plat.VirtualMs(), 0); // no trace
}

TEST(FindPos, StoneOfNoUnitShowsTheTraceWhateverDebugSays) {
    // The dump comes at 500 ms, while the trace is still on the screen; its rows are blank again
    // once FindPos returns.
    TestGame tg("<after:500><dump>");
    Game& g = *tg;
    SetDiagram(g, {"X.O"});
    BuildUnits(g, Black);
    BuildUnits(g, White);
    g.b.UnitMap(3, 1) = 6; // no White unit has this number
    PosState s = Empty;
    int16_t grp = -1;
    // Capturing has to begin before the call, because the dump is printed while FindPos is
    // pausing.
    testing::internal::CaptureStdout();
    FindPos(g, At("C1"), s, grp);
    const std::string out = testing::internal::GetCapturedStdout();
    // The colour is still reported although the unit lookup fails; only the group falls back to 0.
    EXPECT_EQ(s, White);
    EXPECT_EQ(grp, 0);
    EXPECT_NE(out.find("FindPos. Cant get here"), std::string::npos);
    EXPECT_NE(out.find("Position C  1"), std::string::npos);
    EXPECT_NE(out.find("PosState is White  "), std::string::npos);
    EXPECT_NE(out.find("Unit number   6"), std::string::npos);
    EXPECT_EQ(tg.plat.VirtualMs(), 2000); // the pause twice
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(ScreenRow(g, r), std::string(80, ' ')) << r;
}

} // namespace
} // namespace go::test
