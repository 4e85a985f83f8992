// The analysis pass: the order of its steps as far as the game stage shows
// it, the skipped Lines step, and the debug and log output of the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/goenvir.h"
#include "records/game_log.h"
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

// A sector line that no pass of this position would find: every pass leaves
// the table without it, whether its Lines step runs or not.
LineRec StaleLine() {
    LineRec l;
    l.Owner = Black;
    l.From = Pack(1, 1);
    l.To = Pack(1, 7);
    l.DX = 0;
    l.DY = 6;
    l.Len = 6;
    return l;
}

TEST(GameStage, CountsThePointsNoGroupClaims) {
    struct Case {
        std::vector<std::string> black;
        int stage;
    };
    // K10-K12: two stones and the via K11 of their one-point jump.
    // D4-D6: also the nine edge-link vias between the stones and the edges.
    const std::vector<Case> cases = {{{}, 361}, {{"K10", "K12"}, 358}, {{"D4", "D6"}, 349}};
    for (const Case& c : cases) {
        TestGame tg;
        Put(*tg, c.black, Black);
        GoEnvir(*tg);
        EXPECT_EQ(tg->an.Game_stage, c.stage) << c.black.size() << " stones";
    }
}

TEST(GameStage, FirstPassOnTheEmptyBoardSkipsTheLinesStep) {
    // The Lines step logs its count each time it runs.
    std::string dir = FreshDir("GameStageFirstPass");
    TestGame tg;
    ASSERT_TRUE(tg->files.GameLog.Rewrite(dir + "/GameLog.log"));
    tg->LogOn = true;
    EXPECT_EQ(tg->an.Game_stage, 0);
    tg->an.SectorLines[1] = StaleLine();
    GoEnvir(*tg);
    EXPECT_EQ(tg->an.Game_stage, 361);
    EXPECT_EQ(ReadFile(dir + "/GameLog.log").find("sector lines"), std::string::npos)
        << "the Lines step ran on the first pass";
    EXPECT_EQ(tg->an.SectorLines[1].Owner, 0) << "a skipped Lines step keeps no older line";
    GoEnvir(*tg);
    CloseGameLog(*tg);
    EXPECT_NE(ReadFile(dir + "/GameLog.log").find("White sector lines:   0 found.\n"),
              std::string::npos)
        << "the Lines step did not run on the second pass";
    EXPECT_EQ(tg->an.Game_stage, 361);
}

TEST(GameStage, LinesStepNeedsMoreThan80UnclaimedPoints) {
    struct Case {
        int16_t stageBefore;
        bool runs;
    };
    for (Case c : {Case{80, false}, Case{81, true}, Case{0, false}}) {
        // White has moved last; its stones D4 and D10 make one sector line.
        TestGame tg;
        Put(*tg, {"D4", "D10"}, White);
        tg->an.Game_stage = c.stageBefore;
        tg->an.SectorLines[1] = StaleLine();
        GoEnvir(*tg);
        int lines = 0, found = 0;
        for (int i = 1; i <= MaxSectorLines; ++i) {
            const LineRec& l = tg->an.SectorLines[i];
            if (l.Owner != 0) ++lines;
            if (l.Owner == White && l.From == Pack(4, 4) && l.To == Pack(4, 10)) ++found;
        }
        EXPECT_EQ(found, c.runs ? 1 : 0) << "Game_stage before the pass " << c.stageBefore;
        EXPECT_EQ(lines, found) << "the older line is gone, Game_stage before " << c.stageBefore;
        EXPECT_EQ(tg->an.Game_stage, 350); // 2 stones and 9 edge-link vias claimed
    }
}

TEST(GameStage, DebugShowsTheCountBelowTheBoard) {
    TestGame tg;
    tg->DebugOn = true;
    Put(*tg, {"K10", "K12"}, Black);
    GoEnvir(*tg);
    EXPECT_EQ(ScreenRow(*tg, 24).substr(24, 16), "Game_stage: 358 ");
}

TEST(GameStage, WithoutDebugNothingIsWrittenBelowTheBoard) {
    TestGame tg;
    Put(*tg, {"K10", "K12"}, Black);
    tg->scr().GotoXY(70, 24);
    tg->scr().Write("XXXXXXXX");
    GoEnvir(*tg);
    EXPECT_EQ(ScreenRow(*tg, 24), std::string(80, ' '))
        << "the progress label is cleared at the end";
}

TEST(GameStage, IsLoggedWhileLogging) {
    std::string dir = FreshDir("GameStageLog");
    TestGame tg;
    ASSERT_TRUE(tg->files.GameLog.Rewrite(dir + "/GameLog.log"));
    Put(*tg, {"D4", "D6"}, Black);
    GoEnvir(*tg); // not logging: nothing written
    tg->LogOn = true;
    GoEnvir(*tg);
    CloseGameLog(*tg);
    std::string log = ReadFile(dir + "/GameLog.log");
    EXPECT_NE(log.find("\nGame stage is 349\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Game stage is 349"), log.rfind("Game stage is 349")) << "logged once";
    // The second pass ran the Lines step: White has moved last (Black to move)
    // and has no stones, so no line is found.
    EXPECT_NE(log.find("White sector lines:   0 found.\n"), std::string::npos) << log;
}

} // namespace
} // namespace go::test
