// The sign-on loop and the help text file, run through the real program.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

// Runs the real program headless with a scripted key string and checks the exit status, the dumped
// screens and the files it leaves. The fixture writes the small help text below as MESSAGE.TXT in
// a directory of its own, so the expected rows follow from these few lines. The tests named
// SignOnFiles do without the fixture, because they need a directory where a file is absent or
// cannot be created. Where a script runs out while the program still wants a key, the run ends
// with status 3, which here means it was still working.
const char* SmallHelp = "/L a help file for the tests\n"
                        "/NSIGNON\n"
                        "/C\n"
                        "Sign-on text\n"
                        "Choose:\n"
                        "/Q\n"
                        "/NHISTORY\n"
                        "/C\n"
                        "History page one\n"
                        "/P\n"
                        "/C\n"
                        "History page two\n"
                        "/Q\n"
                        "Not shown after Q\n"
                        "/NSTRUCTURE \n"
                        "Structure with a trailing blank in its name\n"
                        "/NQUALITIES\n"
                        "Qualities, last line of the file";

// The directory is named after the running test, so two tests of this fixture never share files.
struct SignOnTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteFile(dir + "/MESSAGE.TXT", SmallHelp);
    }
    RunResult Run(const std::string& keys) { return RunHeadless(dir, {"--keys", keys}); }
};

// 5 is no choice of the menu. The sign-on section has two text lines, so the answer stands on the
// third row, index 2, directly after the "OK".
TEST_F(SignOnTest, OutOfRangeChoiceAnswersOnTheSameLine) {
    RunResult r = Run("5");
    EXPECT_EQ(r.status, 3);
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.Final()[0].substr(0, 12), "Sign-on text");
    EXPECT_EQ(r.Final()[2].substr(0, 35), "OKChoice out of range. Try again...");
}

TEST_F(SignOnTest, ShippedSignOnOffersItsChoices) {
    // Replaces the small help file that SetUp has already written.
    CopyDataFile("MESSAGE.TXT", dir);
    RunResult r = Run("5");
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.FinalHas("OKChoice out of range. Try again..."));
    for (const char* choice : {"7", "9", "1", "3", "0"}) EXPECT_TRUE(r.FinalHas(choice));
}

// Home has to act as 7. The history section stops at its P line, where the dump is taken, and x is
// the key that ends that pause.
TEST_F(SignOnTest, KeypadHomeWithoutNumLockShowsHistoryAndPages) {
    RunResult r = Run("<Home><dump>x");
    ASSERT_GE(r.screens.size(), 2u);
    // The first dump is taken at the pause of the history section.
    EXPECT_EQ(r.screens[0][0].substr(0, 16), "History page one");
    EXPECT_EQ(r.screens[0][1].substr(0, 24), "<Any key to continue>   ");
    // After the key: "OK", the page is cleared, the rest of the section, then the sign-on again.
    EXPECT_EQ(r.Final()[0].substr(0, 12), "Sign-on text");
    EXPECT_FALSE(r.FinalHas("Not shown after Q"));
}

// 9 asks for STRUCTURE, but the file's name has a blank at its end, so nothing matches. QUALITIES
// has neither a Q line nor a final line break, so the end of the file must end it.
TEST_F(SignOnTest, SectionNamesCompareExactlyAndTheLastLineIsShown) {
    // The dump falls in the pause before the sign-on is shown again.
    RunResult structure = Run("9<after:3000><dump>");
    ASSERT_GE(structure.screens.size(), 2u);
    // The C lines of the skipped sections still cleared the screen.
    EXPECT_EQ(structure.screens[0][2].substr(0, 2), "  ");
    // Searches the whole output, so the text may not stand on a single one of the dumps.
    EXPECT_EQ(structure.out.find("Structure with a trailing blank"), std::string::npos);
    RunResult qualities = Run("1<after:3000><dump>");
    ASSERT_GE(qualities.screens.size(), 2u);
    EXPECT_EQ(qualities.screens[0][0].substr(0, 32), "Qualities, last line of the file");
}

TEST_F(SignOnTest, ZeroReachesTheInitialMenu) {
    RunResult r = Run("0");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.Final()[0].substr(0, 33), "GO game - initial menu - 10/10/89");
    EXPECT_TRUE(std::filesystem::exists(dir + "/GameLog.log"));
    // The log is created before the first entry is written, so it exists and is empty.
    EXPECT_EQ(ReadFile(dir + "/GameLog.log"), "");
}

TEST_F(SignOnTest, EachSectionWaitsTwoSeconds) {
    RunResult r = Run("7x<dump>");
    // Sign-on 2 s, history 2 s, sign-on again 2 s, plus the 50 ms-free help key reads.
    ASSERT_FALSE(r.out.empty());
    // The dump's heading carries the program's clock: three waits of two seconds from 10:00:00
    // give 10:00:06.
    EXPECT_NE(r.out.find("=== screen 10:00:06.00"), std::string::npos) << r.out.substr(0, 200);
}

TEST(SignOnFiles, MissingHelpFileIsReportedAndKeysStillWork) {
    std::string dir = FreshDir("MissingHelpFile");
    RunResult r = RunHeadless(dir, {"--keys", "<dump>0"});
    ASSERT_GE(r.screens.size(), 2u);
    EXPECT_EQ(r.screens[0][0].substr(0, 25), "Cant find message file.  ");
    EXPECT_TRUE(r.FinalHas("GO game - initial menu"));
}

TEST(SignOnFiles, UncreatableGameLogStopsTheProgramWithItsName) {
    std::string dir = FreshDir("UncreatableLog");
    // A directory of the same name makes the creation fail whatever the user's rights are.
    std::filesystem::create_directories(dir + "/GameLog.log");
    RunResult r = RunHeadless(dir, {"--keys", "0"});
    EXPECT_NE(r.status, 0);
    // 3 would mean that the program went on without its log until the keys ran out.
    EXPECT_NE(r.status, 3);
    EXPECT_NE(r.err.find("GameLog.log"), std::string::npos) << r.err;
}

TEST(SignOnFiles, UnknownKeyNameIsRefusedBeforeAnythingRuns) {
    std::string dir = FreshDir("UnknownKeyName");
    RunResult r = RunHeadless(dir, {"--keys", "<Bogus>"});
    EXPECT_EQ(r.status, 2);
    // Not even a final screen is dumped, and below no log exists: the script is checked first.
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("Bogus"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir + "/GameLog.log"));
}

} // namespace
} // namespace go::test
