// Sector lines: which stone pairs make a line, what blocks one, the limit of
// 50 lines, the log line, and the search for the lines through a point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/links.h"
#include "analysis/sector_lines.h"
#include "analysis/units.h"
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

// Runs the steps the sector lines build on, then the sector-line step, with
// the given side to move.
void FindLines(Game& g, Colour toMove) {
    g.b.SideToMove = toMove;
    g.b.Opponent = OtherColour(toMove);
    CountNeighbours(g);
    BuildUnits(g, Black);
    BuildUnits(g, White);
    LinksStep(g);
    SectorLineStep(g);
}

// The sector lines stored, entries 1..50 with an owner.
std::vector<LineRec> Lines(Game& g) {
    std::vector<LineRec> v;
    for (int i = 1; i <= MaxSectorLines; ++i)
        if (g.an.SectorLines[i].Owner != 0) v.push_back(g.an.SectorLines[i]);
    return v;
}

std::string Name(const PackedPoint& p) {
    int16_t x, y;
    UnpackPoint(p, x, y);
    return std::string(1, ColLetters[x]) + std::to_string(y);
}

TEST(SectorLines, StraightLineBetweenTwoStonesOfTheSideThatMoved) {
    TestGame tg;
    Put(*tg, {"D4", "D10"}, Black);
    FindLines(*tg, White);
    std::vector<LineRec> lines = Lines(*tg);
    ASSERT_EQ(lines.size(), 1u);
    const LineRec& l = lines[0];
    EXPECT_EQ(l.Owner, Black);
    EXPECT_EQ(Name(l.From), "D4");
    EXPECT_EQ(Name(l.To), "D10");
    EXPECT_EQ(l.Len, 6);
    std::vector<std::string> path;
    for (int k = 1; k < l.Len; ++k) path.push_back(Name(l.Points[k]));
    EXPECT_EQ(path, (std::vector<std::string>{"D5", "D6", "D7", "D8", "D9"}));
    EXPECT_EQ(l.Points[0], NoPoint);
    EXPECT_EQ(l.Points[6], NoPoint);

    // The side to move has no line of its own found.
    FindLines(*tg, Black);
    EXPECT_TRUE(Lines(*tg).empty());
}

TEST(SectorLines, WhichPairsMakeALine) {
    struct Case {
        const char* what;
        std::vector<std::string> black, white;
        size_t lines;
    };
    const std::vector<Case> cases = {
        {"eleven apart", {"D4", "D15"}, {}, 0},
        {"ten apart", {"D4", "D14"}, {}, 1},
        {"diagonal (+2, +2)", {"D4", "F6"}, {}, 1},
        {"diagonal (+2, -2)", {"D6", "F4"}, {}, 0},
        {"four apart on a line", {"D4", "D8"}, {}, 0},
        {"three apart", {"D4", "D7"}, {}, 0},
        {"an enemy stone on the path", {"D4", "D10"}, {"D7"}, 0},
        {"a via of the side to move on the path", {"D4", "D10"}, {"C7", "E7"}, 0},
        {"enemy stones beside the path, unlinked", {"D4", "D10"}, {"C7", "G7"}, 1},
    };
    for (const Case& c : cases) {
        TestGame tg;
        Put(*tg, c.black, Black);
        Put(*tg, c.white, White);
        FindLines(*tg, White);
        EXPECT_EQ(Lines(*tg).size(), c.lines) << c.what;
    }
}

TEST(SectorLines, OwnViaDoesNotBlockALine) {
    // Black's own one-point jump C7-E7 has its via on the path D4-D10.
    TestGame tg;
    Put(*tg, {"D4", "D10", "C7", "E7"}, Black);
    FindLines(*tg, White);
    bool found = false;
    for (const LineRec& l : Lines(*tg)) found |= Name(l.From) == "D4" && Name(l.To) == "D10";
    EXPECT_TRUE(found);
}

TEST(SectorLines, StonesBeyondTheHundredthAreSeen) {
    // Columns A to F full of Black stones (114 of them); the stones Q4 and
    // Q10 come last in the scan.
    TestGame tg;
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= BoardSize; ++y) tg->b.BanMap(x, y) = Black;
    Put(*tg, {"Q4", "Q10"}, Black);
    FindLines(*tg, White);
    std::vector<LineRec> lines = Lines(*tg);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Name(lines.back().From), "Q4");
    EXPECT_EQ(Name(lines.back().To), "Q10");
}

TEST(SectorLines, FiftyLinesAtMostTheLastOverwritingEntry50) {
    // Rows 4 and 10 full of Black stones: far more than 50 lines.
    std::string dir = FreshDir("SectorLinesLog");
    TestGame tg;
    ASSERT_TRUE(tg->files.GameLog.Rewrite(dir + "/GameLog.log"));
    tg->LogOn = true;
    for (int x = 1; x <= BoardSize; ++x) tg->b.BanMap(x, 4) = tg->b.BanMap(x, 10) = Black;
    FindLines(*tg, White);
    std::vector<LineRec> lines = Lines(*tg);
    ASSERT_EQ(lines.size(), 50u);
    // The first pair in scan order is A4-A10; the last is T4-T10, which
    // replaced the lines found after the 50th.
    EXPECT_EQ(Name(lines[0].From), "A4");
    EXPECT_EQ(Name(lines[0].To), "A10");
    EXPECT_EQ(Name(lines[49].From), "T4");
    EXPECT_EQ(Name(lines[49].To), "T10");
    EXPECT_EQ(tg->an.SectorLines[0].Owner, 0);
    CloseGameLog(*tg);
    std::string log = ReadFile(dir + "/GameLog.log");
    EXPECT_NE(log.find("\nBlack sector lines:  50 found.\n"), std::string::npos) << log;
}

TEST(SectorLines, LogLineNamesTheColourAndCount) {
    std::string dir = FreshDir("SectorLinesLogOne");
    TestGame tg;
    ASSERT_TRUE(tg->files.GameLog.Rewrite(dir + "/GameLog.log"));
    tg->LogOn = true;
    Put(*tg, {"D4", "D10"}, White);
    FindLines(*tg, Black);
    CloseGameLog(*tg);
    std::string log = ReadFile(dir + "/GameLog.log");
    EXPECT_NE(log.find("\nWhite sector lines:   1 found.\n"), std::string::npos) << log;
}

TEST(SectorLines, MarkSectorLinesMarksThePathsOfTheSideThatMoved) {
    TestGame tg;
    Put(*tg, {"D4", "D10"}, Black);
    FindLines(*tg, White);
    tg->b.ScratchMap(10, 10) = MarkR;
    MarkSectorLines(*tg);
    int marked = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) marked += tg->b.ScratchMap(x, y) == MarkM;
    EXPECT_EQ(marked, 5);
    EXPECT_EQ(tg->b.ScratchMap(4, 7), MarkM);
    EXPECT_EQ(tg->b.ScratchMap(4, 4), Empty) << "the end stones are not on the path";
    EXPECT_EQ(tg->b.ScratchMap(10, 10), Empty) << "the map is cleared first";

    // With Black to move the lines belong to the side to move: none marked.
    tg->b.SideToMove = Black;
    tg->b.Opponent = White;
    MarkSectorLines(*tg);
    EXPECT_EQ(tg->b.ScratchMap(4, 7), Empty);
}

TEST(SectorLines, SearchFindsEachLineThroughAPointOnce) {
    // A7-G7 and D4-D10 cross at D7; the other pairs of these four stones
    // make diagonal lines that do not pass D7.
    TestGame tg;
    Put(*tg, {"A7", "G7", "D4", "D10"}, Black);
    FindLines(*tg, White);
    int16_t idx = -1, pt = -1;
    LineRec line;
    FirstLineThrough(*tg, Pack(4, 7), idx, pt, line);
    ASSERT_GT(idx, 0);
    EXPECT_EQ(Name(line.From), "A7");
    EXPECT_EQ(Name(line.To), "G7");
    EXPECT_EQ(pt, 3);
    EXPECT_EQ(Name(tg->an.SectorLines[idx].From), "A7");
    int16_t first = idx;

    NextLineThrough(*tg, idx, pt, line);
    ASSERT_GT(idx, first);
    EXPECT_EQ(Name(line.From), "D4");
    EXPECT_EQ(Name(line.To), "D10");
    EXPECT_EQ(pt, 3);

    NextLineThrough(*tg, idx, pt, line);
    EXPECT_EQ(idx, 0);
    NextLineThrough(*tg, idx, pt, line);
    EXPECT_EQ(idx, 0) << "the search stays at its end";

    // An end stone of a line is never matched.
    FirstLineThrough(*tg, Pack(1, 7), idx, pt, line);
    EXPECT_EQ(idx, 0);
    // A new first search starts from the first entry again.
    FirstLineThrough(*tg, Pack(4, 7), idx, pt, line);
    EXPECT_EQ(idx, first);
}

} // namespace
} // namespace go::test
