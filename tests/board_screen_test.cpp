// The board as the players meet it: the real program started for two people,
// its screen and colour attributes read from headless dumps.
#include <gtest/gtest.h>

#include <sstream>

#include "test_support.h"

namespace go::test {
namespace {

// One dump of a --dump-colours run: the text rows and the attribute rows.
struct ColourDump {
    std::vector<std::string> text, attrs;
    // The attribute byte of the cell at column c, row r (both from 1).
    int Attr(int c, int r) const {
        return std::stoi(attrs.at(r - 1).substr(2 * (c - 1), 2), nullptr, 16);
    }
};

std::vector<ColourDump> ParseColourDumps(const std::string& out) {
    std::vector<ColourDump> dumps;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== screen", 0) == 0) {
            dumps.emplace_back();
            continue;
        }
        if (dumps.empty()) continue;
        if (dumps.back().text.size() < 25)
            dumps.back().text.push_back(line);
        else if (dumps.back().attrs.size() < 25)
            dumps.back().attrs.push_back(line);
    }
    return dumps;
}

// Sign-on, two people, start: the board with Black to move.
const std::string StartTwoPeople = "077Ann<Enter>87Bob<Enter>1";

struct BoardScreen : ::testing::Test {
    std::string dir;
    void SetUp() override {
        dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        CopyDataFile("MESSAGE.TXT", dir);
    }
};

TEST_F(BoardScreen, EmptyBoardShowsGridStarPointsAndCoordinates) {
    RunResult r = RunHeadless(dir, {"--keys", StartTwoPeople + "<dump>"});
    ASSERT_FALSE(r.screens.empty());
    const auto& s = r.screens[0];
    // Row 19 on line 3, row 1 on line 21, letters on line 22 (no I).
    EXPECT_EQ(s[2].substr(20, 2), "19");
    EXPECT_EQ(s[20].substr(20, 2), " 1");
    EXPECT_NE(s[21].find("A  B  C  D  E  F  G  H  J  K  L  M  N  O  P  Q  R  S  T"),
              std::string::npos);
    EXPECT_NE(s[2].find("19 ╔══╤══╤"), std::string::npos) << s[2];
    EXPECT_NE(s[2].find("╤══╤══╗  "), std::string::npos);
    EXPECT_NE(s[11].find("10 ╟──┼──┼──∙──┼"), std::string::npos);
    EXPECT_NE(s[11].find("┼──┼──╢  "), std::string::npos);
    EXPECT_NE(s[20].find(" 1 ╚══╧══╧"), std::string::npos);
    EXPECT_NE(s[20].find("╧══╧══╝  "), std::string::npos);
    // Star points on rows 16, 10 and 4 at columns D, K and Q.
    for (int line : {6, 12, 18}) {
        std::string row = s[line - 1];
        size_t stars = 0;
        for (size_t p = row.find("∙"); p != std::string::npos; p = row.find("∙", p + 1)) ++stars;
        EXPECT_EQ(stars, 3u) << "line " << line << ": " << row;
    }
    EXPECT_TRUE(r.FinalHas("Black move"));
    EXPECT_TRUE(r.FinalHas("W- Ann"));
    EXPECT_TRUE(r.FinalHas("B- Bob"));
}

TEST_F(BoardScreen, TheNewStoneBlinksUntilTheMoveIsDone) {
    // D4 by letter and number; dump half-way through the second after the move,
    // then again at the next menu.
    RunResult r = RunHeadless(
        dir, {"--dump-colours", "--keys", StartTwoPeople + "7D4<Enter><after:500><dump><dump>"});
    std::vector<ColourDump> d = ParseColourDumps(r.out);
    ASSERT_GE(d.size(), 2u);
    const int col = 3 * 4 + 20, line = 22 - 4;
    EXPECT_NE(d[0].text[line - 1].find(" 4 ╟──┼──┼─ X ─┼"), std::string::npos)
        << d[0].text[line - 1];
    EXPECT_EQ(d[0].Attr(col + 1, line), 0x8F) << "blinking white on black";
    EXPECT_EQ(d[1].Attr(col + 1, line), 0x0F) << "steady once the move is done";
    // The grid is white on brown; the margin white on black.
    EXPECT_EQ(d[1].Attr(3 * 10 + 21, 22 - 10), 0x6F);
    EXPECT_EQ(d[1].Attr(1, 15), 0x0F);
    EXPECT_NE(r.err.find("tone 250 70"), std::string::npos);
    EXPECT_TRUE(r.FinalHas("White move"));
}

TEST_F(BoardScreen, WhiteStonesAreDrawnOnTheBoardColour) {
    RunResult r = RunHeadless(
        dir, {"--dump-colours", "--keys", StartTwoPeople + "7D4<Enter>7Q16<Enter><dump>"});
    std::vector<ColourDump> d = ParseColourDumps(r.out);
    ASSERT_FALSE(d.empty());
    const int col = 3 * 16 + 20, line = 22 - 16;
    EXPECT_NE(d[0].text[line - 1].find("◄█►"), std::string::npos);
    EXPECT_EQ(d[0].Attr(col, line), 0x6F);
}

} // namespace
} // namespace go::test
