// The group analysis of the side to move: inside and border of a group, its
// enemies, vacancies and safety, the border merit by game stage, and the
// approaches to the opponent's sector lines with their push-through merit,
// all on positions analysed by the real pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_text.h"
#include "analysis/approaches.h"
#include "analysis/goenvir.h"
#include "batch/analyse_report.h"
#include "display/board_draw.h"
#include "platform/cp437.h"
#include "records/record_player.h"
#include "test_support.h"

namespace go::test {
namespace {

// The approaches in use, as "k: BPos SLPos Dist Len Vind" with point names.
std::vector<std::string> InUse(const Game& g) {
    auto name = [](const PackedPoint& p) {
        int16_t x, y;
        UnpackPoint(p, x, y);
        return std::string(1, ColLetters[x]) + std::to_string(y);
    };
    std::vector<std::string> v;
    for (int k = 1; k <= MaxApproaches; ++k) {
        const ApproachRec& a = g.an.Approaches[k];
        if (a.Dist == 0) continue;
        v.push_back(std::to_string(k) + ": " + name(a.BPos) + " " + name(a.SLPos) + " " +
                    std::to_string(a.Dist) + " " + std::to_string(a.SectorLine.Len) + " " +
                    std::to_string(a.Vind));
    }
    return v;
}

// A closed ring of twelve Black stones, one unit, around G7..G9, with A1 a
// second group.
const std::vector<std::string> Ring = {
    ". . . . . X X X", // 10
    ". . . . . X . X", //  9
    ". . . . . X . X", //  8
    ". . . . . X . X", //  7
    ". . . . . X X X", //  6
    ". . . . . . . .", //  5
    ". . . . . . . .", //  4
    ". . . . . . . .", //  3
    ". . . . . . . .", //  2
    "X . . . . . . .", //  1
};

// Two Black units, F5..J7 and F9..J11, joined by one-point jumps at F8 and
// J8 around the ten points G6..H10, with A1 a second group.
const std::vector<std::string> TenInside = {
    ". . . . . X X X X", // 11
    ". . . . . X . . X", // 10
    ". . . . . X . . X", //  9
    ". . . . . . . . .", //  8
    ". . . . . X . . X", //  7
    ". . . . . X . . X", //  6
    ". . . . . X X X X", //  5
    ". . . . . . . . .", //  4
    ". . . . . . . . .", //  3
    ". . . . . . . . .", //  2
    "X . . . . . . . .", //  1
};

// A Black wall D5..D15 with A10..C10 and closed off by A4..C4 and A16..C16:
// the edge-link vias of the wall fill two pockets, A5..C9 and A11..C15, each
// an empty region bordered by Black alone.  White K10 keeps the rest of the
// board from being enclosed; K17 is a second Black group.
const std::vector<std::string> Pockets = {
    ". . . . . . . . . X", // 17
    "X X X . . . . . . .", // 16
    ". . . X . . . . . .", // 15
    ". . . X . . . . . .", // 14
    ". . . X . . . . . .", // 13
    ". . . X . . . . . .", // 12
    ". . . X . . . . . .", // 11
    "X X X X . . . . . O", // 10
    ". . . X . . . . . .", //  9
    ". . . X . . . . . .", //  8
    ". . . X . . . . . .", //  7
    ". . . X . . . . . .", //  6
    ". . . X . . . . . .", //  5
    "X X X . . . . . . .", //  4
    ". . . . . . . . . .", //  3
    ". . . . . . . . . .", //  2
    ". . . . . . . . . .", //  1
};

// Returns the Black group whose first stone is at the named point.
GroupRec& GroupAt(Game& g, const std::string& name) {
    Point p = P(name);
    for (int i = 1; i <= g.an.BlackGroupCount; ++i)
        if (g.an.BlackGroups[i].X == p.X && g.an.BlackGroups[i].Y == p.Y)
            return g.an.BlackGroups[i];
    ADD_FAILURE() << "no Black group starts at " << name;
    return g.an.BlackGroups[0];
}

TEST(GroupAnalysis, CountsInsideAndRatesSafety) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        const char* extra; // one more stone, "" for none
        PosState extraColour;
        const char* first;
        int vacancies, enemies, safety;
    };
    const std::vector<Case> cases = {
        // Vacancies 0..3 give 10, and a single element gives 10 as well.
        {"a ring around three points", Ring, "", Empty, "F6", 3, 0, 10},
        // Pnts 12 div 10 is not above one enemy: no rule applies.
        {"a ring holding one enemy", Ring, "G8", White, "F6", 2, 1, 0},
        // Ten vacancies are taken with the larger eye spaces.
        {"ten points inside", TenInside, "", Empty, "F5", 10, 0, 70},
        {"nine points inside", TenInside, "G6", Black, "F5", 9, 0, 50},
        // Vias in two enclosed regions: 95 over the 70 of thirty vacancies.
        {"two enclosed pockets", Pockets, "", Empty, "A4", 30, 0, 95},
    };
    for (const Case& c : cases) {
        TestGame tg;
        SetDiagram(*tg, c.diagram);
        if (c.extra[0] != '\0') {
            Point p = P(c.extra);
            tg->b.BanMap(p.X, p.Y) = c.extraColour;
        }
        AnalyseTwice(*tg, Black);
        Analyze(*tg);
        const GroupRec& grp = GroupAt(*tg, c.first);
        EXPECT_EQ(grp.Vacancies, c.vacancies) << c.what;
        EXPECT_EQ(grp.Enemies, c.enemies) << c.what;
        EXPECT_EQ(grp.GroupSafety, c.safety) << c.what;
        // The first ten vacancies are listed in scan order.
        int listed = 0;
        for (int k = 1; k <= 10; ++k) listed += grp.VacancyPts[k].X != 0;
        EXPECT_EQ(listed, std::min(c.vacancies, 10)) << c.what;
    }
}

TEST(GroupAnalysis, MarksInsideBorderAndOutside) {
    // The ring: its stones are border, F7..F9 inside, the rest outside.
    TestGame tg;
    SetDiagram(*tg, Ring);
    AnalyseTwice(*tg, Black);
    Analyze(*tg); // the ring is the last group analysed: TempMap holds its marks
    const BoardMap& t = tg->b.TempMap;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            bool inside = x == 7 && y >= 7 && y <= 9;
            bool stone = tg->b.BanMap(x, y) == Black && x >= 6;
            PosState want = inside ? Empty : stone ? MarkB : MarkR;
            EXPECT_EQ(t(x, y), want) << ColLetters[x] << y;
        }
    EXPECT_EQ(GroupAt(*tg, "F6").VacancyPts[1].X, 7);
    EXPECT_EQ(GroupAt(*tg, "F6").VacancyPts[1].Y, 7);
}

TEST(GroupAnalysis, LogsTheWeakGroup) {
    LoggedGame lg("GroupAnalysisLog");
    Game& g = *lg.tg;
    SetDiagram(g, Ring);
    g.b.BanMap(7, 8) = White; // G8
    AnalyseTwice(g, Black);
    g.LogOn = true;
    Analyze(g);
    std::string log = lg.Log();
    EXPECT_NE(log.find("Analysis: Black Group 2 at F 6  Group safety is 0\n"
                       " Has   1 enemies inside, and   2 internal vacancies.\n"
                       "Analysis: Black Group 2 at F 6 is weak.\n"),
              std::string::npos)
        << log;
    // The lone A1 has nothing inside: only its weakness is logged.
    EXPECT_NE(log.find("Analysis: Black Group 1 at A 1 is weak.\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Group 1 at A 1  Group safety"), std::string::npos) << log;
}

TEST(GroupAnalysis, ShowsTheEnemiesInsideWhileDebugging) {
    TestGame tg;
    SetDiagram(*tg, Ring);
    tg->b.BanMap(7, 8) = White; // G8, White group 1
    AnalyseTwice(*tg, Black);
    tg->DebugOn = true;
    GroupAnalysis(*tg, GroupAt(*tg, "F6"));
    EXPECT_EQ(ScreenRow(*tg, 2).substr(0, 15), "Internal enmies");
    EXPECT_EQ(ScreenRow(*tg, 3).substr(0, 11), "G  8  1    ");
}

TEST(GroupAnalysis, BorderMeritFollowsTheGameStage) {
    struct Case {
        int16_t stage;
        int merit; // at each empty border via point, F8 and I8
    };
    // 1500 div stage - 5; nothing when the stage is 0 (nothing to divide by).
    for (Case c :
         {Case{300, 0}, Case{250, 1}, Case{150, 5}, Case{100, 10}, Case{50, 25}, Case{0, 0}}) {
        TestGame tg;
        SetDiagram(*tg, TenInside);
        AnalyseTwice(*tg, Black);
        tg->an.Game_stage = c.stage;
        GroupAnalysis(*tg, GroupAt(*tg, "F5"));
        std::vector<std::string> want;
        if (c.merit > 0) want = {"F8=" + std::to_string(c.merit), "J8=" + std::to_string(c.merit)};
        EXPECT_EQ(NonZeroMerits(*tg), want) << "Game_stage " << c.stage;
    }
}

TEST(GroupAnalysis, LogsTheBorderBumps) {
    LoggedGame lg("BorderBumpLog");
    Game& g = *lg.tg;
    SetDiagram(g, TenInside);
    AnalyseTwice(g, Black);
    g.an.Game_stage = 100;
    g.LogOn = true;
    GroupAnalysis(g, GroupAt(g, "F5"));
    std::string log = lg.Log();
    // Y outer, X inner: row 5 first, F5 G5 H5 J5; row 8 holds the vias.
    EXPECT_NE(log.find(" Border bumping by   10  F 5  G 5  H 5  J 5  F 6  J 6"), std::string::npos)
        << log;
    EXPECT_NE(log.find("  F 7  J 7  F 8  J 8  F 9  J 9"), std::string::npos) << log;
    EXPECT_NE(log.find("  F11  G11  H11  J11\n"), std::string::npos) << log;
}

// White D4 and D10 make a sector line D5..D9 (length 6); Black C7 stands
// next to its middle point D7.
const std::vector<std::string> NextToTheMiddle = {
    ". . . O", // 10
    ". . . .", //  9
    ". . . .", //  8
    ". . X .", //  7
    ". . . .", //  6
    ". . . .", //  5
    ". . . O", //  4
    ". . . .", //  3
    ". . . .", //  2
    "X . . .", //  1
};

TEST(Analyze, OneGroupGetsNoAnalysis) {
    // Without A1 Black has one group: nothing is analysed, found or logged.
    LoggedGame lg("OneGroup");
    Game& g = *lg.tg;
    SetDiagram(g, NextToTheMiddle);
    g.b.BanMap(1, 1) = Empty;
    AnalyseTwice(g, Black);
    ASSERT_EQ(g.an.BlackGroupCount, 1);
    g.LogOn = true;
    Analyze(g);
    EXPECT_TRUE(NonZeroMerits(g).empty());
    EXPECT_TRUE(InUse(g).empty());
    std::string log = lg.Log();
    for (const char* text : {"Analysis: ", "Approaches:", "PushThru", "Border bumping"})
        EXPECT_EQ(log.find(text), std::string::npos) << text << "\n" << log;
}

TEST(Analyze, PushesThroughTheSectorLines) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        std::vector<std::string> approaches, merits;
    };
    const std::vector<Case> cases = {
        // Dist 1 at the middle of a 6-long line: the point beyond the line.
        {"next to the middle of a 6-long line", NextToTheMiddle, {"1: C7 D7 1 6 3"}, {"E7=30"}},
        // White D4 and F6: the 4-long diagonal line E4, E5, F5; Black D5
        // next to E5: the line point itself.
        {"next to a 4-long line",
         {
             ". . . . . O", // 6
             ". . . X . .", // 5
             ". . . O . .", // 4
             ". . . . . .", // 3
             ". . . . . .", // 2
             "X . . . . .", // 1
         },
         {"1: D5 E5 1 4 2"},
         {"E5=30"}},
        // White D4 and D11: the 7-long line D5..D10; Black B8 two points
        // from D8, whose place 4 folds to 3: two points beyond the line.
        {"two from the middle of a 7-long line",
         {
             ". . . O", // 11
             ". . . .", // 10
             ". . . .", //  9
             ". X . .", //  8
             ". . . .", //  7
             ". . . .", //  6
             ". . . .", //  5
             ". . . O", //  4
             ". . . .", //  3
             ". . . .", //  2
             "X . . .", //  1
         },
         {"1: B8 D8 2 7 3"},
         {"F8=30"}},
        // White D4-D11 (7 long) and D4-E9 (6 long) share D5 and D6; Black B6
        // is two from D6 on both.  The scrub keeps the 6-long line only, so
        // D6 gains once.
        {"two lines through one point",
         {
             ". . . O .", // 11
             ". . . . .", // 10
             ". . . . O", //  9
             ". . . . .", //  8
             ". . . . .", //  7
             ". X . . .", //  6
             ". . . . .", //  5
             ". . . O .", //  4
             ". . . . .", //  3
             ". . . . .", //  2
             "X . . . .", //  1
         },
         {"2: B6 D6 2 6 2"},
         {"D6=30"}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        SetDiagram(*tg, c.diagram);
        AnalyseTwice(*tg, Black);
        Analyze(*tg);
        EXPECT_EQ(InUse(*tg), c.approaches) << c.what;
        EXPECT_EQ(NonZeroMerits(*tg), c.merits) << c.what;
    }
}

TEST(Analyze, LogsTheApproachesAndThePushes) {
    LoggedGame lg("ApproachLog");
    Game& g = *lg.tg;
    SetDiagram(g, NextToTheMiddle);
    AnalyseTwice(g, Black);
    g.LogOn = true;
    Analyze(g);
    std::string log = lg.Log();
    EXPECT_NE(log.find("Approaches:  Ind BPos SLPos Dist SLLn Vind  \n"
                       "               1 C 7  D 7     1    6    3\n"
                       " PushThru: Bumping E 7 by 30\n"),
              std::string::npos)
        << log;
}

TEST(Analyze, ShowsTheApproachTableWhileDebugging) {
    // A blank pressed in the pause holds it; the screen is dumped before the
    // next key.
    TestGame tg("<after:500><Space><dump>x");
    SetDiagram(*tg, NextToTheMiddle);
    AnalyseTwice(*tg, Black);
    Analyze(*tg);
    tg->DebugOn = true;
    testing::internal::CaptureStdout();
    ShowApproaches(*tg, "After scrub    ");
    std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(dump.find("\nApproaches: After scrub    "), std::string::npos) << dump;
    EXPECT_NE(dump.find("\nInd BPos SLPos Dist SLLn Vind  "), std::string::npos) << dump;
    EXPECT_NE(dump.find("\n  1 C 7  D 7     1    6    3"), std::string::npos) << dump;
    // After the pause the table is cleared again, and the board cells it
    // ran into are drawn (the top left corner of the grid on row 3).
    for (int r = 2; r <= 15; ++r) EXPECT_EQ(ScreenRow(*tg, r).substr(0, 22), std::string(22, ' '));
    const std::string corner = Cp437ToUtf8(GridGlyphs(1, 19));
    EXPECT_EQ(ScreenRow(*tg, 3).substr(22, corner.size()), corner);
    EXPECT_THROW(tg->plat.ReadKey(), ProgramExit) << "both keys were read in the pause";
}

TEST(ScrubApproaches, KeepsTheShorterLineOfEachPair) {
    struct Entry {
        const char* bpos;
        const char* slpos;
        int16_t len;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::vector<int> kept; // entry numbers still in use
    };
    const std::vector<Case> cases = {
        {"lengths 6 and 8", {{"B6", "D6", 6}, {"B6", "D6", 8}}, {1}},
        {"lengths 8 and 6", {{"B6", "D6", 8}, {"B6", "D6", 6}}, {2}},
        {"equal lengths: the earlier", {{"B6", "D6", 7}, {"B6", "D6", 7}}, {1}},
        {"another line point", {{"B6", "D6", 8}, {"B6", "D7", 6}}, {1, 2}},
        {"another border stone", {{"B6", "D6", 8}, {"C5", "D6", 6}}, {1, 2}},
        // Entry 1 is dropped by entry 2 and still drops entry 3.
        {"a dropped entry goes on comparing",
         {{"B6", "D6", 8}, {"B6", "D6", 6}, {"B6", "D6", 9}},
         {2}},
    };
    for (const Case& c : cases) {
        TestGame tg;
        ResetApproaches(*tg);
        int k = 0;
        for (const Entry& e : c.entries) {
            ApproachRec& a = tg->an.Approaches[++k];
            a.BPos = Pack(P(e.bpos).X, P(e.bpos).Y);
            a.SLPos = Pack(P(e.slpos).X, P(e.slpos).Y);
            a.Dist = 2;
            a.SectorLine.Len = e.len;
        }
        ScrubApproaches(*tg);
        std::vector<int> kept;
        for (int i = 1; i <= MaxApproaches; ++i)
            if (tg->an.Approaches[i].Dist != 0) kept.push_back(i);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

TEST(PushThru, SkipsAPointOffTheBoard) {
    // A line along the left edge met from the second line: the point beyond
    // it would be column 0.
    LoggedGame lg("PushOffBoard");
    Game& g = *lg.tg;
    ResetApproaches(g);
    ApproachRec& a = g.an.Approaches[1];
    a.BPos = Pack(2, 7);
    a.SLPos = Pack(1, 7);
    a.Dist = 1;
    a.Vind = 3;
    a.SectorLine.Len = 6;
    g.LogOn = true;
    PushThru(g);
    EXPECT_TRUE(NonZeroMerits(g).empty());
    EXPECT_EQ(lg.Log().find("PushThru"), std::string::npos);
}

TEST(ResetApproaches, TheGroupsStepEmptiesTheTable) {
    TestGame tg;
    SetDiagram(*tg, NextToTheMiddle);
    AnalyseTwice(*tg, Black);
    Analyze(*tg);
    ASSERT_FALSE(InUse(*tg).empty());
    GoEnvir(*tg);
    EXPECT_TRUE(InUse(*tg).empty());
    for (int k = 1; k <= MaxApproaches; ++k) {
        EXPECT_EQ(tg->an.Approaches[k].BPos, NoPoint);
        EXPECT_EQ(tg->an.Approaches[k].SLPos, NoPoint);
        EXPECT_EQ(tg->an.Approaches[k].Vind, 0);
    }
}

TEST(Analyze, DebugTracesOfAStoredGameChangeNothing) {
    // The same mid-game position analysed twice, once with every trace and
    // its pauses (some held by a blank and released by the next key).
    const std::string game = std::string(GOGAME_SOURCE_DIR) + "/data/gam/KOFIGHT.GAM";
    auto analyse = [&](TestGame& tg, bool debug) {
        NewAnalysisGame(*tg);
        int played = 0;
        std::string error;
        ASSERT_TRUE(PlayStoredGame(*tg, game, 80, played, error)) << error;
        ASSERT_EQ(played, 80);
        AnalysePosition(*tg);
        tg->b.MeritMap.Fill(0);
        tg->DebugOn = debug;
        Analyze(*tg);
    };
    TestGame plain;
    analyse(plain, false);
    std::string keys = "<after:500>x<after:500><Space>y";
    for (int i = 0; i < 10; ++i) keys += "<after:500>k";
    TestGame traced(keys);
    const long before = traced.plat.VirtualMs();
    analyse(traced, true);

    ASSERT_GT(plain->an.BlackGroupCount, 1);
    EXPECT_FALSE(InUse(*plain).empty()) << "the position has approaches";
    EXPECT_FALSE(NonZeroMerits(*plain).empty());
    EXPECT_EQ(NonZeroMerits(*traced), NonZeroMerits(*plain));
    EXPECT_EQ(InUse(*traced), InUse(*plain));
    for (int i = 1; i <= plain->an.BlackGroupCount; ++i) {
        EXPECT_EQ(traced->an.BlackGroups[i].GroupSafety, plain->an.BlackGroups[i].GroupSafety);
        EXPECT_EQ(traced->an.BlackGroups[i].Vacancies, plain->an.BlackGroups[i].Vacancies);
    }
    // One pause a group at least, and the keys were all read by pauses.
    EXPECT_GE(traced.plat.VirtualMs() - before, 1000L * plain->an.BlackGroupCount);
    EXPECT_THROW(traced.plat.ReadKey(), ProgramExit);
    // The " v " marks of the opponent's sector lines stay on the board.
    EXPECT_NE(ScreenText(*traced).find(" v "), std::string::npos);
}

} // namespace
} // namespace go::test
