// The machine move's driver: base merits, the two calls around the opening,
// the evaluation, the choice against passing and the snapshot that every
// trial is undone with.
#include <gtest/gtest.h>

#include "analysis/goenvir.h"
#include "batch/analyse_report.h"
#include "board/rules.h"
#include "console/stages.h"
#include "movegen/engine.h"
#include "movegen/machine_move.h"
#include "movegen/opening.h"
#include "records/record_player.h"
#include "test_support.h"

namespace go::test {
namespace {

// Base merits: 1 on the edge, 6 on lines 2 to 4, 3 in the centre square, 0
// on stones.
TEST(MachineMove, BaseMerits) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"....", "....", ".X..", "...."}); // a stone at B2
    InitMerit(g, g.b.MeritMap);
    const struct {
        const char* point;
        int merit;
    } cases[] = {{"A1", 1},  {"A10", 1}, {"T19", 1}, {"K1", 1},  {"B3", 6},  {"D4", 6},
                 {"D10", 6}, {"E5", 3},  {"K10", 3}, {"P15", 3}, {"Q15", 6}, {"B2", 0}};
    for (const auto& c : cases) {
        const Point p = P(c.point);
        EXPECT_EQ(g.b.MeritMap(p.X, p.Y), c.merit) << c.point;
    }
}

// While the opening lasts the first call only prepares: snapshot, base
// merits, and 2 to ask for the opening step.
TEST(MachineMove, FirstCallOfTheOpeningAsksForTheOpeningStep) {
    TestGame tg;
    Game& g = *tg;
    int16_t code = 0;
    MachineMove(g, code);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(g.op.Beginning);
    EXPECT_EQ(g.an.Game_stage, 0); // no analysis pass yet
    EXPECT_EQ(g.b.MeritMap(4, 4), 6);
    EXPECT_EQ(g.b.MeritMap(10, 10), 3);
    OpeningStep(g, code);
    EXPECT_EQ(code, 1);
    MachineMove(g, code);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(g.op.Beginning);
    EXPECT_EQ(g.an.Game_stage, 361);
    // The opening's corner points win on an empty board.
    int16_t x = 0, y = 0;
    Colour c = 0;
    ReadMoveRec(g.b, g.b.LastMove, x, y, c);
    EXPECT_TRUE(std::min<int>(x, 20 - x) <= 4 && std::min<int>(y, 20 - y) <= 4 && x > 0)
        << g.b.LastMove.Text;
}

// The choice: strictly above passing, the lower slot on equal merits.
TEST(MachineMove, ChoiceAgainstPassing) {
    TestGame tg;
    Game& g = *tg;
    const struct {
        std::array<int16_t, 6> merit;
        int best;
    } cases[] = {
        {{5, 5, 5, 5, 5, 5}, 0},                           // equal to passing: pass
        {{5, 7, 9, 9, 2, 1}, 2},                           // equal best: the lower slot
        {{-3, -30000, -30000, -30000, -30000, -30000}, 0}, // all illegal
        {{-40, 0, -30000, 0, 0, 0}, 1}, // behind: an untried legal point beats passing
    };
    for (const auto& c : cases) {
        for (int k = 0; k <= 5; ++k) g.mv.CandMerit[k] = c.merit[k];
        EXPECT_EQ(BestCandidate(g), c.best);
    }
}

// The territory term is a tenth of the influence count in the opening,
// truncated toward zero, from the side's view; the unit counts are added.
TEST(MachineMove, EvaluateDampsInfluenceInTheOpening) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"..........", "..........", "..........", "..........", "..........",
                   "..........", "..........", "..........", "..........", ".........X",
                   "..........", "..........", "..........", "..........", "..........",
                   "..........", "..........", "..........", ".........."}); // K10
    g.an.BlackUnitCount = 3;
    g.an.WhiteUnitCount = 1;
    EXPECT_EQ(Evaluate(g, Black), 21 / 10 + 2);
    EXPECT_EQ(Evaluate(g, White), -2 - 2); // -21 div 10 is -2
    g.op.Sides_done = true;
    EXPECT_EQ(Evaluate(g, Black), 21 + 2);
    EXPECT_EQ(Evaluate(g, White), -21 - 2);
}

// Candidates that cannot be played get -30000; empty slots are no points.
TEST(MachineMove, IllegalCandidatesNeverWin) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"X.", ".X"}); // A2 and B1 Black: A1 is suicide for White
    g.b.SideToMove = White;
    g.b.Opponent = Black;
    SavePosition(g);
    g.mv.CandX = {};
    g.mv.CandY = {};
    g.mv.CandX[1] = 1, g.mv.CandY[1] = 1; // suicide
    g.mv.CandX[2] = 1, g.mv.CandY[2] = 2; // occupied
    TryCandidates(g);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.mv.CandMerit[k], -30000) << k;
    EXPECT_EQ(BestCandidate(g), 0);
}

// Escape during the look-ahead ends the trials: untried legal candidates
// keep 0, untried illegal ones get -30000 so that the commit never refuses
// the machine's choice.
TEST(MachineMove, EscapeLeavesUntriedCandidatesSafe) {
    TestGame tg("<after:0><Esc>"); // a key that is waiting when the poll comes
    Game& g = *tg;
    SetDiagram(g, {"X.", ".X"});
    g.b.SideToMove = White;
    g.b.Opponent = Black;
    SavePosition(g);
    g.mv.CandX = {0, 10, 1, 12, 0, 0};
    g.mv.CandY = {0, 10, 1, 12, 0, 0};
    g.mv.CandScore = {0, 50, 50, 50, 0, 0};
    TryCandidates(g);
    EXPECT_NE(g.mv.CandMerit[1], 0);      // tried
    EXPECT_EQ(g.mv.CandMerit[2], -30000); // untried, suicide
    EXPECT_EQ(g.mv.CandMerit[3], 0);      // untried, legal
    EXPECT_EQ(g.mv.CandMerit[4], -30000); // untried, empty slot
}

// The console answers the look-ahead's request from the key waiting: "d" or
// "D" toggles the debug switch, Escape stops, Ctrl-S holds until a line is
// typed (the line is read before the answer), and no key or any other key
// asks nothing.
TEST(MachineMove, ConsoleAnswersTheLookAheadFromTheKeyWaiting) {
    const struct {
        const char* keys;
        LookAheadRequest request;
    } cases[] = {
        {"", LookAheadRequest::None},
        {"<after:0>d", LookAheadRequest::ToggleDebug},
        {"<after:0>D", LookAheadRequest::ToggleDebug},
        {"<after:0><Esc>", LookAheadRequest::Stop},
        {"<after:0><Ctrl-S>go on<Enter>", LookAheadRequest::Hold},
        {"<after:0>x", LookAheadRequest::None},
    };
    for (const auto& c : cases) {
        const bool none = c.keys[0] == '\0';
        TestGame tg(none ? "" : std::string(c.keys) + "q");
        EXPECT_EQ(tg->trace().Request(), c.request) << c.keys;
        if (!none) {
            EXPECT_EQ(tg.plat.ReadKey(), 'q') << c.keys; // only the keys asked for are read
        }
    }
}

// Each trial is scored as a whole count of the board after it would score
// it, for either side and with captured stones taken off.
TEST(MachineMove, TrialScoresMatchAWholeCount) {
    const struct {
        Colour side;
        std::vector<std::string> rows;
    } cases[] = {
        {White, {".OO..", "OXX..", ".OO.."}}, // D2 takes two Black stones
        {Black, {".XX..", "XOO..", ".XX.."}}, // D2 takes two White stones
    };
    for (const auto& c : cases) {
        TestGame tg;
        Game& g = *tg;
        SetDiagram(g, c.rows);
        g.b.SideToMove = c.side;
        g.b.Opponent = OtherColour(c.side);
        g.op.Sides_done = true;
        g.an.BlackUnitCount = 4;
        g.an.WhiteUnitCount = 2;
        SavePosition(g);
        g.mv.CandX = {0, 4, 10, 1, 5, 0};
        g.mv.CandY = {0, 2, 10, 1, 1, 0};
        g.mv.CandScore = {0, 40, 30, 20, 10, 0};
        TryCandidates(g);
        for (int k = 1; k <= 4; ++k) {
            RestorePosition(g);
            const int x = g.mv.CandX[k], y = g.mv.CandY[k];
            ASSERT_TRUE(LegalMove(g, x, y)) << k;
            PlaceStone(g, x, y);
            RemoveCaptures(g, x, y, false);
            if (k == 1) {
                EXPECT_EQ(g.b.BanMap(3, 2), Empty) << "the first trial captures";
            }
            EXPECT_EQ(g.mv.CandMerit[k], Evaluate(g, c.side) + g.mv.CandScore[k] / 5) << k;
        }
    }
}

// A whole machine move leaves the position exactly as it found it, and its
// point is a legal one.
TEST(MachineMove, LeavesThePositionAsItWas) {
    InFreshDir here("machine-snapshot");
    TestGame tg;
    Game& g = *tg;
    int played = 0;
    std::string error;
    NewAnalysisGame(g);
    ASSERT_TRUE(PlayStoredGame(g, std::string(GOGAME_SOURCE_DIR) + "/data/gam/KOFIGHT.GAM", 90,
                               played, error))
        << error;
    GoEnvir(g);
    const BoardState before = g.b;
    ChooseMachineMove(g);
    EXPECT_EQ(g.b.BanMap, before.BanMap);
    EXPECT_EQ(g.b.UnitMap, before.UnitMap);
    EXPECT_EQ(g.b.BlackMoveNo, before.BlackMoveNo);
    EXPECT_EQ(g.b.WhiteMoveNo, before.WhiteMoveNo);
    EXPECT_EQ(g.b.MoveNum, before.MoveNum);
    EXPECT_EQ(g.b.CapByBlack, before.CapByBlack);
    EXPECT_EQ(g.b.CapByWhite, before.CapByWhite);
    EXPECT_EQ(g.b.CapCount, before.CapCount);
    ASSERT_EQ(g.b.Captures.size(), before.Captures.size());
    for (size_t i = 1; i < before.Captures.size(); ++i) {
        EXPECT_EQ(g.b.Captures[i].Move, before.Captures[i].Move);
        EXPECT_EQ(g.b.Captures[i].Pos, before.Captures[i].Pos);
    }
    int16_t x = 0, y = 0;
    Colour c = 0;
    ReadMoveRec(g.b, g.b.LastMove, x, y, c);
    if (x != 0) {
        EXPECT_TRUE(LegalMove(g, x, y)) << g.b.LastMove.Text;
    }
}

// A copy of the engine chooses the move the original chooses, drawing from
// its own copy of the generator: the original's next move and its next draw
// are the same whether the copy moved before it or not.
TEST(MachineMove, ACopyChoosesAsTheOriginalAndLeavesItAlone) {
    InFreshDir here("machine-copy");
    TestGame withCopy, alone;
    for (Game* g : {&*withCopy, &*alone}) {
        int played = 0;
        std::string error;
        NewAnalysisGame(*g);
        ASSERT_TRUE(PlayStoredGame(*g, std::string(GOGAME_SOURCE_DIR) + "/data/gam/KOFIGHT.GAM", 60,
                                   played, error))
            << error;
        GoEnvir(*g);
        g->Random.Seed(4711);
    }
    Engine copy = withCopy->EngineCopy();
    const Point byCopy = ChooseMachineMove(copy);
    EXPECT_NE(copy.Random, withCopy->Random); // the copy drew from its own generator
    const Point byOriginal = ChooseMachineMove(*withCopy);
    const Point byAlone = ChooseMachineMove(*alone);
    EXPECT_EQ(byCopy.X, byOriginal.X);
    EXPECT_EQ(byCopy.Y, byOriginal.Y);
    EXPECT_EQ(byOriginal.X, byAlone.X);
    EXPECT_EQ(byOriginal.Y, byAlone.Y);
    EXPECT_EQ(copy.Random, withCopy->Random);
    EXPECT_EQ(withCopy->Random.Uniform(), alone->Random.Uniform());
}

} // namespace
} // namespace go::test
