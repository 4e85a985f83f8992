// The replay of stored games through the real program: the replay menu and
// its counts, passes and the end of the file, stored moves of one colour in a
// row, unreadable and illegal stored moves, and copying into a save file.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

struct CountCase {
    // The name ends up in the directory name and in the test name, so it must be unique in the
    // table and hold letters and digits only, as GoogleTest demands of test names.
    const char* name;
    std::string keys;
    const char* moveLine;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CountCase. Without it a failing case would be listed as raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

struct ReplayCounts : ::testing::TestWithParam<CountCase> {};

TEST_P(ReplayCounts, FetchTheMovesAsked) {
    const CountCase& c = GetParam();
    std::string dir = ReplayDir(std::string("Count") + c.name, SixStoredMoves);
    RunResult r = RunHeadless(dir, {"--keys", StartReplay + c.keys + "<dump>"});
    EXPECT_EQ(r.status, 3);
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(Row(r.screens[0], 16, 19), c.moveLine);
    EXPECT_EQ(Row(r.screens[0], 3, 16), "7- Get nnn moves"); // the menu again
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplayCounts,
    ::testing::Values(CountCase{"GetAMove", "1", "Move #      1     0"},
                      CountCase{"HiddenTwoRunsTheAnalysis", "2", "Move #      1     0"},
                      CountCase{"OtherDigit", "8", "Move #      1     0"},
                      CountCase{"Three", "73<Enter>", "Move #      3     2"},
                      CountCase{"Zero", "70<Enter>", "Move #      1     0"},
                      CountCase{"Negative", "7-3<Enter>", "Move #      1     0"},
                      CountCase{"Letters", "7abc<Enter>", "Move #      1     0"},
                      CountCase{"TooLarge", "799999<Enter>", "Move #      1     0"},
                      CountCase{"ThreeThenOne", "73<Enter>1", "Move #      3     4"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// The first two keys fetch D4 and the pass, stored as column X and row 0. The third meets the
// closing bracket, and the move line must still read 1 and 2, which shows that the pass was not
// played again. Three dumps plus the final screen make four.
TEST(Replay, PassBeforeTheEndMarkIsPlayedOnce) {
    std::string dir = ReplayDir("PassThenEnd", "N  1BD 4\r\nN  2WX 0\r\n)");
    RunResult r = RunHeadless(dir, {"--keys", StartReplay + "1"
                                                            "1<dump>"
                                                            "1<dump>"
                                                            "<Enter><dump>"});
    EXPECT_EQ(r.status, 3);
    ASSERT_EQ(r.screens.size(), 4u);
    EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #      1     2");
    EXPECT_EQ(Row(r.screens[0], 17, 20), "Location: D 4   Pass");
    EXPECT_EQ(Row(r.screens[1], 3, 10), "Found EOF ");
    EXPECT_EQ(Row(r.screens[1], 4, 16), "<Return> to menu");
    EXPECT_EQ(Row(r.screens[1], 16, 19), "Move #      1     2");
    EXPECT_EQ(Row(r.screens[2], 1, 33), "GO game - initial menu - 10/10/89");

    // Resumed with the file closed, the end is found at once.
    RunResult again = RunHeadless(dir, {"--keys", StartReplay + "1"
                                                                "1"
                                                                "1"
                                                                "<Enter>"
                                                                "1"
                                                                "1<dump>"});
    ASSERT_EQ(again.screens.size(), 2u);
    EXPECT_EQ(Row(again.screens[0], 3, 10), "Found EOF ");
}

// Nine moves are asked for but the file holds two and no closing bracket. The replay has to stop
// with the end message, and White's Q16, the last move read, must already be on the board.
TEST(Replay, FileEndingWithoutEndMarkStopsAfterItsLastMove) {
    std::string dir = ReplayDir("NoEndMark", "N  1BD 4\r\nN  2WQ16\r\n");
    RunResult r = RunHeadless(dir, {"--keys", StartReplay + "79<Enter><dump>"});
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(Row(r.screens[0], 3, 10), "Found EOF ");
    EXPECT_EQ(BoardCell(r.screens[0], "Q16"), "◄█►");
}

// Both of the first two lines are Black's and both carry number 1. Taking the colour from the turn
// instead of from the line would make D4 a white stone. The second fetch goes back to normal turns
// with White Q4 and Black D5.
TEST(Replay, HandicapStonesInARowAreBothBlack) {
    std::string dir =
        ReplayDir("HandicapInARow", "N  1BQ16\r\nN  1BD 4\r\nN  2WQ 4\r\nN  3BD 5\r\n)\r\n");
    RunResult r = RunHeadless(dir, {"--keys", StartReplay + "72<Enter><dump>"
                                                            "72<Enter><dump>"});
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_EQ(BoardCell(r.screens[0], "Q16"), " X ");
    EXPECT_EQ(BoardCell(r.screens[0], "D4"), " X ");
    EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #      1     0");
    EXPECT_EQ(BoardCell(r.screens[1], "Q4"), "◄█►");
    // D5 touches D4: no stone of Black's own is taken for an enemy.
    EXPECT_EQ(BoardCell(r.screens[1], "D5"), " X ");
    EXPECT_EQ(BoardCell(r.screens[1], "D4"), " X ");
    EXPECT_EQ(Row(r.screens[1], 18, 19), "Cap held:   0     0");
    EXPECT_EQ(r.err.find("tone 500"), std::string::npos);
}

struct BadMoveCase {
    // The bad line stands between a legal D4 and a legal C3, so each case can check both the stop
    // and the way on. The location is the four characters shown after "Location: ", padded as on
    // the screen.
    const char* name;
    const char* secondLine;
    const char* location;
};

void PrintTo(const BadMoveCase& c, std::ostream* os) {
    *os << c.name;
}

struct BadStoredMoves : ::testing::TestWithParam<BadMoveCase> {};

// A fetch of nine plays D4 and halts at the second line with the refusal on rows 2 and 3. The next
// two keys resume the replay and fetch one move, which must be C3 and not the refused line again.
TEST_P(BadStoredMoves, AreRefusedAtTheCommit) {
    const BadMoveCase& c = GetParam();
    std::string dir =
        ReplayDir(std::string("Bad") + c.name,
                  std::string("N  1BD 4\r\n") + c.secondLine + "\r\nN  3BC 3\r\n)\r\n");
    RunResult r = RunHeadless(dir, {"--keys", StartReplay + "79<Enter><after:1500><dump>"
                                                            "1"
                                                            "1<dump>"});
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_EQ(Row(r.screens[0], 2, 17), "Not legal move? :");
    EXPECT_EQ(Row(r.screens[0], 3, 14), std::string("Location: ") + c.location);
    // Play stopped; resumed, the replay goes on after the refused line.
    EXPECT_EQ(BoardCell(r.screens[1], "C3"), " X ");
    EXPECT_EQ(BoardCell(r.screens[1], "D4"), " X ");
}

INSTANTIATE_TEST_SUITE_P(Table, BadStoredMoves,
                         ::testing::Values(BadMoveCase{"Unreadable", "N ??WQ1x", "X  0"},
                                           BadMoveCase{"TooShort", "N2W", "X  0"},
                                           BadMoveCase{"Occupied", "N  2WD 4", "D  4"},
                                           BadMoveCase{"OffTheBoard", "N  2WQ25", "Q 25"},
                                           // Column letters in neither table.
                                           BadMoveCase{"ColumnI", "N  2WI 5", "X  0"},
                                           BadMoveCase{"ColumnU", "N  2Wu16", "X  0"},
                                           BadMoveCase{"ColumnZ", "N  2WZ 5", "X  0"}),
                         [](const ::testing::TestParamInfo<BadMoveCase>& info) {
                             return std::string(info.param.name);
                         });

// The first n move lines of the shipped ko fight, each ended by CR LF.
std::string KoFightMoves(int n) {
    std::string dir = FreshDir("KoFightSource");
    CopyDataFile("gam/KOFIGHT.GAM", dir);
    std::string text = ReadFile(dir + "/gam/KOFIGHT.GAM");
    std::string moves;
    size_t at = text.find("(N") + 1;
    for (int i = 0; i < n; ++i) {
        size_t end = text.find("\r\n", at);
        moves += text.substr(at, end + 2 - at);
        at = end + 2;
    }
    return moves;
}

// The "Aprx lead:" line of the first screen that shows text on line row.
std::string LeadWhere(const RunResult& r, int row, const std::string& text) {
    for (const Screen& s : r.screens)
        if (s.at(row - 1).find(text) != std::string::npos) return s.at(20).substr(0, 19);
    return "no screen shows " + text;
}

// Wherever a replay stops, the lead shown is the one that stepping one move
// at a time to the same position shows.
TEST(Replay, LeadWhereAReplayStopsIsTheLeadAfterStepping) {
    const std::string moves = KoFightMoves(54);
    // Move 31 is put on the point of move 1, so that a batch stops there.
    std::string illegal =
        KoFightMoves(30) + moves.substr(0, 2) + "31" + moves.substr(4, 4) + "\r\n)\r\n";
    const std::string step30(30, '1'), step54(54, '1');
    RunResult stepped = RunHeadless(
        ReplayDir("LeadStepped", moves + ")\r\n"),
        {"--keys", StartReplay + step30 + "<dump>" + step54.substr(30) + "<dump>1<Enter>0"});
    ASSERT_EQ(stepped.screens.size(), 3u) << stepped.err;
    const std::string after30 = stepped.screens[0].at(20).substr(0, 19);
    const std::string after54 = stepped.screens[1].at(20).substr(0, 19);
    ASSERT_EQ(Row(stepped.screens[1], 16, 19), "Move #     53    54");
    ASSERT_NE(after30, after54);

    // The end of a batch, and "Found EOF " after batches of several sizes,
    // with and without the end mark.
    RunResult batch = RunHeadless(ReplayDir("LeadBatch", moves + ")\r\n"),
                                  {"--keys", StartReplay + "730<Enter><dump>0"});
    ASSERT_FALSE(batch.screens.empty()) << batch.err;
    EXPECT_EQ(batch.screens[0].at(20).substr(0, 19), after30);
    for (const char* count : {"55", "57", "58", "59", "60", "99"})
        for (const char* end : {")\r\n", ""}) {
            RunResult r =
                RunHeadless(ReplayDir(std::string("LeadEof") + count, moves + end),
                            {"--keys", StartReplay + "7" + count + "<Enter><dump><Enter>0"});
            EXPECT_EQ(LeadWhere(r, 3, "Found EOF "), after54) << count << " " << end;
        }

    // An illegal stored move stops a batch; the lead is shown while the
    // message stands.
    std::string dumps;
    for (int ms = 500; ms <= 30000; ms += 500) dumps += "<after:" + std::to_string(ms) + "><dump>";
    for (const char* count : {"33", "35", "37", "40"}) {
        RunResult r = RunHeadless(ReplayDir(std::string("LeadIllegal") + count, illegal),
                                  {"--keys", StartReplay + "7" + count + "<Enter>" + dumps + "0"});
        EXPECT_EQ(LeadWhere(r, 2, "Not legal move? :"), after30) << count;
    }
}

// The keys open a save file named Copy before the replay is started, so fetched moves are written
// there as well. The comment has 16 characters, and the 42 blanks after it fill the 58 columns
// checked. In the copy both lines must stand unchanged, comment included, between one pair of
// brackets.
TEST(Replay, StoringWhileReplayingCopiesTheStoredLines) {
    std::string dir =
        ReplayDir("CopyWhileStoring", "N  1BD 4 A stored comment\r\nN  2WQ16\r\n)\r\n");
    RunResult r = RunHeadless(dir, {"--keys", "04Copy<Enter>821"
                                              "1<dump>"
                                              "11<Enter>0"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.screens.size(), 1u);
    EXPECT_EQ(r.screens[0][1].substr(20, 58), "A stored comment" + std::string(42, ' '));
    std::string copy = ReadFile(dir + "/gam/Copy.GAM");
    EXPECT_NE(copy.find("(N  1BD 4 A stored comment\r\nN  2WQ16\r\n)"), std::string::npos) << copy;
}

} // namespace
} // namespace go::test
