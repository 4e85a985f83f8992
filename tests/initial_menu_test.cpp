// The initial menu through the real program: quitting and the history file,
// the game data, storing a game that is under way, names that cannot be
// opened, and a second handicap.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

std::string Header(const std::string& event, const std::string& date, const std::string& white,
                   const std::string& black) {
    return "sE\"" + event + "\"\r\nD\"" + date + "\"\r\nW\"" + white + "\"\r\nB\"" + black +
           "\"\r\nK\"\"\r\nT\"\"\r\nR\"\"\r\nS\"\"\r\nA\"\"\r\nU\"\"\r\nN\"\"\r\nC\"\"\r\n(";
}

const std::string TwoPeople = "77Wu<Enter>87Bo<Enter>";

TEST(InitialMenu, QuitAtOnceWritesAnEmptyHistory) {
    std::string dir = GameDir("QuitAtOnce");
    RunResult r = RunHeadless(dir, {"--keys", "00"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), Header("", "", "Machine", "Machine") + ")\r\n");
    EXPECT_TRUE(std::filesystem::exists(dir + "/GameLog.log"));

    // Without the game directory it is made for the history, one level; a
    // game directory typed by the user is not.
    std::string none = GameDir("QuitWithoutGam", false);
    RunResult n = RunHeadless(none, {"--keys", "00"});
    EXPECT_EQ(n.status, 0) << n.err;
    EXPECT_EQ(ReadFile(none + "/gam/TEMPHIST.GAM"), Header("", "", "Machine", "Machine") + ")\r\n");
    EXPECT_EQ(n.err, "");
    RunResult typed = RunHeadless(none, {"--keys", "05club\\<Enter>00"});
    EXPECT_EQ(typed.status, 0);
    EXPECT_TRUE(typed.FinalHas("Cannot find file "));
    EXPECT_FALSE(std::filesystem::exists(none + "/club"));
}

// "4- Store this game" in a folder without the game directory makes it; "8-
// Old file" there makes the list of its records, which holds the game.
TEST(InitialMenu, StoringWithoutTheGameDirectoryMakesIt) {
    std::string dir = GameDir("StoreWithoutGam", false);
    RunResult r = RunHeadless(dir, {"--keys", "0" + TwoPeople + "4Mine<Enter>1" + "7D4<Enter>0" +
                                                  "88<after:1000><dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/Mine.GAM"), Header("", "", "Wu", "Bo") + "N  1BD 4\r\n)");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              Header("", "", "Wu", "Bo") + "N  1BD 4\r\n)\r\n");
    EXPECT_EQ(r.screens.at(0)[0].substr(0, 19), "File selection menu");
    EXPECT_EQ(r.screens.at(0)[9].substr(0, 17), "Mine     Bo - Wu ");
    EXPECT_EQ(ReadFile(dir + "/gam/GAME.LST"),
              "1\nName     Black - White, date, event\n-------- ------------------------------\n"
              "Mine     Bo - Wu\n");
}

TEST(InitialMenu, HistoryOfAHandicapGameHasTheRecordLayout) {
    std::string dir = GameDir("HandicapHistory");
    std::string keys =
        "0" + TwoPeople + "92" +
        "2Club match<Enter>Tokyo 1989<Enter><Enter>--<Enter>" // event, date, komi kept
        "1"
        "7Q4<Enter>"
        "7D16<Enter>"
        "5y"
        "7C3<Enter>"
        "0"
        "0";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), Header("Club match", "Tokyo 1989", "Wu", "Bo") +
                                                       "N  1BQ16\r\n"
                                                       "N  1BD 4\r\n"
                                                       "N  2WQ 4\r\n"
                                                       "N  3BD16\r\n"
                                                       "N  5BC 3\r\n"
                                                       ")\r\n");
}

TEST(InitialMenu, EnterGameDataStopsAtTwoDashes) {
    std::string dir = GameDir("GameData");
    RunResult r = RunHeadless(dir, {"--keys", "02<dump>--<Enter>00"});
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.screens.size(), 2u);
    // The listing as it stood while editing: labels and values from line 8.
    EXPECT_EQ(r.screens[0][9].substr(0, 14), "White: Machine");
    EXPECT_EQ(r.screens[0][20].substr(0, 37), "Enter new data. \" -- <enter>\" to end.");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), Header("", "", "Machine", "Machine") + ")\r\n");
}

TEST(InitialMenu, StoringAGameUnderWayKeepsItsMoves) {
    // Moves are played with a handicap before the game is stored and its data
    // edited; both rewrite the save file, which still holds every move, and
    // play goes on with the right move numbers.
    std::string dir = GameDir("StoreUnderWay");
    std::string keys = "0" + TwoPeople + "92" + "1" +
                       "7Q4<Enter>"
                       "5y"
                       "0" +
                       "4<Enter>" + "2Later<Enter>--<Enter>" + "1" +
                       "7C3<Enter>"
                       "0"
                       "0";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), Header("Later", "", "Wu", "Bo") + "N  1BQ16\r\n"
                                                                                 "N  1BD 4\r\n"
                                                                                 "N  2WQ 4\r\n"
                                                                                 "N  3BX 0\r\n"
                                                                                 "N  4WC 3\r\n"
                                                                                 ")");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              Header("Later", "", "Wu", "Bo") +
                  "N  1BQ16\r\nN  1BD 4\r\nN  2WQ 4\r\nN  4WC 3\r\n)\r\n");
}

TEST(InitialMenu, NamesThatCannotBeOpenedChangeNothing) {
    std::string dir = GameDir("BadNames");
    std::string keys = "0" + TwoPeople + "4<Enter>" + "1" +
                       "7D4<Enter>"
                       "0" +
                       "5nowhere\\<Enter>" +
                       "4Other<Enter><after:1500><dump>" + // cannot be created
                       "<after:2500><dump>" +              // and the note after it
                       "88<after:1000><dump>0" +           // no game records there
                       "5gam\\<Enter>" + "1" +
                       "7Q16<Enter>"
                       "0"
                       "0";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.screens.size(), 3u);
    EXPECT_EQ(r.screens[0][4].substr(0, 43), "Output file name will be: nowhere\\Other.GAM");
    EXPECT_EQ(r.screens[0][5].substr(0, 17), "Cannot find file ");
    EXPECT_EQ(r.screens[1][6].substr(0, 48), "The game is still being saved into gam\\TEMP.GAM.");
    EXPECT_EQ(r.screens[2][0].substr(0, 19), "File selection menu");
    EXPECT_EQ(r.screens[2][9].substr(0, 47), "No game records in the game directory nowhere\\.");
    // The game went on being stored in the first file, and the players stayed.
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
              Header("", "", "Wu", "Bo") + "N  1BD 4\r\nN  2WQ16\r\n)");
    EXPECT_FALSE(std::filesystem::exists(dir + "/nowhere"));
}

TEST(InitialMenu, GameDirectoryIsUsedAsTyped) {
    std::string dir = GameDir("TypedDirectory");
    std::filesystem::create_directories(dir + "/Games/Club");
    RunResult r = RunHeadless(dir, {"--keys", "05Games\\Club\\<Enter>4Mine<Enter>00"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/Games/Club/Mine.GAM"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/Games/Club/TEMPHIST.GAM"));
    // An empty line makes it the current directory.
    RunResult here = RunHeadless(dir, {"--keys", "05<Enter>00"});
    ASSERT_EQ(here.status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/TEMPHIST.GAM"));
}

// Blanks typed before or after a store name or a game directory are no part
// of the file's name: the game is stored as CLUB.GAM and opens from the list.
TEST(InitialMenu, TypedFileNamesLoseTheirBlanks) {
    std::string dir = GameDir("TypedBlanks");
    std::filesystem::create_directories(dir + "/Games");
    RunResult r = RunHeadless(dir, {"--keys", "0" + TwoPeople +
                                                  "5  Games\\ <Enter>"
                                                  "4  CLUB <Tab><Enter><after:500><dump>"
                                                  "1"
                                                  "7D4<Enter>"
                                                  "0"
                                                  "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.screens.at(0)[4].substr(0, 40), "Output file name will be: Games\\CLUB.GAM");
    EXPECT_EQ(ReadFile(dir + "/Games/CLUB.GAM"), Header("", "", "Wu", "Bo") + "N  1BD 4\r\n)");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/Games"))
        files += e.path().filename().string().find(' ') == std::string::npos ? 0 : 1;
    EXPECT_EQ(files, 0);

    WriteFile(dir + "/GAME.LST", "1\r\nName\r\n----\r\nCLUB\r\n");
    RunResult p = RunHeadless(dir, {"--keys", "05Games\\<Enter>881<dump>0"});
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.screens.at(0)[7].substr(0, 9), "White: Wu");
}

TEST(InitialMenu, SecondHandicapIsRefused) {
    std::string dir = GameDir("SecondHandicap");
    RunResult r = RunHeadless(dir, {"--keys", "0929<after:500><dump>00"});
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(r.screens.size(), 1u);
    EXPECT_EQ(r.screens[0][11].substr(0, 32), "Handicap only on an empty board.");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              Header("", "", "Machine", "Machine") + "N  1BQ16\r\nN  1BD 4\r\n)\r\n");
}

TEST(InitialMenu, StartAnotherGameResetsAndClosesTheSaveFile) {
    std::string dir = GameDir("AnotherGame");
    std::string keys = "0" + TwoPeople + "92" + "4<Enter>" + "6" + "0" + "00";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0);
    // Closed without an end mark; the new game has no handicap and machine players.
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
              Header("", "", "Wu", "Bo") + "N  1BQ16\r\nN  1BD 4\r\n");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), Header("", "", "Machine", "Machine") + ")\r\n");
}

} // namespace
} // namespace go::test
