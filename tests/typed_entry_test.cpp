// The typed move entry ("7- Letter/number"): a line lands on the point typed
// or nowhere; it never plays another point, a pass, or ends play.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/move_entry.h"
#include "test_support.h"

namespace go::test {
namespace {

// The sign-on left and both colours given to people.
const std::string TwoPeople = "077Alice<Enter>87Bob<Enter>";

// The points of the dumped board that hold a stone, as "C16=X", in scan order.
std::vector<std::string> Stones(const Screen& scr) {
    std::vector<std::string> found;
    const std::string letters = "ABCDEFGHJKLMNOPQRST";
    for (char c : letters)
        for (int row = 1; row <= BoardSize; ++row) {
            std::string name = c + std::to_string(row);
            std::string cell = BoardCell(scr, name);
            if (cell == BlackStone) found.push_back(name + "=X");
            if (cell == WhiteStone) found.push_back(name + "=O");
        }
    return found;
}

TEST(TypedPoint, ReadsOnlyALetterAndARowOnTheBoard) {
    struct Case {
        const char* line;
        TypedPoint got;
        int x, y;
    };
    const Case cases[] = {
        {"Q16", TypedPoint::Point, 16, 16},
        {"q16", TypedPoint::Point, 16, 16},
        {"  Q 16  ", TypedPoint::Point, 16, 16},
        {"A1", TypedPoint::Point, 1, 1},
        {"t19", TypedPoint::Point, 19, 19},
        {"C05", TypedPoint::Point, 3, 5},
        {"J9", TypedPoint::Point, 9, 9},
        {"", TypedPoint::Empty, 0, 0},
        {"    ", TypedPoint::Empty, 0, 0},
        {"I5", TypedPoint::Unreadable, 0, 0},
        {"i5", TypedPoint::Unreadable, 0, 0},
        {"Z9", TypedPoint::Unreadable, 0, 0},
        {"Z99", TypedPoint::Unreadable, 0, 0},
        {"X5", TypedPoint::Unreadable, 0, 0}, // the pass letter of a stored line
        {"Q-3", TypedPoint::Unreadable, 0, 0},
        {"Q+16", TypedPoint::Unreadable, 0, 0},
        {"Q16x", TypedPoint::Unreadable, 0, 0},
        {"QQ16", TypedPoint::Unreadable, 0, 0},
        {"Q1 6", TypedPoint::Unreadable, 0, 0},
        {"Q016", TypedPoint::Unreadable, 0, 0},
        {"C", TypedPoint::Unreadable, 0, 0},
        {"17", TypedPoint::Unreadable, 0, 0},
        {"7C17", TypedPoint::Unreadable, 0, 0},
        {"C0", TypedPoint::Unreadable, 0, 0},
        {"C00", TypedPoint::Unreadable, 0, 0},
        {"C20", TypedPoint::Unreadable, 0, 0},
        {"T20", TypedPoint::Unreadable, 0, 0},
        {"Q\t16", TypedPoint::Unreadable, 0, 0},
    };
    for (const Case& c : cases) {
        int16_t x = 0, y = 0;
        EXPECT_EQ(ReadTypedPoint(c.line, x, y), c.got) << '"' << c.line << '"';
        EXPECT_EQ(x, c.x) << c.line;
        EXPECT_EQ(y, c.y) << c.line;
    }
}

struct BadLine {
    const char* name;
    const char* line;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

struct TypedBadLines : ::testing::TestWithParam<BadLine> {};

// White types the line after Black's C16: "Format: ann" for two seconds, the
// question again, and an empty line back to the menu with nothing played.
TEST_P(TypedBadLines, PlayNothingAndAskAgain) {
    const BadLine& c = GetParam();
    std::string dir = GameDir(std::string("Typed") + c.name);
    std::string keys = TwoPeople + "1" + "7C16<Enter><dump>" + "7" + c.line +
                       "<Enter><after:1000><dump><after:2500><dump>"
                       "<Enter><dump>"
                       "7D4<Enter><dump>"
                       "00";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 6u);
    const Screen& before = r.screens[0];
    EXPECT_EQ(Row(r.screens[1], 12, 15), "Format: ann    ");
    EXPECT_EQ(Row(r.screens[2], 12, 19), "ColumnRow?         ");
    EXPECT_EQ(Row(r.screens[2], 13, 19), std::string(19, ' '));
    // Back in White's game menu, nothing played.
    const Screen& menu = r.screens[3];
    EXPECT_EQ(Row(menu, 1, 19), "GO GAME - Game menu");
    EXPECT_EQ(Row(menu, 2, 10), "White move");
    EXPECT_EQ(Row(menu, 16, 20), Row(before, 16, 20));
    EXPECT_EQ(Row(menu, 17, 20), Row(before, 17, 20));
    EXPECT_EQ(Stones(menu), std::vector<std::string>{"C16=X"});
    // The next typed line plays for White where it was typed.
    EXPECT_EQ(Stones(r.screens[4]), (std::vector<std::string>{"C16=X", "D4=O"}));
    EXPECT_EQ(Row(r.screens[4], 17, 19), "Location: C16   D 4");
}

INSTANTIATE_TEST_SUITE_P(Table, TypedBadLines,
                         ::testing::Values(BadLine{"I5", "I5"}, BadLine{"Z9", "Z9"},
                                           BadLine{"Z99", "Z99"}, BadLine{"QMinus3", "Q-3"},
                                           BadLine{"QPlus16", "Q+16"}, BadLine{"Q16x", "Q16x"},
                                           BadLine{"C", "C"}, BadLine{"Row17", "17"},
                                           BadLine{"StrayDigit", "7C17"}, BadLine{"C0", "C0"},
                                           BadLine{"C20", "C20"}, BadLine{"T20", "T20"}));

TEST(TypedEntry, EmptyOrBlankLineGoesBackToTheMenu) {
    std::string dir = GameDir("TypedEmpty");
    std::string keys = TwoPeople + "1" +
                       "7<Enter><dump>"
                       "7   <Enter><dump>"
                       "1<Enter><dump>" // the cursor entry still starts at A1
                       "00";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 4u); // the dumps and the screen at quit
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Row(r.screens[i], 2, 10), "Black move") << i;
        EXPECT_EQ(Row(r.screens[i], 16, 19), "Move #      0     0") << i;
        EXPECT_TRUE(Stones(r.screens[i]).empty()) << i;
    }
    EXPECT_EQ(r.err.find("tone"), r.err.rfind("tone")); // the one stone at A1
    EXPECT_EQ(Stones(r.screens[2]), std::vector<std::string>{"A1=X"});
}

// After a pass the column is 0; an unreadable line is still no pass.
TEST(TypedEntry, UnreadableLineAfterAPassIsNoPass) {
    std::string dir = GameDir("TypedAfterPass");
    std::string keys = TwoPeople + "1" +
                       "5y<dump>"
                       "7Qx<Enter><after:2500><dump>"
                       "<Enter><dump>"
                       "7q 16<Enter><dump>"
                       "00";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 5u);
    EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #      1     0");
    EXPECT_EQ(Row(r.screens[1], 12, 13), "ColumnRow?   ");
    EXPECT_EQ(Row(r.screens[2], 2, 10), "White move");
    EXPECT_EQ(Row(r.screens[2], 16, 19), "Move #      1     0");
    EXPECT_EQ(Row(r.screens[2], 17, 14), "Location: Pass");
    EXPECT_EQ(Stones(r.screens[3]), std::vector<std::string>{"Q16=O"});
    EXPECT_EQ(Row(r.screens[3], 16, 19), "Move #      1     2");
}

// A long unreadable line echoed over the board leaves the board drawn whole.
TEST(TypedEntry, LongLineLeavesTheBoardWhole) {
    std::string dir = GameDir("TypedLong");
    std::string keys = TwoPeople + "1" + "7C9<Enter>" + "7" + std::string(40, 'x') +
                       "<Enter><after:2500><Enter><dump>00";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(Stones(r.screens[0]), std::vector<std::string>{"C9=X"});
    EXPECT_EQ(Row(r.screens[0], 13).find('x'), std::string::npos);
}

} // namespace
} // namespace go::test
