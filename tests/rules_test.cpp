// Tests of move legality, captures, the capture store, the ko rule, take-back
// and the chain flood fill, on small diagrams.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/units.h"
#include "board/rules.h"
#include "display/board_draw.h"
#include "test_support.h"

namespace go {
namespace {

using test::P;
using test::SetDiagram;
using test::TestGame;

// Sets the position and the side to move.
void Start(Game& g, const std::vector<std::string>& diagram, Colour toMove, int16_t moveNum = 0) {
    SetDiagram(g, diagram);
    g.b.SideToMove = toMove;
    g.b.Opponent = OtherColour(toMove);
    // The number of the last move made, so the next Play carries moveNum + 1 and stamps its
    // captures with that.
    g.b.MoveNum = moveNum;
}

// Plays a move ("pass" or a point name) the way the turn loop does; returns
// false, changing nothing, when the move is refused.
bool Play(Game& g, const std::string& name) {
    int x = 0, y = 0;
    if (name != "pass") {
        const Point p = P(name);
        x = p.X;
        y = p.Y;
        // Legality is settled before anything is written, which is what lets a refused move leave
        // the game unchanged. A pass skips the check.
        if (!LegalMove(g, x, y)) return false;
    }
    PlaceStone(g, x, y);
    // MoveNum goes up before the captures are taken, because they are stamped with MoveNum as it
    // stands and have to carry the number of the move that made them.
    ++g.b.MoveNum;
    // A pass has x == 0 and puts down no stone, so there is nothing around it to capture.
    if (x != 0) RemoveCaptures(g, x, y, true);
    // The colour letter is read from SideToMove, so the move has to be recorded before the sides
    // are swapped.
    RecordMove(g.b, x, y, g.b.SideToMove == White ? 'W' : 'B');
    std::swap(g.b.SideToMove, g.b.Opponent);
    return true;
}

// Takes the last move back the way the turn loop does.
void TakeBack(Game& g) {
    int16_t x = 0, y = 0;
    std::string c;
    // UnrecordMove fills in the point of the move it removes. A failed ASSERT leaves this helper
    // alone; the calling test runs on.
    ASSERT_TRUE(UnrecordMove(g.b, x, y, c));
    // For a pass x and y are both 0, so this writes Empty to a border cell, which is empty anyway
    // on a sound board.
    g.b.BanMap(x, y) = Empty;
    // This must run while MoveNum is still the number of the move taken back and SideToMove is
    // still the side that lost the stones; both are wound back only afterwards.
    RestoreCaptures(g);
    --g.b.MoveNum;
    std::swap(g.b.SideToMove, g.b.Opponent);
}

// Returns the state of the named point.
PosState At(Game& g, const std::string& name) {
    const Point p = P(name);
    return g.b.BanMap(p.X, p.Y);
}

// Returns the three screen bytes of the cell of the named point.
std::string Cell(Game& g, const std::string& name) {
    const Point p = P(name);
    // Three bytes make up a cell; the one at index 1 is the body of the stone when one is drawn
    // there.
    return g.scr().RowBytes(CellLine(p.Y)).substr(CellColumn(p.X) - 1, 3);
}

// Fills the capture store with count captures of an old move at A19, as a
// long game leaves it.
void FillStore(Game& g, int count, int16_t oldMove) {
    // One entry more than count, since entry 0 is unused and captures are numbered from 1. The
    // prisoner counts are not touched, so a test that compares them with the store has to set them
    // itself.
    g.b.Captures.assign(static_cast<size_t>(count) + 1, CaptureRec{oldMove, Pack(1, 19)});
    g.b.CapCount = count;
}

// ---- Legality --------------------------------------------------------------

struct LegalCase {
    const char* what;
    // Rows run from the top down and the last string is row 1, with column A at its left. In
    // {"O..", ".O."} White stands on A2 and B1. X is Black, O is White.
    std::vector<std::string> diagram;
    Colour side;
    const char* point;
    bool legal;
};

// Each position is tried with a single LegalMove call and no move history, so ko cannot influence
// the verdict.
TEST(LegalMoveTest, DecidesByOccupancyLibertiesAndCaptures) {
    // Several cases come in pairs that differ in one fact. In {"XO.", "O.O"} Black B1 has no
    // liberty of its own, but A1 is hemmed in by A2 and B1 and comes off, so the move is legal.
    // Without the stone on A2, A1 keeps that liberty and the same move is suicide.
    const std::vector<LegalCase> cases = {
        {"empty neighbour", {"...", "...", "..."}, Black, "B2", true},
        {"occupied", {"...", ".O.", "..."}, Black, "B2", false},
        {"suicide in the corner", {"O..", ".O."}, Black, "A1", false},
        {"suicide inside a ring of enemy stones", {".O.", "O.O", ".O."}, Black, "B2", false},
        {"capture instead of suicide", {"XO.", "O.O"}, Black, "B1", true},
        {"the same point without the capture is suicide", {".O.", "O.O"}, Black, "B1", false},
        {"joining an own chain with other liberties", {"...", "X..", ".O."}, Black, "A1", true},
        {"filling the last liberty of an own chain", {"OO.", "XXO", ".XO"}, Black, "A1", false},
        {"the last liberty of an enemy chain in atari", {"XX.", "OOX", ".OX"}, Black, "A1", true},
        {"white captures the same way", {"OX.", "X.X"}, White, "B1", true},
    };
    for (const LegalCase& c : cases) {
        TestGame tg;
        Start(*tg, c.diagram, c.side);
        const Point p = P(c.point);
        EXPECT_EQ(LegalMove(*tg, p.X, p.Y), c.legal) << c.what;
    }
}

TEST(LegalMoveTest, RefusesPointsOffTheBoardWithATrace) {
    TestGame tg;
    // The values 0 and 20 are the nearest ones outside the range 1 to 19.
    EXPECT_FALSE(LegalMove(*tg, 0, 5));
    EXPECT_FALSE(LegalMove(*tg, 20, 5));
    EXPECT_FALSE(LegalMove(*tg, 5, 0));
    EXPECT_EQ(test::ScreenRow(*tg, 4).substr(0, 20), std::string(20, ' '))
        << "no trace without DebugOn";

    tg->DebugOn = true;
    // The clock is read just before the one traced refusal, so the difference is the pause of that
    // call alone.
    const long before = tg.plat.VirtualMs();
    EXPECT_FALSE(LegalMove(*tg, 0, 5));
    EXPECT_EQ(test::ScreenRow(*tg, 4).substr(0, 12), "Illegal:    ");
    EXPECT_EQ(test::ScreenRow(*tg, 5).substr(0, 17), " Out of bounds.  ");
    EXPECT_EQ(test::ScreenRow(*tg, 6).substr(0, 13), "Loc:   X  5  ");
    EXPECT_EQ(tg.plat.VirtualMs() - before, 1000) << "the Wait pause";

    // The second refusal writes over row 6, where the first left the letter X for column 0. Column
    // 25 has no letter and shows as a question mark.
    EXPECT_FALSE(LegalMove(*tg, 25, 3));
    EXPECT_EQ(test::ScreenRow(*tg, 6).substr(0, 13), "Loc:   ?  3  ")
        << "no letter beyond the board";
}

// The point (2, 1) is B1, which holds a black stone with Black to move: an own stone blocks a
// point just as an enemy stone does. This trace gives the column as a number, unlike the one for
// points off the board.
TEST(LegalMoveTest, ShowsTheOccupiedTrace) {
    TestGame tg;
    Start(*tg, {".O.", "O.O", "XO.", ".X."}, Black, 19);
    tg->DebugOn = true;
    EXPECT_FALSE(LegalMove(*tg, 2, 1));
    EXPECT_EQ(test::ScreenRow(*tg, 4).substr(0, 11), "Illegally: ");
    EXPECT_EQ(test::ScreenRow(*tg, 5).substr(0, 18), "Already occupied. ");
    EXPECT_EQ(test::ScreenRow(*tg, 6).substr(0, 12), "Loc:   2  1 ");
}

// ---- Captures ---------------------------------------------------------------

struct CaptureCase {
    const char* what;
    std::vector<std::string> diagram;
    const char* move;
    // The order is free, as the names are compared as a set. An empty list means that the move
    // captures nothing.
    std::vector<const char*> taken;
};

// A chain that touches the new stone on several sides must be counted once. In the first case C2
// touches the same white chain at B2, C3 and D2, and the expected count is its 5 stones, not 15.
TEST(RemoveCapturesTest, TakesEveryDeadChainOnceAndRecordsIt) {
    const std::vector<CaptureCase> cases = {
        {"one chain touched from three sides",
         {".XXX.", "XOOOX", "XO.OX", ".XXX."},
         "C2",
         {"B2", "B3", "C3", "D3", "D2"}},
        {"three chains at once", {".X..", "XOX.", "O.OX"}, "B1", {"A1", "B2", "C1"}},
        {"capture instead of suicide", {"XO.", "O.O"}, "B1", {"A1"}},
        {"no capture while a liberty is left", {".O", "O."}, "B1", {}},
    };
    for (const CaptureCase& c : cases) {
        TestGame tg;
        // The position stands after move 6, so the captures made by Play must be stamped 7.
        Start(*tg, c.diagram, Black, 6);
        ASSERT_TRUE(Play(*tg, c.move)) << c.what;
        const int n = static_cast<int>(c.taken.size());
        EXPECT_EQ(tg->b.CapCount, n) << c.what;
        EXPECT_EQ(tg->b.CapByBlack, n) << c.what;
        EXPECT_EQ(tg->b.CapByWhite, 0) << c.what;
        // The set hides a stone recorded twice, but the check of CapCount above would show it as a
        // count larger than n.
        std::set<std::string> recorded;
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(tg->b.Captures[i].Move, 7) << c.what;
            recorded.insert(tg->b.Captures[i].Pos.Str());
        }
        std::set<std::string> expected;
        for (const char* t : c.taken) {
            EXPECT_EQ(At(*tg, t), Empty) << c.what << " " << t;
            const Point p = P(t);
            expected.insert(Pack(p.X, p.Y).Str());
            EXPECT_EQ(Cell(*tg, t), GridGlyphs(p.X, p.Y)) << c.what << ": the point is redrawn";
        }
        EXPECT_EQ(recorded, expected) << c.what;
        EXPECT_EQ(At(*tg, c.move), Black) << c.what;
        EXPECT_EQ(BoardProblem(tg->b), "") << c.what;
    }
}

// RemoveCaptures is called directly, without the raise of MoveNum that Play makes, so the stamp
// stays 3. A1 was never drawn here; its cell stays blank, where a drawn capture would leave the
// grid glyphs.
TEST(RemoveCapturesTest, RecordsWithoutDrawingWhenShowIsOff) {
    TestGame tg;
    Start(*tg, {"XO.", "O.O"}, Black, 3);
    PlaceStone(*tg, 2, 1);
    RemoveCaptures(*tg, 2, 1, false);
    EXPECT_EQ(At(*tg, "A1"), Empty);
    EXPECT_EQ(tg->b.CapCount, 1);
    EXPECT_EQ(tg->b.Captures[1].Move, 3) << "stamped with MoveNum as it stands";
    EXPECT_EQ(tg->b.CapByBlack, 1);
    EXPECT_EQ(Cell(*tg, "A1"), "   ");
}

// The same capture is played twice, with and without DebugOn, and the clock tells the two apart:
// the board result is the same, but only the traced game spends time.
TEST(RemoveCapturesTest, ShowsTheCapturesDisplayOnlyWithDebugOn) {
    TestGame tg;
    Start(*tg, {"XO.", "O.O"}, Black, 3);
    long before = tg.plat.VirtualMs();
    ASSERT_TRUE(Play(*tg, "B1"));
    EXPECT_EQ(tg.plat.VirtualMs(), before) << "no display, no pause";

    TestGame dbg;
    Start(*dbg, {"XO.", "O.O"}, Black, 3);
    dbg->DebugOn = true;
    before = dbg.plat.VirtualMs();
    ASSERT_TRUE(Play(*dbg, "B1"));
    EXPECT_EQ(dbg.plat.VirtualMs() - before, 1000) << "the display ends with the Wait pause";
    EXPECT_EQ(At(*dbg, "A1"), Empty);
}

TEST(RemoveCapturesTest, WhiteCapturesCountForWhite) {
    TestGame tg;
    Start(*tg, {"OX.", "X.X"}, White, 4);
    ASSERT_TRUE(Play(*tg, "B1"));
    EXPECT_EQ(tg->b.CapByWhite, 1);
    EXPECT_EQ(tg->b.CapByBlack, 0);
    EXPECT_EQ(At(*tg, "A1"), Empty);
}

// A white chain of 120 stones (columns A..F and G1..G6) whose one liberty is
// G19; the rest of its edge is black.
void SetLargeChain(Game& g) {
    Start(g, {"."}, Black, 40);
    // The count is 6 columns of 19 stones, 114, and 6 more in column G. Black on G7 to G18 and H1
    // to H6 closes the edge except at G19, where a black stone still has H19 as its own liberty.
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= BoardSize; ++y) g.b.BanMap(x, y) = White;
    for (int y = 1; y <= 6; ++y) g.b.BanMap(7, y) = White;
    for (int y = 7; y <= 18; ++y) g.b.BanMap(7, y) = Black;
    for (int y = 1; y <= 6; ++y) g.b.BanMap(8, y) = Black;
}

TEST(RemoveCapturesTest, TakesAChainOfMoreThanAHundredStonesWhole) {
    TestGame tg;
    SetLargeChain(*tg);
    int16_t sc = 0, lc = 0, nc = 0;
    PointList stones{}, libs{};
    UnitList nbrs{};
    // The lists are filled from index 1 up to the returned counts, so stones[0] and libs[0] carry
    // no result.
    GetUnit(*tg, PointRec{1, 1, 0}, sc, stones, lc, libs, nc, nbrs);
    EXPECT_EQ(sc, 120);
    EXPECT_EQ(lc, 1);
    std::set<std::pair<int, int>> distinct;
    // A count of 120 alone would not show an entry written twice in place of another; 120
    // different points do.
    for (int i = 1; i <= sc; ++i) distinct.insert({stones[i].X, stones[i].Y});
    EXPECT_EQ(distinct.size(), 120u) << "no entry overwritten";

    ASSERT_TRUE(Play(*tg, "G19"));
    EXPECT_EQ(tg->b.CapByBlack, 120);
    // The loop covers the 114 stones in columns A to F; the six in column G are covered by the
    // count of 120.
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= BoardSize; ++y) EXPECT_EQ(tg->b.BanMap(x, y), Empty) << x << "," << y;
    EXPECT_EQ(tg->b.CapCount, 120) << "every captured stone is kept";
    EXPECT_EQ(BoardProblem(tg->b), "");

    TakeBack(*tg);
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= BoardSize; ++y) EXPECT_EQ(tg->b.BanMap(x, y), White) << x << "," << y;
    EXPECT_EQ(tg->b.CapByBlack, 0);
    EXPECT_EQ(tg->b.CapCount, 0);
}

// ---- Take-back --------------------------------------------------------------

TEST(RestoreCapturesTest, PutsAThreeStoneCaptureBack) {
    TestGame tg;
    Start(*tg, {".XXX.", "XOOOX", ".X.X."}, Black, 9);
    // The older entries are stamped 2 and the capture below 10, so the take-back can tell by the
    // stamp which three stones to return. CapByBlack is set to 4 to agree with the store.
    FillStore(*tg, 4, 2); // four older entries
    tg->b.CapByBlack = 4;
    const BoardMap before = tg->b.BanMap;
    ASSERT_TRUE(Play(*tg, "C1"));
    EXPECT_EQ(tg->b.CapByBlack, 7);
    EXPECT_EQ(tg->b.CapCount, 7);

    TakeBack(*tg);
    EXPECT_EQ(tg->b.BanMap, before);
    EXPECT_EQ(At(*tg, "C2"), White) << "in the colour of the side now to move";
    EXPECT_EQ(tg->b.CapByBlack, 4);
    EXPECT_EQ(tg->b.CapByWhite, 0);
    EXPECT_EQ(tg->b.CapCount, 4);
    EXPECT_EQ(tg->b.MoveNum, 9);
    EXPECT_EQ(Cell(*tg, "B2")[1], glyph::WhiteBody) << "the stone is redrawn";
}

// B1 takes A1 on move 4 and E5 takes nothing on move 5. Taking back E5 must leave the newest entry
// alone, because its stamp is 4 and not 5; otherwise A1 would come back one move too early.
TEST(RestoreCapturesTest, DoesNothingForAMoveThatCapturedNothing) {
    TestGame tg;
    Start(*tg, {"XO.", "O.O"}, Black, 3);
    ASSERT_TRUE(Play(*tg, "B1"));
    ASSERT_TRUE(Play(*tg, "E5"));
    TakeBack(*tg);
    EXPECT_EQ(tg->b.CapCount, 1);
    EXPECT_EQ(At(*tg, "A1"), Empty);
    EXPECT_EQ(tg->b.CapByBlack, 1);
}

TEST(CaptureStoreTest, TakeBackAfterMoreThanAHundredEarlierCaptures) {
    TestGame tg;
    Start(*tg, {".XXX.", "XOOOX", "XO.OX", ".XXX."}, Black, 50);
    // The store holds 97 entries, so the five new captures fall on both sides of entry 100 and
    // show that the store neither wraps nor stops there.
    FillStore(*tg, 97, 30);
    const BoardMap before = tg->b.BanMap;
    ASSERT_TRUE(Play(*tg, "C2"));
    EXPECT_EQ(tg->b.CapCount, 102) << "98 to 102";
    EXPECT_EQ(tg->b.Captures[98].Move, 51);
    EXPECT_EQ(tg->b.Captures[97].Move, 30);

    TakeBack(*tg);
    EXPECT_EQ(tg->b.BanMap, before) << "all five stones are back";
    // FillStore left CapByBlack at 0, so only the five stones of C2 were counted and taken off
    // again.
    EXPECT_EQ(tg->b.CapByBlack, 0);
    EXPECT_EQ(tg->b.CapCount, 97);
    EXPECT_EQ(tg->b.Captures[97].Move, 30) << "the older entries stay";

    // The move played again records the same captures in the same places.
    ASSERT_TRUE(Play(*tg, "C2"));
    EXPECT_EQ(tg->b.CapCount, 102);
    TakeBack(*tg);
    EXPECT_EQ(tg->b.BanMap, before);
}

TEST(CaptureStoreTest, AddCaptureGoesAfterTheNewest) {
    BoardState b;
    // Entry 0 is unused, so 101 elements hold the captures 1 to 100, and the new one has to extend
    // the vector to index 101.
    b.Captures.assign(101, CaptureRec{3, Pack(1, 1)});
    b.CapCount = 100;
    AddCapture(b, 7, Pack(3, 4));
    EXPECT_EQ(b.CapCount, 101);
    EXPECT_EQ(b.Captures[101].Move, 7);
    EXPECT_EQ(b.Captures[101].Pos, Pack(3, 4));
    EXPECT_EQ(b.Captures[1].Move, 3) << "the oldest entry is kept";
}

// Takes every move back to the first one; after each take-back the board is
// the one the move list leads to, and at the end it is empty again.
TEST(CaptureStoreTest, TakingBackToTheFirstMoveRestoresEveryStone) {
    TestGame tg;
    Start(*tg, {"."}, Black, 0);
    // Black walls in columns B and D; White fills column C from the bottom
    // and Black takes the fill from above, one point lower each time: 171
    // stones captured in 18 moves.
    auto play = [&](const std::string& m) { ASSERT_TRUE(Play(*tg, m)) << m; };
    for (const char* wall : {"B", "D"})
        for (int y = 1; y <= BoardSize; ++y) {
            // Black builds both walls alone, 38 stones, while White passes after each.
            play(wall + std::to_string(y));
            play("pass");
        }
    // Black is to move after the last white pass, so Black passes once to let White start the
    // fill.
    play("pass");
    for (int top = BoardSize; top >= 2; --top) {
        for (int y = 1; y < top; ++y) {
            play("C" + std::to_string(y));
            // Black passes between the white stones but not after the last one, because the next
            // black move is the capture. With top at 19 White fills C1 to C18 and Black takes 18
            // stones from C19; with top at 2 one stone on C1 is taken from C2. The sum 18 + 17 +
            // ... + 1 is 171.
            if (y + 1 < top) play("pass");
        }
        play("C" + std::to_string(top));
    }
    ASSERT_EQ(tg->b.CapByBlack, 171) << test::BoardDiagram(*tg);
    ASSERT_EQ(tg->b.CapCount, 171);
    // MoveListNext is the next free entry and entries start at 1, so a value of 1 means that the
    // list is empty. The passes are entries too and are taken back like the other moves.
    while (tg->b.MoveListNext > 1) {
        TakeBack(*tg);
        ASSERT_EQ(ReplayProblem(tg->b), "") << "taken back to entry " << tg->b.MoveListNext;
        ASSERT_EQ(BoardProblem(tg->b), "");
    }
    EXPECT_EQ(tg->b.BanMap, BoardMap{});
    EXPECT_EQ(tg->b.CapCount, 0);
    EXPECT_EQ(tg->b.CapByBlack, 0);
}

// ---- Ko -----------------------------------------------------------------------

// The ko shape: White D4 is taken by Black C4, and White D4 would take C4 back.
const std::vector<std::string> KoShape = {
    "......", "..OX..", ".O.OX.", "..OX..", "......", "......",
};

// Black C4 takes D4 on move 20. White on D4 would then take exactly the stone C4 and repeat the
// position, so it is refused until a move has been made in between.
TEST(KoTest, RetakeIsRefusedUntilAnotherMoveIsMade) {
    TestGame tg;
    Start(*tg, KoShape, Black, 19);
    ASSERT_TRUE(Play(*tg, "C4"));
    EXPECT_EQ(tg->b.MoveNum, 20);
    EXPECT_EQ(At(*tg, "D4"), Empty);
    EXPECT_EQ(tg->b.CapCount, 1);
    EXPECT_TRUE(IsKo(*tg, 4, 4));
    EXPECT_FALSE(LegalMove(*tg, 4, 4)) << "move 21 retaking is a ko";

    tg->DebugOn = true;
    EXPECT_FALSE(LegalMove(*tg, 4, 4));
    EXPECT_EQ(test::ScreenRow(*tg, 4).substr(0, 11), "Illegally: ");
    EXPECT_EQ(test::ScreenRow(*tg, 5).substr(0, 14), "KO case.      ");
    EXPECT_EQ(test::ScreenRow(*tg, 6).substr(0, 12), "Loc:   4  4 ");
    tg->DebugOn = false;

    // After a white pass Black may fill the point.
    ASSERT_TRUE(Play(*tg, "pass"));
    // The ban concerns White's immediate retake. Now Black is to move, and D4 is an ordinary empty
    // point among black stones.
    EXPECT_TRUE(LegalMove(*tg, 4, 4));
    // After a black move elsewhere White may retake on move 23.
    ASSERT_TRUE(Play(*tg, "Q16"));
    // Q16 was move 22 and captured nothing, so the last move is no longer the one that took D4,
    // and the retake takes C4.
    ASSERT_TRUE(Play(*tg, "D4"));
    EXPECT_EQ(tg->b.MoveNum, 23);
    EXPECT_EQ(At(*tg, "C4"), Empty);
    EXPECT_EQ(tg->b.CapByWhite, 1);
}

// A line of play that ends in a capture, followed by a move on a point just captured that looks
// like a ko but does not repeat the position.
struct NotKoCase {
    const char* what;
    std::vector<std::string> diagram;
    std::vector<const char*> moves; // Black first; all legal
    const char* retake;             // the side to move plays here next
    int captured;                   // stones the retake takes
};

// In the snapback White A1 takes the single stone B1, and Black plays B1 again. White's capturing
// stone has joined A2 and B2, so three stones come off and the earlier position does not return.
// In the last case two stones were taken, and White's move on C3 takes nothing.
TEST(KoTest, RetakesThatAreNotKoAreAllowed) {
    const std::vector<NotKoCase> cases = {
        {"snapback: the recapture takes three stones",
         {"XX..", "OOX.", "..O."},
         {"B1", "A1"},
         "B1",
         3},
        {"the capturing stone joined a chain: the retake takes three",
         {"......", "..OX..", ".O.OX.", ".OXXO.", "..OO.."},
         {"C3"},
         "D3",
         3},
        {"two stones were captured", {"..XX.", ".XOO.", "..XX.", "....."}, {"E3"}, "C3", 0},
    };
    for (const NotKoCase& c : cases) {
        TestGame tg;
        Start(*tg, c.diagram, Black, 30);
        for (const char* m : c.moves) ASSERT_TRUE(Play(*tg, m)) << c.what << " " << m;
        const Point p = P(c.retake);
        EXPECT_FALSE(IsKo(*tg, p.X, p.Y)) << c.what;
        const int16_t before = tg->b.SideToMove == Black ? tg->b.CapByBlack : tg->b.CapByWhite;
        // Play swaps the sides, so the player of the retake is kept here; SideToMove would
        // afterwards name the wrong prisoner count.
        const Colour mover = tg->b.SideToMove;
        ASSERT_TRUE(Play(*tg, c.retake)) << c.what;
        const int16_t after = mover == Black ? tg->b.CapByBlack : tg->b.CapByWhite;
        EXPECT_EQ(after - before, c.captured) << c.what;
        EXPECT_EQ(BoardProblem(tg->b), "") << c.what;
    }
}

TEST(KoTest, AMoveOnTheKoPointThatTakesADifferentStoneIsAllowed) {
    // The last move (E2) took one stone at C2; a move there now would take the
    // lone stone B2, which did not make that capture.
    TestGame tg;
    Start(*tg, {".O...", "OX..X", ".O..."}, White, 12);
    // The history is made by hand: the last recorded move is Black E2, and one capture at C2
    // carries the current MoveNum, 12, as if that move had made it.
    RecordMove(tg->b, 5, 2, 'B');
    AddCapture(tg->b, 12, Pack(3, 2));
    EXPECT_FALSE(IsKo(*tg, 3, 2));
    ASSERT_TRUE(Play(*tg, "C2"));
    EXPECT_EQ(At(*tg, "B2"), Empty);

    // The same position when B2 was the last move is a ko.
    TestGame ko;
    Start(*ko, {".O...", "OX..X", ".O..."}, White, 12);
    // The stones and the capture are the same as above; only the last move differs. White C2 would
    // now take the very stone that made the capture.
    RecordMove(ko->b, 2, 2, 'B');
    AddCapture(ko->b, 12, Pack(3, 2));
    EXPECT_TRUE(IsKo(*ko, 3, 2));
}

// The capture goes to entry 101 with stamp 61, while entry 100 has stamp 44. The ko test has to
// see that the last move took a single stone although the store holds many more.
TEST(KoTest, SeesASingleCaptureAfterAHundredOlderOnes) {
    TestGame tg;
    Start(*tg, KoShape, Black, 60);
    FillStore(*tg, 100, 44);
    ASSERT_TRUE(Play(*tg, "C4"));
    EXPECT_EQ(tg->b.CapCount, 101);
    EXPECT_TRUE(IsKo(*tg, 4, 4)) << "entry 100 belongs to an older move";
}

TEST(KoTest, TwoCapturesAfterManyOlderOnesAreNotAKo) {
    // Black E2 takes C2 and D2 (recorded at 100 and 101); White C2 or D2 is no ko.
    TestGame tg;
    Start(*tg, {"..XX.", ".XOO.", "..XX."}, Black, 60);
    FillStore(*tg, 99, 44);
    ASSERT_TRUE(Play(*tg, "E2"));
    EXPECT_EQ(tg->b.CapCount, 101);
    EXPECT_EQ(tg->b.Captures[100].Move, 61);
    // Both points are asked, because either one may be the newest entry. The two entries share the
    // stamp 61, so the last move took more than one stone.
    EXPECT_FALSE(IsKo(*tg, 3, 2));
    EXPECT_FALSE(IsKo(*tg, 4, 2));
}

// ---- Flood fill -----------------------------------------------------------------

TEST(GetUnitTest, ListsStonesLibertiesAndEnemyUnits) {
    TestGame tg;
    Start(*tg, {"...", "XXO", ".XO"}, Black);
    // The unit numbers are written by hand, 5 for the black chain and 8 for the white one, so the
    // expected numbers do not depend on BuildUnits.
    tg->b.UnitMap(1, 2) = 5;
    tg->b.UnitMap(2, 2) = 5;
    tg->b.UnitMap(2, 1) = 5;
    tg->b.UnitMap(3, 2) = 8;
    tg->b.UnitMap(3, 1) = 8;
    int16_t sc = 0, lc = 0, nc = 0;
    PointList stones{}, libs{};
    UnitList nbrs{};
    GetUnit(*tg, PointRec{2, 2, 0}, sc, stones, lc, libs, nc, nbrs);
    ASSERT_EQ(sc, 3);
    EXPECT_EQ(stones[1].X, 2);
    EXPECT_EQ(stones[1].Y, 2);
    // The start point was passed with Num 0; the 5 in the list comes from the unit map.
    EXPECT_EQ(stones[1].Num, 5);
    EXPECT_EQ(lc, 3) << "A3, B3 and A1, each once";
    // B2 touches C2 and B1 touches C1, but both white stones carry the number 8, so the unit is
    // listed once.
    EXPECT_EQ(nc, 1) << "one enemy unit touched by two stones";
    EXPECT_EQ(nbrs[1], 8);

    int16_t sc2 = 0, lc2 = 0, nc2 = 0;
    PointList stones2{}, libs2{};
    UnitList nbrs2{};
    GetUnitByNum(*tg, 8, sc2, stones2, lc2, libs2, nc2, nbrs2);
    EXPECT_EQ(sc2, 2);
    EXPECT_EQ(stones2[1].X, 3) << "first point holding 8, X outer then Y";
    EXPECT_EQ(stones2[1].Y, 1);
    EXPECT_EQ(stones2[1].Num, 8);
    EXPECT_EQ(lc2, 3);
    EXPECT_EQ(nc2, 1);
}

TEST(GetUnitTest, EmptyOrUnknownStartLeavesNothing) {
    TestGame tg;
    Start(*tg, {"X.."}, Black);
    // The odd start values show which outputs are written. An empty start point clears the stone
    // and liberty counts but not nc, so a caller must not read nc as a result in that case.
    int16_t sc = 9, lc = 9, nc = 7;
    PointList stones{}, libs{};
    UnitList nbrs{};
    GetUnit(*tg, PointRec{2, 1, 0}, sc, stones, lc, libs, nc, nbrs);
    EXPECT_EQ(sc, 0);
    EXPECT_EQ(lc, 0);
    EXPECT_EQ(nc, 7) << "left as it was";
    sc = 9;
    GetUnitByNum(*tg, 77, sc, stones, lc, libs, nc, nbrs);
    EXPECT_EQ(sc, 9) << "no point holds the unit: nothing changes";
}

// The unit's first point is the first that holds its number in the unit map
// as it is now, also when the map changed since the units were built.
TEST(GetUnitTest, ByNumberStartsFromTheFirstPointHoldingItNow) {
    TestGame tg;
    Start(*tg, {"X..", "...", "..X"}, Black); // A3 is unit 1, C1 unit 3
    BuildUnits(*tg, Black);
    BuildUnits(*tg, White);
    int16_t sc = 0, lc = 0, nc = 0;
    PointList stones{}, libs{};
    UnitList nbrs{};
    GetUnitByNum(*tg, 3, sc, stones, lc, libs, nc, nbrs);
    EXPECT_EQ(stones[1].X, 3);
    EXPECT_EQ(stones[1].Y, 1);
    // The search runs through X first, so A1 is found before C1, and the fill starts there
    // although no stone stands on it.
    tg->b.UnitMap(1, 1) = 3; // a number left behind on an earlier point
    GetUnitByNum(*tg, 3, sc, stones, lc, libs, nc, nbrs);
    EXPECT_EQ(stones[1].X, 1);
    EXPECT_EQ(stones[1].Y, 1);
    // The two neighbours are A2 and B1. A stale number in the unit map thus gives liberties for a
    // point without a stone, so the map has to match the board before units are looked up by
    // number.
    EXPECT_EQ(lc, 2) << "A1 is empty: the fill counts its empty neighbours";
}

// The five columns hold 95 stones and row 10 adds 14. Away from row 10, columns A and T give 18
// liberties each. Each of the four gaps between the columns gives 18 on either side and 2 in the
// middle next to row 10, so 36 + 4 * 38 = 188.
TEST(GetUnitTest, HoldsAChainWithMoreThanAHundredLiberties) {
    // Columns B, F, K, O, S joined along row 10: 109 stones, 188 liberties.
    TestGame tg;
    Start(*tg, {"."}, White);
    for (int x : {2, 6, 10, 14, 18})
        for (int y = 1; y <= BoardSize; ++y) tg->b.BanMap(x, y) = White;
    for (int x = 1; x <= BoardSize; ++x) tg->b.BanMap(x, 10) = White;
    int16_t sc = 0, lc = 0, nc = 0;
    PointList stones{}, libs{};
    UnitList nbrs{};
    GetUnit(*tg, PointRec{2, 1, 0}, sc, stones, lc, libs, nc, nbrs);
    EXPECT_EQ(sc, 5 * 19 + 14);
    EXPECT_EQ(lc, 188);
    std::set<std::pair<int, int>> distinct;
    for (int i = 1; i <= lc; ++i) distinct.insert({libs[i].X, libs[i].Y});
    EXPECT_EQ(distinct.size(), 188u);
    // CountLiberties gives a second count of the same chain, without the lists of GetUnit.
    EXPECT_EQ(CountLiberties(2, 1, tg->b.BanMap), 188);
}

TEST(CountLibertiesTest, CountsEachLibertyOnce) {
    TestGame tg;
    Start(*tg, {"...", "XX.", "XO."}, Black);
    EXPECT_EQ(CountLiberties(1, 1, tg->b.BanMap), 3) << "A3, B3 and C2, none twice";
    // The lone white stone on B1 has black on A1 and B2, which leaves C1.
    EXPECT_EQ(CountLiberties(2, 1, tg->b.BanMap), 1);
    EXPECT_EQ(CountLiberties(3, 1, tg->b.BanMap), 2) << "an empty point: its empty neighbours";
    // Column 0 is off the board and gives 0.
    EXPECT_EQ(CountLiberties(0, 3, tg->b.BanMap), 0);
}

TEST(InListTest, LooksAtEntriesOneToCount) {
    UnitList l{};
    l[0] = 4;
    l[1] = 7;
    l[2] = 9;
    EXPECT_TRUE(InList(9, l, 2));
    // The 9 is at index 2, beyond the count of 1: what lies past the count is not part of the
    // list.
    EXPECT_FALSE(InList(9, l, 1));
    EXPECT_FALSE(InList(4, l, 2)) << "entry 0 unused";
    EXPECT_FALSE(InList(7, l, 0));
    // A negative count is treated like an empty list.
    EXPECT_FALSE(InList(7, l, -3));
}

TEST(BoardProblemTest, NamesWhatIsWrong) {
    TestGame tg;
    Start(*tg, {"XO.", "O.."}, Black);
    EXPECT_EQ(BoardProblem(tg->b), "");
    // Black A1 is shut in by A2 and B1, a position that cannot stand after a completed move.
    SetDiagram(*tg, {"OO.", "XO."});
    EXPECT_NE(BoardProblem(tg->b).find("liberty"), std::string::npos);
    SetDiagram(*tg, {"..."});
    // Column 0 belongs to the border around the 19 by 19 points, which has to stay empty.
    tg->b.BanMap(0, 4) = Black;
    EXPECT_NE(BoardProblem(tg->b).find("border"), std::string::npos);
    // The border is cleared again so that the next check can fail only because of the value at (5,
    // 5).
    tg->b.BanMap(0, 4) = Empty;
    tg->b.BanMap(5, 5) = MarkM;
    // Only the presence of a message is asked for here, not its wording.
    EXPECT_NE(BoardProblem(tg->b), "");
}

} // namespace
} // namespace go
