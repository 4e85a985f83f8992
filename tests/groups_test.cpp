// Unit safety, capture flags, empty regions, groups and edge owners, with
// the tables filled to their limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/goenvir.h"
#include "analysis/groups.h"
#include "analysis/units.h"
#include "test_support.h"

namespace go::test {
namespace {

// Puts stones of one colour on the named points.
void Put(Game& g, const std::vector<std::string>& names, PosState c) {
    for (const std::string& n : names) {
        Point p = P(n);
        g.b.BanMap(p.X, p.Y) = c;
    }
}

// The Black unit whose stones include the named point, after a pass.
const UnitRec& BlackUnitAt(Game& g, const std::string& name) {
    Point p = P(name);
    int16_t number = g.b.UnitMap(p.X, p.Y);
    for (int i = 1; i <= g.an.BlackUnitCount; ++i)
        if (g.an.BlackUnits[i].Number == number) return g.an.BlackUnits[i];
    ADD_FAILURE() << "no Black unit at " << name;
    return g.an.BlackUnits[0];
}

// Fills the board: Black where (x + y) is odd, the other points empty.  Every
// empty point is a region of its own, enclosed by Black, and every Black stone
// is a unit linked diagonally to its neighbours.
void BlackCheckerboard(Game& g) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) g.b.BanMap(x, y) = (x + y) % 2 != 0 ? Black : Empty;
}

TEST(UnitSafety, FromLibertiesDiagonalsAndLinks) {
    struct Case {
        const char* what;
        std::vector<std::string> black, white;
        const char* unit;
        int safety;
    };
    const std::vector<Case> cases = {
        {"lone stone, open diagonals", {"K10"}, {}, "K10", 5},
        {"lone stone, enemy on a diagonal", {"K10"}, {"L11"}, "K10", 4},
        {"corner stone", {"A1"}, {}, "A1", 2},
        {"one liberty keeps its count", {"A1"}, {"A2"}, "A1", 1},
        {"two stones, six liberties", {"K10", "K11"}, {}, "K10", 5},
        // The unit is held to two liberties; its partner's liberties p decide.
        {"I: p div 2", {"K10", "K12"}, {"J10", "L10"}, "K10", 2 + 4 / 2},
        {"C: p - 2", {"K10", "L11"}, {"J10", "K9"}, "K10", 2 + (4 - 2)},
        {"H: p div 3", {"K10", "L11"}, {"K11", "J10"}, "K10", 2 + 3 / 3},
        {"H via on the 2nd line: p - 2", {"B1", "C2"}, {"C1"}, "B1", 2 + (3 - 2)},
        {"H via on the 2nd line, partner in atari",
         {"B1", "C2"},
         {"C1", "C3", "D2"},
         "B1",
         2 + (1 - 2)},
        {"K: p div 3", {"E5", "G6"}, {"D5", "E4"}, "E5", 2 + 4 / 3},
        {"N: p div 3", {"K10", "K13"}, {"J10", "L10"}, "K10", 2 + 4 / 3},
        {"O: p div 4", {"E5", "H6"}, {"D5", "E4"}, "E5", 2 + 4 / 4},
        {"B: p - 2",
         {"K10", "L10", "K12", "L12"},
         {"K9", "L9", "J10", "M10", "K13", "L13", "J12"},
         "K10",
         2 + (3 - 2)},
        {"J edge link adds nothing", {"C10"}, {"D10", "C11"}, "C10", 2},
        {"two links add up, capped at 5", {"K10", "K12", "M10"}, {"J10", "K9"}, "K10", 5},
    };
    for (const Case& c : cases) {
        TestGame tg;
        Put(*tg, c.black, Black);
        Put(*tg, c.white, White);
        GoEnvir(*tg);
        EXPECT_EQ(BlackUnitAt(*tg, c.unit).Safety, c.safety) << c.what;
    }
}

TEST(CaptureFlags, OneLibertyOrTwoWithACrampedOne) {
    struct Case {
        const char* what;
        std::vector<std::string> black, white;
        int liberties;
        bool canBeCaptured, canEscape;
    };
    const std::vector<Case> cases = {
        {"corner stone, roomy liberties", {"A1"}, {}, 2, false, true},
        {"corner stone, enemy on the diagonal", {"A1"}, {"B2"}, 2, true, true},
        {"one liberty", {"A1"}, {"A2"}, 1, true, false},
        {"three liberties", {"K10"}, {"K11"}, 3, false, true},
    };
    for (const Case& c : cases) {
        TestGame tg;
        Put(*tg, c.black, Black);
        Put(*tg, c.white, White);
        GoEnvir(*tg);
        const UnitRec& u = BlackUnitAt(*tg, c.black[0]);
        EXPECT_EQ(u.Liberties, c.liberties) << c.what;
        EXPECT_EQ(u.Can_be_captured, c.canBeCaptured) << c.what;
        EXPECT_EQ(u.Can_escape, c.canEscape) << c.what;
    }
}

TEST(CaptureFlags, DisagreeingLibertyCountShowsTheMessageAndWaitsForEnter) {
    TestGame tg("<Enter>");
    Put(*tg, {"K10"}, Black);
    GoEnvir(*tg);
    UnitRec u = tg->an.BlackUnits[1];
    u.Liberties = 3; // the stone has 4
    tg->scr().GotoXY(1, 5);
    CaptureFlags(*tg, u);
    EXPECT_EQ(ScreenRow(*tg, 5).substr(0, 27), "Something wrong in GOENVIR.");
    EXPECT_EQ(ScreenRow(*tg, 6).substr(0, 36), "  Liberties and DameNum do not agree");
    EXPECT_FALSE(tg->plat.KeyPressed()) << "Enter was read";
    EXPECT_FALSE(u.Can_be_captured);
    EXPECT_TRUE(u.Can_escape);
}

TEST(CaptureFlags, AgreeingCountsShowNothing) {
    TestGame tg; // no keys: a wait would end the test with ProgramExit
    Put(*tg, {"K10", "K11", "C3"}, Black);
    Put(*tg, {"L10", "D3"}, White);
    GoEnvir(*tg);
    EXPECT_EQ(ScreenText(*tg).find("Something wrong"), std::string::npos);
}

TEST(Regions, EmptyBoardIsOneEnclosedRegion) {
    TestGame tg;
    GoEnvir(*tg);
    EXPECT_EQ(tg->an.RegionCount, 1);
    EXPECT_EQ(tg->an.EnclosedRegions[0], 1);
    EXPECT_EQ(tg->an.EnclosedRegions[1], 1);
    EXPECT_EQ(tg->an.RegionMap(1, 1), 1);
    EXPECT_EQ(tg->an.RegionMap(19, 19), 1);
}

TEST(Regions, EnclosedWhenBorderedByOneColourOnly) {
    // A1 is walled in by Black, C3 by White, B2 by both; the rest of the
    // board touches both colours.
    TestGame tg;
    SetDiagram(*tg, {"..O.", ".O.O", "X.O.", ".X.."});
    GoEnvir(*tg);
    const IntMap& r = tg->an.RegionMap;
    // Regions are numbered in scan order: A1, then A3 with the open board,
    // then B2, then C3.
    EXPECT_EQ(r(1, 1), 1);
    EXPECT_EQ(r(1, 3), 2);
    EXPECT_EQ(r(19, 19), 2);
    EXPECT_EQ(r(2, 2), 3);
    EXPECT_EQ(r(3, 3), 4);
    EXPECT_EQ(r(1, 2), 0) << "stones have no region";
    EXPECT_EQ(tg->an.RegionCount, 4);
    ASSERT_EQ(tg->an.EnclosedRegions[0], 2);
    EXPECT_EQ(tg->an.EnclosedRegions[1], 1);
    EXPECT_EQ(tg->an.EnclosedRegions[2], 4);
}

TEST(Regions, MoreThanAHundredEnclosedRegionsAreAllKept) {
    TestGame tg;
    BlackCheckerboard(*tg);
    FindRegions(*tg);
    EXPECT_EQ(tg->an.RegionCount, 181);
    ASSERT_EQ(tg->an.EnclosedRegions[0], 181);
    for (int i = 1; i <= 181; ++i) ASSERT_EQ(tg->an.EnclosedRegions[i], i);
}

TEST(Regions, AWholeBoardRegionIsFilledCompletely) {
    // One stone in the corner: a region of 360 points, whatever the stack
    // depth of the fill.
    TestGame tg;
    Put(*tg, {"A1"}, White);
    FindRegions(*tg);
    EXPECT_EQ(tg->an.RegionCount, 1);
    int filled = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) filled += tg->an.RegionMap(x, y) == 1;
    EXPECT_EQ(filled, 360);
}

TEST(Groups, UnitsJoinedByALinkFormOneGroup) {
    TestGame tg;
    Put(*tg, {"K10", "K12", "O14"}, Black);
    GoEnvir(*tg);
    const AnalysisState& an = tg->an;
    ASSERT_EQ(an.BlackUnitCount, 3);
    EXPECT_EQ(an.BlackUnits[1].Number, 1);
    EXPECT_EQ(an.BlackUnits[2].Number, 3);
    EXPECT_EQ(an.BlackUnits[3].Number, 5);
    ASSERT_EQ(an.BlackGroupCount, 2);
    EXPECT_EQ(an.BlackUnits[1].GrpNum, 1);
    EXPECT_EQ(an.BlackUnits[2].GrpNum, 1);
    EXPECT_EQ(an.BlackUnits[3].GrpNum, 2);
    ASSERT_EQ(an.BlackLinkCount, 1);
    EXPECT_EQ(an.BlackLinks[1].Group, 1);
    const GroupRec& g1 = an.BlackGroups[1];
    EXPECT_EQ(g1.Owner, Black);
    EXPECT_EQ(g1.Elem, 3);
    EXPECT_EQ(g1.Pnts, 3);
    EXPECT_EQ(g1.X, 10);
    EXPECT_EQ(g1.Y, 10);
    EXPECT_EQ(g1.MinY, 10);
    EXPECT_EQ(g1.MaxY, 12);
    EXPECT_EQ(an.BlackGroups[2].Elem, 1);
    EXPECT_EQ(an.BlackGroups[2].Pnts, 1);
    EXPECT_EQ(tg->b.GroupMap(10, 11), Black);
    EXPECT_EQ(tg->b.GroupNumMap(10, 11), 1);
    EXPECT_EQ(tg->b.GroupNumMap(14, 14), 2);
    EXPECT_EQ(an.WhiteGroupCount, 0);
    EXPECT_EQ(an.HighWater, 2);
}

TEST(Groups, EdgeLinkViasBelongToTheGroup) {
    TestGame tg;
    Put(*tg, {"C10"}, Black);
    GoEnvir(*tg);
    const GroupRec& g1 = tg->an.BlackGroups[1];
    EXPECT_EQ(g1.Pnts, 3);
    EXPECT_EQ(g1.MinX, 1);
    EXPECT_EQ(g1.MaxX, 3);
    EXPECT_EQ(g1.MinY, 10);
    EXPECT_EQ(g1.MaxY, 10);
}

TEST(Groups, SharedViaGoesToWhite) {
    // Black K10-K12 and White J11-L11 both jump over K11.
    TestGame tg;
    Put(*tg, {"K10", "K12"}, Black);
    Put(*tg, {"J11", "L11"}, White);
    GoEnvir(*tg);
    EXPECT_EQ(tg->b.GroupMap(10, 11), White);
    EXPECT_EQ(tg->b.GroupNumMap(10, 11), 1);
    // Black's group was measured before White marked its via.
    EXPECT_EQ(tg->an.BlackGroups[1].Pnts, 3);
    EXPECT_EQ(tg->an.WhiteGroups[1].Pnts, 3);
    EXPECT_EQ(tg->an.Game_stage, 361 - 4 - 1);
    EXPECT_EQ(tg->an.ContestedCount, 1);
}

TEST(Groups, RegionsCountOnlyThePointsOfTheGroupsOwnColour) {
    // Black's group 1 holds K11, an empty point enclosed by Black; White's
    // group 1 is the lone stone C3 with its edge vias in the open board.
    TestGame tg;
    Put(*tg, {"K10", "K12", "J11", "L11"}, Black);
    Put(*tg, {"C3"}, White);
    GoEnvir(*tg);
    ASSERT_EQ(tg->an.BlackGroupCount, 1);
    ASSERT_EQ(tg->an.WhiteGroupCount, 1);
    EXPECT_EQ(tg->an.BlackGroups[1].Regions, 1);
    EXPECT_EQ(tg->an.WhiteGroups[1].Regions, 0);
}

TEST(Groups, AHundredAndFirstGroupReusesNumber100) {
    // Black stones on every (odd, odd) point and on B2, each walled in by
    // White on the (odd, even) and (even, odd) points: 101 Black units that
    // no link joins.
    TestGame tg;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            bool ox = x % 2 != 0, oy = y % 2 != 0;
            tg->b.BanMap(x, y) = ox && oy ? Black : ox != oy ? White : Empty;
        }
    tg->b.BanMap(2, 2) = Black;
    GoEnvir(*tg);
    const AnalysisState& an = tg->an;
    ASSERT_EQ(an.BlackUnitCount, 101);
    EXPECT_EQ(an.BlackLinkCount, 0);
    EXPECT_EQ(an.BlackGroupCount, 100);
    EXPECT_EQ(an.HighWater, 100);
    // Units 100 (T17) and 101 (T19) both carry group 100; the record was
    // started afresh for the last one.
    EXPECT_EQ(an.BlackUnits[100].GrpNum, 100);
    EXPECT_EQ(an.BlackUnits[101].GrpNum, 100);
    const GroupRec& g100 = an.BlackGroups[100];
    EXPECT_EQ(g100.X, 19);
    EXPECT_EQ(g100.Y, 19);
    EXPECT_EQ(g100.Elem, 1);
    EXPECT_EQ(g100.Pnts, 2);
    EXPECT_EQ(g100.MinY, 17);
    EXPECT_EQ(g100.MaxY, 19);
    EXPECT_EQ(an.BlackGroups[99].Pnts, 1);
}

TEST(Groups, AGroupOfMoreThanAHundredUnitsAndLinksStaysWhole) {
    TestGame tg; // no keys: any message that waits ends the test
    BlackCheckerboard(*tg);
    GoEnvir(*tg);
    const AnalysisState& an = tg->an;
    ASSERT_EQ(an.BlackUnitCount, 180);
    ASSERT_GT(an.BlackLinkCount, 200);
    EXPECT_EQ(an.BlackGroupCount, 1);
    for (int i = 1; i <= an.BlackUnitCount; ++i)
        ASSERT_EQ(an.BlackUnits[i].GrpNum, 1) << "unit " << i;
    for (int j = 1; j <= an.BlackLinkCount; ++j)
        ASSERT_EQ(an.BlackLinks[j].Group, 1) << "link " << j;
    EXPECT_EQ(an.BlackGroups[1].Elem, 100) << "Elem is kept at 100";
    EXPECT_EQ(an.BlackGroups[1].Pnts, 361) << "every stone and every via";
    EXPECT_EQ(an.BlackGroups[1].Regions, 181);
    EXPECT_EQ(an.Game_stage, 0);
    EXPECT_EQ(ScreenText(*tg).find("Stack overflow"), std::string::npos);
}

TEST(Groups, UnitTableOfTheWrongColourShowsTheMessage) {
    TestGame tg("<Enter>");
    Put(*tg, {"K10"}, White);
    GoEnvir(*tg);
    tg->scr().GotoXY(1, 3);
    AnalysisState& an = tg->an;
    BuildGroups(*tg, Black, an.WhiteUnits, an.WhiteUnitCount, an.WhiteLinks, an.WhiteLinkCount,
                an.BlackGroups, an.BlackGroupCount);
    EXPECT_EQ(ScreenRow(*tg, 3).substr(0, 31), "Group colors wrong in GoEnvir  ");
    EXPECT_EQ(an.BlackGroupCount, 1) << "the pass goes on";
}

// The owners of the 72 edge points as one string per range of indices.
std::vector<int> Owners(Game& g) {
    return std::vector<int>(g.an.EdgeOwner.begin() + 1,
                            g.an.EdgeOwner.begin() + 1 + EdgePointCount);
}

TEST(EdgeOwners, LoneStoneOnTheSecondLineOwnsTheWholeEdge) {
    TestGame tg;
    Put(*tg, {"B10"}, Black);
    GoEnvir(*tg);
    EXPECT_EQ(Owners(*tg), std::vector<int>(72, 1));
}

TEST(EdgeOwners, GapsCloseBetweenEqualOwnersOnly) {
    // Black B4-B7 (a two-point jump) reaches the edge at A4 and A7; the White
    // stone A15 stands on the edge itself.
    TestGame tg;
    Put(*tg, {"B4", "B7"}, Black);
    Put(*tg, {"A15"}, White);
    GoEnvir(*tg);
    std::vector<int> want(72, 0);
    for (int i = 4; i <= 7; ++i) want[i - 1] = 1;
    want[15 - 1] = 101;
    EXPECT_EQ(Owners(*tg), want);
}

TEST(EdgeOwners, WrapAroundTheFirstCorner) {
    // Black B3 and C2 are joined diagonally; their edge links reach A3
    // (index 3) and C1 (index 71).  White A15 breaks the rest of the ring.
    TestGame tg;
    Put(*tg, {"B3", "C2"}, Black);
    Put(*tg, {"A15"}, White);
    GoEnvir(*tg);
    std::vector<int> want(72, 0);
    for (int i : {1, 2, 3, 71, 72}) want[i - 1] = 1;
    want[15 - 1] = 101;
    EXPECT_EQ(Owners(*tg), want);
}

TEST(EdgeOwners, EmptyBoardHasNoOwners) {
    TestGame tg;
    GoEnvir(*tg);
    EXPECT_EQ(Owners(*tg), std::vector<int>(72, 0));
}

} // namespace
} // namespace go::test
