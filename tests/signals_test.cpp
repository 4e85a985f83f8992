// Termination signals close the files as "0- Quit" does: the save file with
// its end mark, the history file, the log; the exit status tells the signal.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

const std::string Header =
    "sE\"\"\r\nD\"\"\r\nW\"Wu\"\r\nB\"Bo\"\r\nK\"\"\r\nT\"\"\r\nR\"\"\r\nS\"\"\r\nA\"\"\r\n"
    "U\"\"\r\nN\"\"\r\nC\"\"\r\n(";
// Two people, the game stored in TEMP.GAM, two moves made.
const std::string StoredGame = "077Wu<Enter>87Bo<Enter>4<Enter>1"
                               "7D4<Enter>7Q16<Enter>";

struct SignalCase {
    const char* name;
    int status;
};

struct SignalsInAStoredGame : ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalsInAStoredGame, LeaveTheGameStored) {
    const SignalCase& c = GetParam();
    std::string dir = GameDir(std::string("Signal") + c.name);
    RunResult r = RunHeadless(dir, {"--keys", StoredGame + "<raise:" + c.name + ">7C3<Enter>"});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), Header + "N  1BD 4\r\nN  2WQ16\r\n)");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), Header + "N  1BD 4\r\nN  2WQ16\r\n)\r\n");
    EXPECT_TRUE(r.FinalHas("Game archived.  "));

    // The save file replays to the last move made.
    WriteFile(dir + "/GAME.LST", "0\r\n\r\n\r\n");
    RunResult p = RunHeadless(dir, {"--keys", "0887"
                                              "1"
                                              "79<Enter><dump><Enter>0"});
    ASSERT_EQ(p.status, 0);
    ASSERT_EQ(p.screens.size(), 2u);
    EXPECT_EQ(p.screens[0][2].substr(0, 10), "Found EOF ");
    EXPECT_EQ(p.screens[0][15].substr(0, 19), "Move #      1     2");
}

INSTANTIATE_TEST_SUITE_P(Table, SignalsInAStoredGame,
                         ::testing::Values(SignalCase{"TERM", 143}, SignalCase{"HUP", 129},
                                           SignalCase{"INT", 130}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Signals, DuringTheBookkeepingOfAMove) {
    // The signal comes in the pause after the move: the move is stored.
    std::string dir = GameDir("SignalMidMove");
    RunResult r = RunHeadless(dir, {"--keys", StoredGame + "7C3<Enter><after:500><raise:TERM>x"});
    EXPECT_EQ(r.status, 143);
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), Header + "N  1BD 4\r\nN  2WQ16\r\nN  3BC 3\r\n)");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              Header + "N  1BD 4\r\nN  2WQ16\r\nN  3BC 3\r\n)\r\n");
}

TEST(Signals, DuringTheFirstSignOnKeepTheLastHistory) {
    std::string dir = GameDir("SignalAtSignOn");
    WriteFile(dir + "/gam/TEMPHIST.GAM", "last game");
    RunResult r = RunHeadless(dir, {"--keys", "<raise:HUP>0"});
    EXPECT_EQ(r.status, 129);
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), "last game");
}

TEST(Signals, DuringQuitTheProgramStillEnds) {
    // The history cannot be created: its message pauses, and a signal in that
    // pause closes the files again without harm.
    std::string dir = GameDir("SignalInQuit");
    std::filesystem::remove_all(dir + "/gam");
    WriteFile(dir + "/gam", "a file where the game directory should be\n");
    RunResult r = RunHeadless(dir, {"--keys", "00<after:1000><raise:TERM>"});
    EXPECT_EQ(r.status, 143);
    EXPECT_TRUE(r.FinalHas("Cannot find file "));
}

} // namespace
} // namespace go::test
