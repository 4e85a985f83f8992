// "gogame --analyse": the printed tables of stored games compared byte for
// byte with golden files, and the refusal of missing files and illegal moves.
//
// To refresh a golden file after a deliberate change of the analysis, run
// from the source folder, with the build folder of your choice:
//   build/gogame --analyse data/gam/KOFIGHT.GAM --move 80 > tests/golden/KOFIGHT_80.txt
//   build/gogame --analyse data/gam/HANDI2.GAM > tests/golden/HANDI2.txt
//   build/gogame --analyse tests/golden/CORNERS.GAM > tests/golden/CORNERS.txt
// and review the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace go::test {
namespace {

struct Output {
    int status = -1;
    std::string out, err;
};

// Runs the program with the given arguments in a fresh folder.
Output RunProgram(const std::string& dirName, const std::string& args) {
    std::string dir = FreshDir(dirName);
    std::string cmd =
        std::string(GOGAME_BINARY) + " " + args + " >" + dir + "/out 2>" + dir + "/err";
    int st = std::system(cmd.c_str());
    Output o;
    o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    o.out = ReadFile(dir + "/out");
    o.err = ReadFile(dir + "/err");
    return o;
}

std::string Source(const std::string& rel) {
    return std::string(GOGAME_SOURCE_DIR) + "/" + rel;
}

TEST(AnalyseGolden, PrintedTablesMatchTheGoldenFiles) {
    struct Case {
        const char* game;
        const char* moves;
        const char* golden;
    };
    const Case cases[] = {
        {"data/gam/KOFIGHT.GAM", "80", "tests/golden/KOFIGHT_80.txt"},
        {"data/gam/HANDI2.GAM", nullptr, "tests/golden/HANDI2.txt"},
        {"tests/golden/CORNERS.GAM", nullptr, "tests/golden/CORNERS.txt"},
    };
    for (const Case& c : cases) {
        if (!std::filesystem::exists(Source(c.game))) {
            ADD_FAILURE() << "missing game record " << c.game;
            continue;
        }
        std::string args =
            "--analyse " + Source(c.game) + (c.moves ? std::string(" --move ") + c.moves : "");
        Output o = RunProgram("AnalyseGolden", args);
        EXPECT_EQ(o.status, 0) << c.game << "\n" << o.err;
        EXPECT_EQ(o.err, "") << c.game;
        EXPECT_EQ(o.out, ReadFile(Source(c.golden))) << c.game << " differs from " << c.golden;
    }
}

TEST(AnalyseGolden, MoveCountPicksThePosition) {
    Output none = RunProgram("AnalyseMoveZero",
                             "--analyse " + Source("tests/golden/CORNERS.GAM") + " --move 0");
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out.rfind("Game_stage 361\nMovesPlayed 0\nSideToMove Black\nBlackUnits 0\n", 0),
              0u)
        << none.out.substr(0, 200);
    Output two = RunProgram("AnalyseMoveTwo",
                            "--analyse " + Source("tests/golden/CORNERS.GAM") + " --move 2");
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_NE(two.out.find("MovesPlayed 2\nSideToMove Black\nBlackUnits 1\n"), std::string::npos)
        << two.out.substr(0, 200);
    EXPECT_NE(two.out.find("\nWhiteUnits 1\n"), std::string::npos);
}

TEST(AnalyseGolden, MissingFileAndIllegalMoveAreErrors) {
    Output missing = RunProgram("AnalyseMissing", "--analyse /nonexistent/NOGAME.GAM");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("NOGAME.GAM"), std::string::npos) << missing.err;

    std::string dir = FreshDir("AnalyseIllegalRecord");
    WriteFile(dir + "/BAD.GAM",
              "sE\"Two stones on one point\"\r\n(N  1BD 4\r\nN  2WQ16\r\nN  3BQ16\r\n)\r\n");
    Output bad = RunProgram("AnalyseIllegal", "--analyse " + dir + "/BAD.GAM");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("N  3BQ16"), std::string::npos) << bad.err;
    // The moves before the illegal one can still be analysed.
    Output good = RunProgram("AnalyseBeforeIllegal", "--analyse " + dir + "/BAD.GAM --move 2");
    EXPECT_EQ(good.status, 0) << good.err;
}

} // namespace
} // namespace go::test
