// Units and liberties: numbering by colour parity, unit records, UnitMap,
// the neighbour-count maps and the liberty list of a unit.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "analysis/units.h"
#include "test_support.h"

namespace go::test {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Puts stones of colour c on the given points.
void Put(Game& g, const Points& pts, PosState c) {
    // Writes the stones straight to BanMap, so UnitMap knows nothing of them until the next
    // BuildUnits.
    for (auto [x, y] : pts) g.b.BanMap(x, y) = c;
}

// Runs the unit part of an analysis pass: neighbour counts, Black, White.
void Units(Game& g) {
    CountNeighbours(g);
    // Each build renews only the numbers of its own colour, odd for Black and even for White, so
    // it takes both to bring UnitMap up to date.
    BuildUnits(g, Black);
    BuildUnits(g, White);
}

// Checks that a unit record is the blank one.
void ExpectBlank(const UnitRec& u, int index) {
    EXPECT_EQ(u.Number, 0) << index;
    EXPECT_EQ(u.Size, 0) << index;
    // The blank limits lie just outside the board: 20 is above and 0 below every coordinate from 1
    // to 19, so a first stone would replace both.
    EXPECT_EQ(u.MinX, 20) << index;
    EXPECT_EQ(u.MaxX, 0) << index;
    EXPECT_EQ(u.MaxY, 0) << index;
    EXPECT_EQ(u.MinY, 20) << index;
    EXPECT_EQ(u.Xu, 0) << index;
}

TEST(BuildUnits, EmptyBoardLeavesBlankTables) {
    TestGame tg;
    Game& g = *tg;
    g.an.BlackUnits[3].Number = 99; // left from an earlier pass
    g.an.BlackUnitCount = 5;
    Units(g);
    EXPECT_EQ(g.an.BlackUnitCount, 0);
    EXPECT_EQ(g.an.WhiteUnitCount, 0);
    for (int i = 1; i <= MaxUnits; ++i) {
        ExpectBlank(g.an.BlackUnits[i], i);
        ExpectBlank(g.an.WhiteUnits[i], i);
    }
    // A point without a unit may hold 0 or -1, so the test is for no positive number rather than
    // for one value.
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) EXPECT_LE(g.b.UnitMap(x, y), 0);
}

TEST(BuildUnits, RecordsOfTwoBlackUnits) {
    TestGame tg;
    Game& g = *tg;
    Put(g, {{3, 3}, {3, 4}, {10, 10}}, Black);
    BuildUnits(g, Black);
    ASSERT_EQ(g.an.BlackUnitCount, 2);
    const UnitRec& u = g.an.BlackUnits[1];
    EXPECT_EQ(u.Number, 1);
    EXPECT_EQ(u.Size, 2);
    // The two stones have eight neighbours between them. Two of these are the stones themselves,
    // which leaves six liberties.
    EXPECT_EQ(u.Liberties, 6);
    EXPECT_EQ(u.Safety, 6);
    EXPECT_EQ(u.Xu, 3);
    EXPECT_EQ(u.Yu, 3);
    EXPECT_EQ(u.GrpNum, 0);
    EXPECT_EQ(u.MinX, 3);
    EXPECT_EQ(u.MaxX, 3);
    EXPECT_EQ(u.MaxY, 4);
    EXPECT_EQ(u.MinY, 3);
    EXPECT_FALSE(u.Can_be_captured);
    EXPECT_FALSE(u.Can_escape);
    const UnitRec& v = g.an.BlackUnits[2];
    // The table slot and the unit number differ: Black's slot i holds number 2 * i - 1, so slot 2
    // has 3. UnitMap stores the number, not the slot.
    EXPECT_EQ(v.Number, 3);
    EXPECT_EQ(v.Size, 1);
    EXPECT_EQ(v.Liberties, 4);
    EXPECT_EQ(v.Xu, 10);
    EXPECT_EQ(v.Yu, 10);
    ExpectBlank(g.an.BlackUnits[3], 3);
    EXPECT_EQ(g.b.UnitMap(3, 3), 1);
    EXPECT_EQ(g.b.UnitMap(3, 4), 1);
    EXPECT_EQ(g.b.UnitMap(10, 10), 3);
    // A liberty of the unit is not marked in the map; it keeps the -1 it had before the build.
    EXPECT_EQ(g.b.UnitMap(3, 5), -1);
}

TEST(BuildUnits, CornerStoneAndNeighbourCounts) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"O"});
    Units(g); // Black to move: White is the opponent
    ASSERT_EQ(g.an.WhiteUnitCount, 1);
    EXPECT_EQ(g.an.WhiteUnits[1].Number, 2);
    EXPECT_EQ(g.an.WhiteUnits[1].Liberties, 2);
    // Each of these edge points has three neighbours: the white corner stone and two empty points.
    for (auto [x, y] : Points{{1, 2}, {2, 1}}) {
        EXPECT_EQ(g.an.EmptyNbrMap(x, y), 2);
        EXPECT_EQ(g.an.OpponentNbrMap(x, y), 1);
        EXPECT_EQ(g.an.SideToMoveNbrMap(x, y), 0);
    }
    EXPECT_EQ(g.an.EmptyNbrMap(1, 1), 2); // counted for occupied points too
    EXPECT_EQ(g.an.EmptyNbrMap(10, 10), 4);
    // The side counts go by the side to move, not by a fixed colour, so they must be counted again
    // after the sides change. The white stone then moves from the opponent's count to the mover's.
    g.b.SideToMove = White;
    g.b.Opponent = Black;
    CountNeighbours(g);
    EXPECT_EQ(g.an.SideToMoveNbrMap(1, 2), 1);
    EXPECT_EQ(g.an.OpponentNbrMap(1, 2), 0);
}

TEST(BuildUnits, DiagonalChainsAreTwoUnits) {
    TestGame tg;
    Game& g = *tg;
    // The last string is row 1, so the stones are at (1, 1) and (2, 2). They touch only diagonally
    // and share no number.
    SetDiagram(g, {".X", "X."});
    Units(g);
    ASSERT_EQ(g.an.BlackUnitCount, 2);
    EXPECT_EQ(g.b.UnitMap(1, 1), 1);
    EXPECT_EQ(g.b.UnitMap(2, 2), 3);
}

TEST(BuildUnits, StoneOnACapturedPointGetsItsOwnUnit) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"XO.", "..O"});
    Units(g);
    EXPECT_EQ(g.b.UnitMap(2, 2), 2);
    // White (2, 2) is captured and Black plays there, standing alone.
    SetDiagram(g, {".X.", "..O"});
    EXPECT_EQ(g.b.UnitMap(2, 2), 2); // the map lags until the next pass
    // Black's build meets the old White 2 at (2, 2) and must write 1 over it. White's build then
    // gives the stone at (3, 1), which was 4 in the first pass, the number 2.
    Units(g);
    ASSERT_EQ(g.an.BlackUnitCount, 1);
    EXPECT_EQ(g.an.BlackUnits[1].Xu, 2);
    EXPECT_EQ(g.an.BlackUnits[1].Yu, 2);
    EXPECT_EQ(g.b.UnitMap(2, 2), 1);
    EXPECT_EQ(g.b.UnitMap(3, 1), 2);
    EXPECT_EQ(g.b.UnitMap(1, 2), 0); // the old Black number is cleared
}

TEST(BuildUnits, WhiteRebuildKeepsOddNumbers) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"XO"});
    g.b.UnitMap(5, 5) = 7; // stale Black number
    g.b.UnitMap(6, 6) = 8; // stale White number
    g.b.UnitMap(7, 7) = 0;
    // Parity alone decides what is cleared: the 8 is even and becomes 0, while the 7 is left for
    // Black's build. Points at 0 or -1 stay as they are.
    BuildUnits(g, White);
    EXPECT_EQ(g.b.UnitMap(5, 5), 7);
    EXPECT_EQ(g.b.UnitMap(6, 6), 0);
    EXPECT_EQ(g.b.UnitMap(7, 7), 0);
    EXPECT_EQ(g.b.UnitMap(8, 8), -1);
    EXPECT_EQ(g.b.UnitMap(1, 1), -1); // Black is not numbered by a White rebuild
    EXPECT_EQ(g.b.UnitMap(2, 1), 2);
}

TEST(BuildUnits, ReferenceStoneOfAnEdgeLine) {
    TestGame tg;
    Game& g = *tg;
    // Both lines are laid from the high end down, so the expected reference stone, the one with
    // the lowest coordinate, cannot come from the order of placing.
    for (int x = 12; x >= 5; --x) g.b.BanMap(x, 1) = Black;
    for (int y = 9; y >= 3; --y) g.b.BanMap(1, y) = White;
    Units(g);
    const UnitRec& b = g.an.BlackUnits[1];
    EXPECT_EQ(b.Xu, 5);
    EXPECT_EQ(b.Yu, 1);
    EXPECT_EQ(b.Size, 8);
    EXPECT_EQ(b.MinX, 5);
    EXPECT_EQ(b.MaxX, 12);
    const UnitRec& w = g.an.WhiteUnits[1];
    EXPECT_EQ(w.Xu, 1);
    EXPECT_EQ(w.Yu, 3);
    EXPECT_EQ(w.MinY, 3);
    EXPECT_EQ(w.MaxY, 9);
}

TEST(BuildUnits, MoreThanAHundredUnitsAreAllKept) {
    TestGame tg;
    Game& g = *tg;
    // Black on every point with x + y even: 181 lone stones.
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if ((x + y) % 2 == 0) g.b.BanMap(x, y) = Black;
    Units(g);
    // The ten odd columns hold 10 stones each and the nine even ones 9 each: 100 + 81 = 181. The
    // last number is 2 * 181 - 1 = 361, more than a byte can hold.
    ASSERT_EQ(g.an.BlackUnitCount, 181);
    for (int i = 1; i <= 181; ++i) {
        EXPECT_EQ(g.an.BlackUnits[i].Number, 2 * i - 1);
        EXPECT_EQ(g.b.UnitMap(g.an.BlackUnits[i].Xu, g.an.BlackUnits[i].Yu), 2 * i - 1);
    }
    EXPECT_EQ(g.an.BlackUnits[181].Xu, 19);
    EXPECT_EQ(g.an.BlackUnits[181].Yu, 19);
    EXPECT_EQ(g.an.BlackUnits[181].Liberties, 2);
    ExpectBlank(g.an.BlackUnits[182], 182);
}

TEST(BuildUnits, ChainOfMoreThanAHundredStones) {
    TestGame tg;
    Game& g = *tg;
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= BoardSize; ++y) g.b.BanMap(x, y) = Black;
    Units(g);
    ASSERT_EQ(g.an.BlackUnitCount, 1);
    // Six full columns of 19 make 114 stones, and the only liberties are the 19 points of column
    // 7.
    EXPECT_EQ(g.an.BlackUnits[1].Size, 114);
    EXPECT_EQ(g.an.BlackUnits[1].Liberties, 19);
    EXPECT_EQ(g.an.BlackUnits[1].MaxX, 6);
    EXPECT_EQ(g.an.BlackUnits[1].MaxY, 19);
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= BoardSize; ++y) EXPECT_EQ(g.b.UnitMap(x, y), 1);
}

TEST(UnitLibertyList, ListsLibertiesInFillOrder) {
    TestGame tg;
    Game& g = *tg;
    Put(g, {{3, 3}, {3, 4}}, Black);
    Units(g);
    PointList list{};
    // The odd start value shows that the call sets the count and does not add to it.
    int16_t count = -5;
    UnitLibertyList(g, 1, count, list);
    // Around each stone the order is up, right, down, left. The stone at (3, 3) gives its three
    // liberties before (3, 4) gives its own; a changed order of the fill shows up here.
    const Points expected{{4, 3}, {3, 2}, {2, 3}, {3, 5}, {4, 4}, {2, 4}};
    ASSERT_EQ(count, 6);
    for (int i = 1; i <= count; ++i) {
        // The list is filled from index 1, the expected points from 0.
        EXPECT_EQ(list[i].X, expected[i - 1].first) << i;
        EXPECT_EQ(list[i].Y, expected[i - 1].second) << i;
        EXPECT_EQ(list[i].Num, 1);
    }
    // There is no unit 5; the count must drop to 0 rather than keep the 6 of the last call.
    UnitLibertyList(g, 5, count, list);
    EXPECT_EQ(count, 0);
}

TEST(UnitLibertyList, ChainWithMoreThanAHundredLiberties) {
    TestGame tg;
    Game& g = *tg;
    // A comb: row 10 and every odd column, 162 liberties on the even columns.
    for (int x = 1; x <= BoardSize; ++x) {
        g.b.BanMap(x, 10) = Black;
        if (x % 2 == 1)
            for (int y = 1; y <= BoardSize; ++y) g.b.BanMap(x, y) = Black;
    }
    Units(g);
    ASSERT_EQ(g.an.BlackUnitCount, 1);
    // Nine even columns with 18 free points each give 162. Every one of these points touches at
    // least two stones of the chain, so each must be counted once, not once per stone.
    EXPECT_EQ(g.an.BlackUnits[1].Liberties, 162);
    PointList list{};
    int16_t count = 0;
    UnitLibertyList(g, 1, count, list);
    ASSERT_EQ(count, 162);
    std::set<std::pair<int, int>> seen;
    for (int i = 1; i <= count; ++i) {
        EXPECT_EQ(g.b.BanMap(list[i].X, list[i].Y), Empty);
        seen.insert({list[i].X, list[i].Y});
    }
    // The set drops repeats, so a size equal to the count proves that no liberty was listed twice.
    EXPECT_EQ(seen.size(), 162u);
}

} // namespace
} // namespace go::test
