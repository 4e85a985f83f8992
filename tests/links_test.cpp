// Links: the shapes between two units with their kinds and vias in order,
// the edge links, the contested pairs and the size of the link tables.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/links.h"
#include "analysis/units.h"
#include "board/rules.h"
#include "test_support.h"

namespace go::test {
namespace {

using Points = std::vector<std::pair<int, int>>;
using Links = std::vector<std::string>;

// Puts stones of colour c on the given points.
void Put(Game& g, const Points& pts, PosState c) {
    for (auto [x, y] : pts) g.b.BanMap(x, y) = c;
}

// Runs the analysis up to the links: units of both colours, then links.
void Analyse(Game& g) {
    CountNeighbours(g);
    BuildUnits(g, Black);
    BuildUnits(g, White);
    LinksStep(g);
}

// Writes a packed point as "x,y", NoPoint as "-".
std::string Pt(const PackedPoint& p) {
    if (p == NoPoint) return "-";
    int16_t x = 0, y = 0;
    UnpackPoint(p, x, y);
    return std::to_string(x) + "," + std::to_string(y);
}

// Describes a link: "kind unitA-unitB stoneA>stoneB : vias".
std::string Describe(const LinkRec& l) {
    std::string s = std::string(1, l.Kind) + " " + std::to_string(l.UnitA) + "-" +
                    std::to_string(l.UnitB) + " " + Pt(l.StoneA) + ">" + Pt(l.StoneB) + " :";
    for (int k = 1; k <= 4; ++k) {
        if (l.Vias[k].X != 'x')
            s += " " + Pt(l.Vias[k]);
        else if (!(l.Vias[k] == NoPoint))
            s += " ?"; // a free slot must hold NoPoint
    }
    if (l.Group != 0) s += " group " + std::to_string(l.Group);
    return s;
}

// Describes the valid links of colour c in table order.
Links TableOf(const Game& g, Colour c) {
    const LinkTable& t = c == Black ? g.an.BlackLinks : g.an.WhiteLinks;
    const int n = c == Black ? g.an.BlackLinkCount : g.an.WhiteLinkCount;
    Links out;
    for (int i = 1; i <= n; ++i) out.push_back(Describe(t[i]));
    return out;
}

TEST(Links, ShapesBetweenTwoUnits) {
    struct Case {
        const char* what;
        Points black;
        Points white;
        Links expected;
    } cases[] = {
        {"one-point jump", {{10, 10}, {10, 12}}, {}, {"I 1-3 10,10>10,12 : 10,11"}},
        {"one-point jump across", {{10, 10}, {12, 10}}, {}, {"I 1-3 10,10>12,10 : 11,10"}},
        // The second pair's middle point is already a via; the knight pairs
        // find theirs taken too.
        {"bamboo east",
         {{10, 10}, {11, 10}, {10, 12}, {11, 12}},
         {},
         {"B 1-3 10,10>10,12 : 10,11 11,11"}},
        {"bamboo north",
         {{10, 10}, {10, 11}, {12, 10}, {12, 11}},
         {},
         {"B 1-3 10,10>12,10 : 11,10 11,11"}},
        // A hook makes the stone (10, 10) come before (9, 10) in the fill.
        {"bamboo west",
         {{8, 8}, {9, 8}, {10, 8}, {10, 9}, {10, 10}, {9, 10}, {9, 12}, {10, 12}},
         {},
         {"B 1-3 10,10>10,12 : 10,11 9,11"}},
        {"bamboo both sides: west replaces east",
         {{8, 8},
          {9, 8},
          {10, 8},
          {10, 9},
          {10, 10},
          {9, 10},
          {11, 10},
          {9, 12},
          {10, 12},
          {11, 12}},
         {},
         {"B 1-3 10,10>10,12 : 10,11 9,11", "I 1-3 11,10>11,12 : 11,11"}},
        {"diagonal", {{10, 10}, {11, 11}}, {}, {"C 1-3 10,10>11,11 : 10,11 11,10"}},
        {"diagonal, one crossing taken",
         {{10, 10}, {11, 11}},
         {{10, 11}},
         {"H 1-3 10,10>11,11 : 11,10"}},
        {"diagonal, both crossings taken", {{10, 10}, {11, 11}}, {{10, 11}, {11, 10}}, {}},
        {"knight", {{5, 5}, {7, 6}}, {}, {"K 1-3 5,5>7,6 : 6,5 6,6"}},
        {"knight, via taken", {{5, 5}, {7, 6}}, {{6, 6}}, {}},
        {"knight leftwards", {{7, 5}, {5, 6}}, {}, {"K 1-3 5,6>7,5 : 6,5 6,6"}},
        {"knight upwards", {{5, 5}, {6, 7}}, {}, {"K 1-3 5,5>6,7 : 5,6 6,6"}},
        {"knight downwards", {{5, 7}, {6, 5}}, {}, {"K 1-3 5,7>6,5 : 5,6 6,6"}},
        {"two-point jump", {{5, 5}, {5, 8}}, {}, {"N 1-3 5,5>5,8 : 5,6 5,7"}},
        {"two-point jump across", {{5, 5}, {8, 5}}, {}, {"N 1-3 5,5>8,5 : 6,5 7,5"}},
        {"large knight", {{5, 5}, {8, 6}}, {}, {"O 1-3 5,5>8,6 : 6,5 6,6 7,5 7,6"}},
        {"large knight upwards", {{5, 5}, {6, 8}}, {}, {"O 1-3 5,5>6,8 : 5,6 6,6 5,7 6,7"}},
        {"large knight leftwards", {{8, 5}, {5, 6}}, {}, {"O 1-3 5,6>8,5 : 7,5 7,6 6,5 6,6"}},
        {"large knight, one point taken", {{5, 5}, {8, 6}}, {{7, 5}}, {}},
        {"straight, four apart", {{5, 5}, {5, 9}}, {}, {}},
        {"too far apart", {{5, 5}, {10, 6}}, {}, {}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        Game& g = *tg;
        Put(g, c.black, Black);
        Put(g, c.white, White);
        Analyse(g);
        EXPECT_EQ(TableOf(g, Black), c.expected) << c.what;
        EXPECT_EQ(g.an.BlackLinkCountCopy, g.an.BlackLinkCount) << c.what;
    }
}

TEST(Links, DistantUnitsAreNeverExamined) {
    TestGame tg;
    Game& g = *tg;
    Put(g, {{5, 5}, {10, 6}}, Black);
    BuildUnits(g, Black);
    BuildUnits(g, White);
    EXPECT_EQ(BoxGap(g.an.BlackUnits[1], g.an.BlackUnits[2]), 5);
    g.b.TempMap(7, 7) = MarkE;
    LinksStep(g);
    EXPECT_EQ(g.b.TempMap(7, 7), MarkE); // no pair copied the board into it
    EXPECT_EQ(g.an.BlackLinkCount, 0);
    // At a gap of 4 the pair is looked at, and its copy is left behind.
    g.b.BanMap(10, 6) = Empty;
    g.b.BanMap(9, 6) = Black;
    BuildUnits(g, Black);
    LinksStep(g);
    EXPECT_EQ(g.b.TempMap(7, 7), Empty);
    EXPECT_EQ(g.b.TempMap(9, 6), Black);
}

TEST(Links, BoxGapOfTwoExtents) {
    UnitRec a, b;
    a.MinX = 3, a.MaxX = 5, a.MinY = 4, a.MaxY = 8;
    b.MinX = 9, b.MaxX = 10, b.MinY = 2, b.MaxY = 6;
    EXPECT_EQ(BoxGap(a, b), 4);
    EXPECT_EQ(BoxGap(b, a), 4);
    b.MinY = 14, b.MaxY = 15;
    EXPECT_EQ(BoxGap(a, b), 6);
    b.MinX = 2, b.MaxX = 6, b.MinY = 8, b.MaxY = 9;
    EXPECT_EQ(BoxGap(a, b), 0);
}

TEST(Links, EdgeLinks) {
    struct Case {
        const char* what;
        Points black;
        Points white;
        Links expected;
    } cases[] = {
        {"3rd line", {{3, 10}}, {}, {"J 1-0 3,10>- : 2,10 1,10"}},
        {"3rd line, edge point taken", {{3, 10}}, {{1, 10}}, {}},
        {"3rd line, next point taken", {{3, 10}}, {{2, 10}}, {}},
        {"4th line", {{4, 10}}, {}, {"S 1-0 4,10>- : 3,10 2,10 1,10"}},
        {"2nd line corner point", {{2, 2}}, {}, {"E 1-0 2,2>- : 2,1", "E 1-0 2,2>- : 1,2"}},
        {"1st line", {{2, 1}}, {}, {}},
        {"lines first, then sides south, north, west, east",
         {{4, 10}, {10, 2}, {3, 15}, {17, 10}, {12, 18}},
         {},
         {"E 5-0 10,2>- : 10,1", "E 7-0 12,18>- : 12,19", "J 1-0 3,15>- : 2,15 1,15",
          "J 9-0 17,10>- : 18,10 19,10", "S 3-0 4,10>- : 3,10 2,10 1,10"}},
        {"one link per stone", {{5, 2}, {6, 2}}, {}, {"E 1-0 5,2>- : 5,1", "E 1-0 6,2>- : 6,1"}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        Game& g = *tg;
        Put(g, c.black, Black);
        Put(g, c.white, White);
        Analyse(g);
        EXPECT_EQ(TableOf(g, Black), c.expected) << c.what;
    }
    TestGame tg;
    Put(*tg, {{2, 10}}, White);
    Analyse(*tg);
    EXPECT_EQ(TableOf(*tg, White), Links{"E 2-0 2,10>- : 1,10"});
}

TEST(Links, ContestedPair) {
    TestGame tg;
    Game& g = *tg;
    Put(g, {{10, 10}, {10, 12}}, Black);
    Put(g, {{9, 11}, {11, 11}}, White);
    Analyse(g);
    ASSERT_EQ(TableOf(g, Black), Links{"I 1-3 10,10>10,12 : 10,11"});
    ASSERT_EQ(TableOf(g, White), Links{"I 2-4 9,11>11,11 : 10,11"});
    ASSERT_EQ(g.an.ContestedCount, 1);
    EXPECT_EQ(Describe(g.an.ContestedBlack[1]), "I 1-3 10,10>10,12 : 10,11");
    EXPECT_EQ(Describe(g.an.ContestedWhite[1]), "I 2-4 9,11>11,11 : 10,11");
    EXPECT_EQ(g.an.ContestedBlack[2].Kind, 'X');
}

// Makes a link of the given kind with the given vias.
LinkRec ViaLink(char kind, int16_t unit, const Points& vias) {
    LinkRec l = EmptyLinkRec;
    l.Kind = kind;
    l.UnitA = unit;
    int k = 1;
    for (auto [x, y] : vias) l.Vias[k++] = Pack(x, y);
    return l;
}

TEST(Links, ContestedSearchTakesTheFirstWhiteLinkAndStopsAtTen) {
    TestGame tg;
    Game& g = *tg;
    AnalysisState& an = g.an;
    // More than 100 links on each side still count.
    an.BlackLinkCount = 150;
    an.WhiteLinkCount = 120;
    for (int i = 1; i <= 150; ++i) an.BlackLinks[i] = ViaLink('J', 1, {{1, 1}});
    for (int j = 1; j <= 120; ++j) an.WhiteLinks[j] = ViaLink('J', 2, {{2, 2}});
    an.BlackLinks[140] = ViaLink('N', 3, {{5, 5}, {5, 6}});
    an.WhiteLinks[110] = ViaLink('N', 4, {{5, 6}, {5, 7}});
    an.WhiteLinks[120] = ViaLink('I', 6, {{5, 6}});
    FindContested(g);
    ASSERT_EQ(an.ContestedCount, 1);
    EXPECT_EQ(an.ContestedBlack[1].UnitA, 3);
    EXPECT_EQ(an.ContestedWhite[1].UnitA, 4); // the first White link with that via

    for (int i = 1; i <= 150; ++i)
        an.BlackLinks[i] = ViaLink('I', static_cast<int16_t>(2 * i - 1), {{2, 2}});
    FindContested(g);
    EXPECT_EQ(an.ContestedCount, 10);
    EXPECT_EQ(an.ContestedBlack[10].UnitA, 19);
    EXPECT_EQ(an.ContestedWhite[10].UnitA, 2);

    an.WhiteLinkCount = 0;
    FindContested(g);
    EXPECT_EQ(an.ContestedCount, 0);
    EXPECT_EQ(an.ContestedBlack[1].Kind, 'X');
}

TEST(Links, StepClearsTheTablesBeyondTheirCounts) {
    TestGame tg;
    Game& g = *tg;
    // A new game resets the counts but leaves the entries.
    for (int i = 1; i <= 5; ++i) g.an.WhiteLinks[i] = ViaLink('K', 2, {{3, 3}, {3, 4}});
    g.an.WhiteLinkCount = 0;
    g.an.BlackLinks[1] = ViaLink('I', 1, {{9, 9}});
    g.an.BlackLinkCount = 1;
    Analyse(g);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Describe(g.an.WhiteLinks[i]), Describe(EmptyLinkRec)) << i;
        EXPECT_EQ(Describe(g.an.BlackLinks[i]), Describe(EmptyLinkRec)) << i;
    }
    EXPECT_EQ(g.an.BlackLinkCountCopy, 0);
    EXPECT_EQ(Describe(EmptyLinkRec), "X 0-0 ->- :");
    LinkRec l = ViaLink('O', 1, {{1, 1}});
    ClearLink(l);
    EXPECT_EQ(Describe(l), "X 0-0 ->- :");
}

TEST(Links, MoreThanAHundredLinksOfOneColourAreAllKept) {
    TestGame tg;
    Game& g = *tg;
    // Black on every point with odd coordinates: 100 lone stones, each a
    // one-point jump from its neighbours in the row and in the column.
    for (int x = 1; x <= BoardSize; x += 2)
        for (int y = 1; y <= BoardSize; y += 2) g.b.BanMap(x, y) = Black;
    Analyse(g);
    ASSERT_EQ(g.an.BlackLinkCount, 180);
    EXPECT_EQ(g.an.BlackLinkCountCopy, 180);
    const Links t = TableOf(g, Black);
    EXPECT_EQ(t[0], "I 1-3 1,1>1,3 : 1,2");
    EXPECT_EQ(t[1], "I 1-21 1,1>3,1 : 2,1");
    EXPECT_EQ(t[179], "I 197-199 19,17>19,19 : 19,18");
    for (const std::string& s : t) EXPECT_EQ(s[0], 'I');
}

TEST(Links, FullTableDropsOnlyWhatDoesNotFit) {
    TestGame tg;
    Game& g = *tg;
    for (int i = 1; i <= MaxLinks + 3; ++i)
        AddLink(g, White, ViaLink('E', static_cast<int16_t>(2 * i), {{1, 2}}));
    EXPECT_EQ(g.an.WhiteLinkCount, MaxLinks);
    EXPECT_EQ(g.an.WhiteLinks[MaxLinks].UnitA, 2 * MaxLinks);
    EXPECT_EQ(g.an.WhiteLinks[1].UnitA, 2);
    EXPECT_EQ(g.an.BlackLinkCount, 0);
}

// Builds the links of both colours the plain way: LinkUnits for every pair
// of units close enough, then the edge links, into the game's tables.
void LinksPairByPair(Game& g) {
    AnalysisState& an = g.an;
    for (int i = 1; i <= MaxLinks; ++i) an.BlackLinks[i] = an.WhiteLinks[i] = EmptyLinkRec;
    an.BlackLinkCount = an.WhiteLinkCount = 0;
    for (Colour c : {Black, White}) {
        const UnitTable& u = c == Black ? an.BlackUnits : an.WhiteUnits;
        const int n = c == Black ? an.BlackUnitCount : an.WhiteUnitCount;
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (BoxGap(u[i], u[j]) <= 4) LinkUnits(g, c, u[i].Number, u[j].Number);
        EdgeLinks(g, c);
    }
}

// Plays random legal moves, with captures, from an empty board.
void PlayRandom(Game& g, unsigned seed, int moves) {
    std::mt19937 rng(seed);
    for (int t = 0, made = 0; t < 20000 && made < moves; ++t) {
        const int x = 1 + static_cast<int>(rng() % 19), y = 1 + static_cast<int>(rng() % 19);
        if (!LegalMove(g, x, y)) continue;
        PlaceStone(g, x, y);
        ++g.b.MoveNum;
        RemoveCaptures(g, x, y, false);
        std::swap(g.b.SideToMove, g.b.Opponent);
        ++made;
    }
}

TEST(Links, StepFindsWhatLinkUnitsFindsPairByPair) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        TestGame tg;
        Game& g = *tg;
        PlayRandom(g, seed, static_cast<int>(40 + seed * 6));
        BuildUnits(g, Black);
        BuildUnits(g, White);
        LinksStep(g);
        const Links black = TableOf(g, Black), white = TableOf(g, White);
        const BoardMap temp = g.b.TempMap;
        LinksPairByPair(g);
        EXPECT_EQ(black, TableOf(g, Black)) << seed;
        EXPECT_EQ(white, TableOf(g, White)) << seed;
        EXPECT_TRUE(temp == g.b.TempMap) << seed; // the last pair's copy with its marks
    }
}

TEST(Links, StepFindsWhatLinkUnitsFindsEvenWhenNumbersRepeat) {
    TestGame tg;
    Game& g = *tg;
    // A chain of 34 stones, nine lone stones beside it, and a table naming
    // the chain 31 times: the stone lists are more than the cache holds.
    for (int y = 1; y <= 17; ++y) g.b.BanMap(9, y) = g.b.BanMap(10, y) = Black;
    for (int y = 3; y <= 19; y += 2) g.b.BanMap(12, y) = Black;
    BuildUnits(g, Black);
    BuildUnits(g, White);
    ASSERT_EQ(g.an.BlackUnitCount, 10);
    ASSERT_EQ(g.an.BlackUnits[1].Size, 34);
    for (int i = 11; i <= 40; ++i) g.an.BlackUnits[i] = g.an.BlackUnits[1];
    g.an.BlackUnitCount = 40;
    LinksStep(g);
    const Links black = TableOf(g, Black);
    LinksPairByPair(g);
    EXPECT_EQ(black, TableOf(g, Black));
    EXPECT_GT(black.size(), 100u);
}

} // namespace
} // namespace go::test
