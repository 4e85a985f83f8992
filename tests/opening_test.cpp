// The opening: standard points of empty corners, the joseki library matched
// in every corner and in both diagonal mirror images, and the sides step.
#include <gtest/gtest.h>

#include "console/stages.h"
#include "display/board_draw.h"
#include "movegen/joseki_library.h"
#include "movegen/opening.h"
#include "records/joseki_file.h"
#include "test_support.h"

namespace go::test {
namespace {

int MeritAt(Game& g, const std::string& name) {
    const Point p = P(name);
    return g.b.MeritMap(p.X, p.Y);
}

void Place(Game& g, const std::string& name, PosState s) {
    const Point p = P(name);
    g.b.BanMap(p.X, p.Y) = s;
}

void ToMove(Game& g, Colour c) {
    g.b.SideToMove = c;
    g.b.Opponent = OtherColour(c);
}

// An empty board: the 4-3, 3-4 and 4-4 points of every corner get 25, the
// 3-3 point 23; the third lines are one stretch each, so the opening goes on.
TEST(Opening, EmptyCornersGetTheirStandardPoints) {
    TestGame tg;
    Game& g = *tg;
    int16_t code = 0;
    OpeningStep(g, code);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(g.op.Sides_done);
    const char* points25[] = {"D3",  "C4",  "D4",  "D17", "C16", "D16",
                              "Q17", "R16", "Q16", "Q3",  "R4",  "Q4"};
    for (const char* p : points25) EXPECT_EQ(MeritAt(g, p), 25) << p;
    for (const char* p : {"C3", "C17", "R17", "R3"}) EXPECT_EQ(MeritAt(g, p), 23) << p;
    int sum = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) sum += g.b.MeritMap(x, y);
    EXPECT_EQ(sum, 12 * 25 + 4 * 23); // nothing else: the sides add nothing
}

// The longest stretch of row 3 lies between a Black stone (start value 7)
// and a White one (end value -5): Black extends three points from its stone.
TEST(Opening, SideExtendsFromOwnStone) {
    TestGame tg;
    Game& g = *tg;
    Place(g, "C3", Black);
    Place(g, "Q3", White);
    EXPECT_EQ(SideValue(g, 'C', 3, 3), 7);
    EXPECT_EQ(SideValue(g, 'C', 16, 3), -5);
    Side(g, g.b.MeritMap);
    EXPECT_FALSE(g.op.Sides_done);
    EXPECT_EQ(MeritAt(g, "G3"), 8);
}

// No stretch longer than 4 points: the opening is over and nothing is bumped.
TEST(Opening, SidesAreDoneWhenNoLongStretchIsLeft) {
    TestGame tg;
    Game& g = *tg;
    for (int p : {4, 9, 14}) {
        g.b.BanMap(p, 3) = g.b.BanMap(p, 17) = Black;
        g.b.BanMap(3, p) = g.b.BanMap(17, p) = White;
    }
    Side(g, g.b.MeritMap);
    EXPECT_TRUE(g.op.Sides_done);
    EXPECT_EQ(g.b.MeritMap, IntMap{});
}

// A small library of our own: the 4-4 point with two answers, the 3-4 point
// with one, written in the lower-left frame.
const char* const Library = "J  1BD 4 4-4 point\n"
                            "J  2WF 3 low approach\n"
                            "J  3BD 6 one-space pincer\n"
                            "J  2WC 3 3-3 invasion\n"
                            "J  1BD 3 3-4 point\n"
                            "J  2WC 5 high approach\n";

struct JosekiGame {
    explicit JosekiGame(const std::string& library, const std::string& keys = "")
        : here("joseki-match"), tg(keys) {
        WriteFile(here.dir + "/JOSEKI.JOS", library);
        LoadJoseki(*tg);
        tg->plat.Screen().ClrScr();
    }
    Game& operator*() { return *tg; }
    InFreshDir here;
    TestGame tg;
};

// Runs the corners step on a cleared merit map.
void Corners(Game& g) {
    g.b.MeritMap = IntMap{};
    CornersStep(g, g.b.MeritMap);
}

// A stone on a 4-4 point, the first move of the library, lies on the
// diagonal: both mirror images of each continuation get 20, the 3-3 point
// once; only when the other colour is to move.
TEST(Opening, JosekiOnTheDiagonalBumpsBothMirrorImages) {
    JosekiGame jg(Library);
    Game& g = *jg;
    Place(g, "D4", Black);
    ToMove(g, White);
    Corners(g);
    EXPECT_EQ(MeritAt(g, "F3"), 20);
    EXPECT_EQ(MeritAt(g, "C6"), 20);
    EXPECT_EQ(MeritAt(g, "C3"), 20);
    EXPECT_EQ(MeritAt(g, "D4"), 0);
    EXPECT_EQ(g.op.CornerRecs[1].MatchDepth, 1);
    EXPECT_EQ(g.op.CornerRecs[1].FirstColour, 0);
    EXPECT_FALSE(g.op.CornerRecs[1].Oriented);

    ToMove(g, Black); // the library's next move is White's
    Corners(g);
    EXPECT_EQ(MeritAt(g, "F3"), 0);
    EXPECT_EQ(MeritAt(g, "C6"), 0);
}

// The same joseki is found in every corner, turned into its frame.
TEST(Opening, JosekiIsFoundInAllFourCorners) {
    const struct {
        const char* stone;
        const char* approaches[2];
        const char* invasion;
    } cases[] = {{"D4", {"F3", "C6"}, "C3"},
                 {"D16", {"F17", "C14"}, "C17"},
                 {"Q16", {"O17", "R14"}, "R17"},
                 {"Q4", {"O3", "R6"}, "R3"}};
    for (const auto& c : cases) {
        JosekiGame jg(Library);
        Game& g = *jg;
        Place(g, c.stone, White); // the first colour is taken from the stone
        ToMove(g, Black);
        Corners(g);
        for (const char* a : c.approaches) EXPECT_EQ(MeritAt(g, a), 20) << c.stone << " " << a;
        EXPECT_EQ(MeritAt(g, c.invasion), 20) << c.stone;
    }
}

// Off the diagonal the first stone decides the mirror image: the library as
// written, or with x and y swapped.
TEST(Opening, JosekiOrientationFollowsTheStones) {
    const struct {
        std::vector<std::pair<const char*, PosState>> stones;
        Colour toMove;
        const char* bumped;
        const char* notBumped;
        bool transposed;
    } cases[] = {
        {{{"D3", Black}}, White, "C5", "E3", false},
        {{{"C4", Black}}, White, "E3", "C5", true},
        {{{"D4", Black}, {"F3", White}}, Black, "D6", "F4", false},
        {{{"D4", Black}, {"C6", White}}, Black, "F4", "D6", true},
    };
    for (const auto& c : cases) {
        JosekiGame jg(Library);
        Game& g = *jg;
        for (const auto& [name, s] : c.stones) Place(g, name, s);
        ToMove(g, c.toMove);
        Corners(g);
        EXPECT_EQ(MeritAt(g, c.bumped), 20) << c.bumped;
        EXPECT_EQ(MeritAt(g, c.notBumped), 0) << c.notBumped;
        EXPECT_TRUE(g.op.CornerRecs[1].Oriented);
        EXPECT_EQ(g.op.CornerRecs[1].Transposed, c.transposed);
    }
}

// Stones the library does not explain: the corner gets nothing.
TEST(Opening, UnexplainedStonesGetNothing) {
    JosekiGame jg(Library);
    Game& g = *jg;
    Place(g, "D4", Black);
    Place(g, "E5", White);
    ToMove(g, Black);
    Corners(g);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) EXPECT_EQ(g.b.MeritMap(x, y), 0) << x << "," << y;
}

// "8- Show Joseki" only marks the continuations; no merit is added.
TEST(Opening, ShowJosekiMarksWithoutBumping) {
    JosekiGame jg(Library);
    Game& g = *jg;
    Place(g, "D4", Black);
    ToMove(g, White);
    g.op.ShowJoseki = true;
    int16_t code = 0;
    OpeningStep(g, code);
    EXPECT_EQ(g.b.MeritMap, IntMap{});
    for (const char* name : {"F3", "C6", "C3"}) {
        const Point p = P(name);
        EXPECT_EQ(g.scr().RowBytes(CellLine(p.Y)).substr(CellColumn(p.X) - 1, 3), " j ") << name;
    }
    EXPECT_FALSE(g.op.Sides_done);
}

// A malformed line reached by the search reports itself and the machine plays
// on; a continuation off the board is never marked or bumped.
TEST(Opening, MalformedLibraryLinesAreSurvived) {
    JosekiGame jg("J  1BD 4 4-4 point\nJ  2WC25 off the board\nJ  2WF 3 approach\n", "<Enter>");
    Game& g = *jg;
    Place(g, "D4", Black);
    ToMove(g, White);
    Corners(g);
    EXPECT_NE(ScreenText(g).find("Something wrong with Joseki file"), std::string::npos);
    EXPECT_EQ(MeritAt(g, "F3"), 20);
    EXPECT_EQ(MeritAt(g, "C6"), 20);
}

// The continuation list keeps 20 entries; a further one replaces the last.
TEST(Opening, JosekiChildrenKeepTwenty) {
    std::string lib = "J  1BD 4 root\n";
    for (int i = 0; i < 22; ++i) {
        const int x = 1 + i % 9, y = 1 + i / 9;
        lib += std::string("J  2W") + ColLetters[x] + RightAlign(y, 2) + " child\n";
    }
    lib += "J  1BC 3 next root\n";
    JosekiGame jg(lib);
    Game& g = *jg;
    JosekiList list{};
    JosekiChildren(g, 2, 1, list);
    EXPECT_EQ(list[0], 20);
    EXPECT_EQ(list[19], 20);
    EXPECT_EQ(list[20], 23); // the 22nd child, line 23
    JosekiChildren(g, 1, 0, list);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[2], 24);
}

} // namespace
} // namespace go::test
