// Bump: merit is added to empty points only, sums wrap in 16 bits, and the
// occupied trace shows only in debug mode.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/bump.h"
#include "test_support.h"

namespace go::test {
namespace {

// Returns the screen rows of the first dump in the captured output.
std::vector<std::string> DumpRows(const std::string& out) {
    // Anything printed before the first dump header is skipped. Reading stops after 25 rows, the
    // height of the screen, so output that follows the picture is not taken for part of it.
    std::vector<std::string> rows;
    std::istringstream in(out);
    std::string line;
    bool inDump = false;
    while (std::getline(in, line) && rows.size() < 25) {
        if (line.rfind("=== screen", 0) == 0) {
            inDump = true;
            continue;
        }
        if (inDump) rows.push_back(line);
    }
    return rows;
}

TEST(Bump, AddsToAnEmptyPoint) {
    TestGame tg;
    Game& g = *tg;
    IntMap merit{};
    merit(4, 4) = 10;
    // The sums are 10 + 5 - 8 = 7, then 7 + 2 + 3 = 12 through the packed and the record form. The
    // 99 in the record's third field plays no part in the result, and the neighbouring point stays
    // at 0.
    Bump(g, 5, 4, 4, merit);
    Bump(g, -8, 4, 4, merit);
    EXPECT_EQ(merit(4, 4), 7);
    BumpPacked(g, 2, Pack(4, 4), merit);
    BumpRec(g, 3, PointRec{4, 4, 99}, merit);
    EXPECT_EQ(merit(4, 4), 12);
    EXPECT_EQ(merit(4, 5), 0);
}

TEST(Bump, SumsWrapInSixteenBits) {
    TestGame tg;
    IntMap merit{};
    // 32767 is the largest 16-bit value, so adding 1 gives -32768, and taking 1 away again leads
    // back. Code that uses merits must expect this wrap and not a limit at the top.
    merit(1, 1) = 32767;
    Bump(*tg, 1, 1, 1, merit);
    EXPECT_EQ(merit(1, 1), -32768);
    Bump(*tg, -1, 1, 1, merit);
    EXPECT_EQ(merit(1, 1), 32767);
}

TEST(Bump, OccupiedPointGainsNothingAndTracesNothingWithoutDebug) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"X"});
    IntMap merit{};
    // The diagram itself changes no screen text that matters here: the picture is taken after it,
    // so a difference could only come from the two calls below.
    const std::string before = ScreenText(g);
    Bump(g, 7, 1, 1, merit);
    BumpPacked(g, 7, Pack(1, 1), merit);
    EXPECT_EQ(merit, IntMap{});
    EXPECT_EQ(ScreenText(g), before);
    // The trace comes with a pause, so a virtual clock still at 0 shows that none was started.
    EXPECT_EQ(tg.plat.VirtualMs(), 0);
}

TEST(Bump, OccupiedTraceWithDebugIsShownThenBlanked) {
    struct Case {
        bool temp;
        const char* title;
    } cases[] = {{false, "Bump. Occupied.   "}, {true, "Bump_temp. Occupied. "}};
    for (const Case& c : cases) {
        // The dump is due at 500 ms, in the middle of the one-second pause, when the trace is on
        // the screen and not yet blanked.
        TestGame tg("<after:500><dump>");
        Game& g = *tg;
        g.DebugOn = true;
        BoardMap pos{};
        // The stone goes into both maps because Bump looks at the game's own board and Bump_temp
        // at the map it is given. Either call must find the point occupied.
        pos(5, 5) = White;
        g.b.BanMap(5, 5) = White;
        IntMap merit{};
        // Dumps are written to standard output, so it has to be captured around the call for the
        // picture to be read back.
        testing::internal::CaptureStdout();
        if (c.temp)
            Bump_temp(g, 7, 5, 5, pos, merit);
        else
            Bump(g, 7, 5, 5, merit);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(merit, IntMap{}) << c.title;
        // The dump taken during the pause shows both lines.
        const std::vector<std::string> rows = DumpRows(out);
        ASSERT_GE(rows.size(), 3u) << c.title;
        EXPECT_EQ(rows[1], c.title + std::string(80 - std::string(c.title).size(), ' '));
        EXPECT_EQ(rows[2], "x y num  5  5  7" + std::string(64, ' '));
        EXPECT_EQ(tg.plat.VirtualMs(), 1000) << c.title;
        EXPECT_EQ(ScreenRow(g, 2), std::string(80, ' ')) << c.title;
        EXPECT_EQ(ScreenRow(g, 3), std::string(80, ' ')) << c.title;
    }
}

TEST(Bump, TempTestsOnlyItsOwnMap) {
    TestGame tg;
    Game& g = *tg;
    SetDiagram(g, {"X"});
    BoardMap pos{};
    // Each point is occupied in just one of the two maps, so a test against the wrong map would
    // give the opposite result at both points.
    IntMap merit{};
    Bump_temp(g, 4, 1, 1, pos, merit); // occupied on the board, empty in pos
    EXPECT_EQ(merit(1, 1), 4);
    pos(2, 2) = Black; // empty on the board, occupied in pos
    Bump_temp(g, 4, 2, 2, pos, merit);
    EXPECT_EQ(merit(2, 2), 0);
}

TEST(Bump, PointsOffTheBoardGainNothing) {
    TestGame tg;
    Game& g = *tg;
    g.DebugOn = true;
    IntMap merit{};
    // The map has elements outside the board, such as (20, 20), which the influence displays use
    // for a total. A merit added there would falsify it, so the coordinates must be tested before
    // the map is touched.
    Bump(g, 5, 0, 0, merit);
    Bump(g, 5, 20, 20, merit);
    Bump(g, 5, 3, 20, merit);
    BumpPacked(g, 5, NoPoint, merit);
    BumpRec(g, 5, PointRec{0, 0, 0}, merit);
    BumpRec(g, 5, PointRec{-1, 4, 0}, merit);
    BumpRec(g, 5, PointRec{21, 4, 0}, merit);
    BoardMap pos{};
    Bump_temp(g, 5, 0, 7, pos, merit);
    EXPECT_EQ(merit, IntMap{});
    // Debug mode is on in this test, so a point off the board is passed over without a word and
    // not reported as occupied.
    EXPECT_EQ(tg.plat.VirtualMs(), 0); // and no trace
}

} // namespace
} // namespace go::test
