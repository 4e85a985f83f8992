// The unit move generators on small positions: the self-atari test, the
// capture of a lone stone played into atari, attack and defence of weak
// units, the vital point of a three-point inside and the influence boost.
#include <gtest/gtest.h>

#include "analysis/goenvir.h"
#include "movegen/unit_moves.h"
#include "test_support.h"

namespace go::test {
namespace {

PointRec R(const std::string& name) {
    const Point p = P(name);
    return PointRec{p.X, p.Y, 0};
}

int MeritAt(Game& g, const std::string& name) {
    const Point p = P(name);
    return g.b.MeritMap(p.X, p.Y);
}

// Sets the position, the side to move, and runs the analysis pass on it.
void Analysed(Game& g, const std::vector<std::string>& diagram, Colour toMove) {
    SetDiagram(g, diagram);
    g.b.SideToMove = toMove;
    g.b.Opponent = OtherColour(toMove);
    GoEnvir(g);
    g.b.MeritMap = IntMap{};
}

// The points of a merit map that hold merit, as "NAME=VALUE" in scan order.
std::string Merits(Game& g) {
    std::string s;
    for (const std::string& m : NonZeroMerits(g)) s += (s.empty() ? "" : " ") + m;
    return s;
}

// Black to move throughout.
TEST(UnitMoves, SelfAtari) {
    const struct {
        std::vector<std::string> diagram;
        const char* point;
        bool atari;
        const char* why;
    } cases[] = {
        {{".....", ".....", "....."}, "C2", false, "two or more empty neighbours"},
        {{"O....", ".O...", "....."}, "A2", true, "one liberty left, nothing to connect"},
        {{"X....", "....."}, "A1", false, "connects to a stone with liberties"},
        {{"X....", ".....", "X...."}, "A2", false, "joins two stones with four liberties"},
        {{"OO...", "XXO..", "X.O..", ".O..."},
         "B2",
         true,
         "one chain touching on two sides keeps only A1"},
        {{"X....", "OX...", ".O...", "O...."}, "A2", false, "captures the white stone at A3"},
    };
    for (const auto& c : cases) {
        TestGame tg;
        Game& g = *tg;
        Analysed(g, c.diagram, Black);
        EXPECT_EQ(SelfAtari(g, R(c.point)), c.atari) << c.why;
    }
}

// A lone stone played into a point with one liberty: that liberty gets 20;
// after a pass nothing.
TEST(UnitMoves, CheckSuicideRewardsTheCapture) {
    TestGame tg;
    Game& g = *tg;
    Analysed(g, {"..", "OX"}, Black); // White has just played A1 beside B1
    CheckSuicide(g, 1, 1);
    EXPECT_EQ(Merits(g), "A2=20");
    g.b.MeritMap = IntMap{};
    CheckSuicide(g, 0, 0);
    EXPECT_EQ(Merits(g), "");
}

// A lone own stone in atari whose liberty has three empty neighbours gets 17
// there from the extension rule, and nothing else applies.
TEST(UnitMoves, DefendUnitsExtendsALoneStoneInAtari) {
    TestGame tg;
    Game& g = *tg;
    Analysed(g, {"...", ".O.", "OXO", "...", "..."}, Black); // B3 in atari, liberty B2
    ASSERT_GE(g.an.BlackUnits[1].Safety, 1);
    ASSERT_LE(g.an.BlackUnits[1].Safety, 3);
    DefendUnits(g, g.b.MeritMap);
    EXPECT_EQ(Merits(g), "B2=17");
}

// The middle point of a group's straight three-point inside: 25 without an
// enclosed region, Pnts + 50 with one, nothing with two.
TEST(UnitMoves, ThreeInRowFindsTheMiddlePoint) {
    const struct {
        int regions;
        int middle;
    } cases[] = {{0, 25}, {1, 62}, {2, 0}};
    for (const auto& c : cases) {
        TestGame tg;
        Game& g = *tg;
        g.an.BlackGroupCount = 2;
        GroupRec& grp = g.an.BlackGroups[1];
        grp.X = 5, grp.Y = 5, grp.Pnts = 12, grp.Regions = static_cast<int16_t>(c.regions);
        grp.Vacancies = 3;
        grp.VacancyPts[1] = R("F6");
        grp.VacancyPts[2] = R("F8");
        grp.VacancyPts[3] = R("F7"); // the middle of the three
        Three_in_row(g);
        EXPECT_EQ(MeritAt(g, "F7"), c.middle) << c.regions;
        EXPECT_EQ(MeritAt(g, "F6") + MeritAt(g, "F8"), 0);
    }
}

// The boost needs own influence below 4 and an opponent stone within four
// lines; the second line gets 4.
TEST(UnitMoves, BoostInfluenceOnWeakOwnPoints) {
    const struct {
        std::vector<const char*> blacks;
        int merit;
    } cases[] = {
        {{"K4", "M3"}, 4}, // influence 2 + 1 = 3 at K2
        {{"K4", "M2"}, 0}, // influence 2 + 2 = 4: not weak
    };
    for (const auto& c : cases) {
        TestGame tg;
        Game& g = *tg;
        for (const char* b : c.blacks) g.b.BanMap(P(b).X, P(b).Y) = Black;
        g.b.BanMap(P("O2").X, P("O2").Y) = White; // four columns away
        BoostInfluence(g, g.b.MeritMap);
        EXPECT_EQ(MeritAt(g, "K2"), c.merit) << c.blacks[1];
    }
}

// A weak enemy unit of three stones with two liberties: 7 * 3 div 2 + 2 = 12
// at each liberty that is no self-atari (A1 is one, A5 is not).
TEST(UnitMoves, AttackWeakUnitsAtTheLiberties) {
    TestGame tg;
    Game& g = *tg;
    Analysed(g, {".....", "OX...", "OX...", "OX...", "....."}, Black); // white A2..A4
    const UnitRec& w = g.an.WhiteUnits[1];
    ASSERT_EQ(w.Size, 3);
    ASSERT_GE(w.Safety, 1);
    ASSERT_LE(w.Safety, 4);
    AttackWeakUnits(g, g.b.MeritMap);
    EXPECT_EQ(Merits(g), "A5=12");
}

} // namespace
} // namespace go::test
