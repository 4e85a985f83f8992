// The integer and point stacks, the lookup of a unit by number and the walk
// over the links of a unit.
#include <gtest/gtest.h>

#include <string>

#include "analysis/links.h"
#include "analysis/units.h"
#include "board/stacks.h"
#include "movegen/unit_lookup.h"
#include "test_support.h"

namespace go::test {
namespace {

// Drives the two stacks through their one-letter operations, then looks up units and walks their
// links in small positions. An integer stack keeps its count in element 0 and its values from
// element 1 on; a point stack keeps its peak in X and its count in Y of element 0. The letters P,
// G and Z push, pop and clear, and R reads the count of an integer stack. Messages go to the
// game's screen, so a blank row 1 shows that an operation was silent. A game made without keys
// would end at a pause, so those tests also show that nothing waits.
TEST(IntStack, PushPopCountAndClear) {
    TestGame tg;
    Game& g = *tg;
    IntStack s;
    // Starts from a non-zero count, so that the 0 read below can only come from the clearing.
    s.fill(5);
    int16_t v = -1;
    IntStackOp(g, 'Z', s, v);
    IntStackOp(g, 'R', s, v);
    EXPECT_EQ(v, 0);
    for (int16_t i = 1; i <= 3; ++i) {
        int16_t w = static_cast<int16_t>(i * 10);
        // Pushes 10, 20 and 30, the second with the small letter; the pops below mix the cases
        // too.
        IntStackOp(g, i == 2 ? 'p' : 'P', s, w);
    }
    IntStackOp(g, 'r', s, v);
    EXPECT_EQ(v, 3);
    IntStackOp(g, 'G', s, v);
    EXPECT_EQ(v, 30);
    IntStackOp(g, 'g', s, v);
    EXPECT_EQ(v, 20);
    IntStackOp(g, 'G', s, v);
    EXPECT_EQ(v, 10);
    v = 77;
    IntStackOp(g, 'G', s, v); // empty: 0
    EXPECT_EQ(v, 0);
    IntStackOp(g, 'z', s, v);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(ScreenRow(g, 1), std::string(80, ' '));
}

// The stack takes 100 values. The next push is reported on row 1 without a pause, and 555 is
// dropped: the count stays 100 and the top is not overwritten.
TEST(IntStack, HundredAndFirstPushOverflows) {
    TestGame tg;
    Game& g = *tg;
    IntStack s{};
    for (int16_t i = 1; i <= 100; ++i) IntStackOp(g, 'P', s, i);
    int16_t v = 0;
    IntStackOp(g, 'R', s, v);
    EXPECT_EQ(v, 100);
    EXPECT_EQ(ScreenRow(g, 1), std::string(80, ' '));
    int16_t extra = 555;
    IntStackOp(g, 'P', s, extra);
    EXPECT_EQ(ScreenRow(g, 1).substr(0, 15), "Stack overflow ");
    IntStackOp(g, 'R', s, v);
    EXPECT_EQ(v, 100);
    IntStackOp(g, 'G', s, v);
    EXPECT_EQ(v, 100); // the top is still the 100th value
}

TEST(IntStack, UnknownLetterReportsAndWaitsForEnter) {
    // The Enter answers the pause of the message; without it the read would end the program.
    TestGame tg("<Enter>");
    Game& g = *tg;
    IntStack s{};
    int16_t v = 4;
    IntStackOp(g, 'P', s, v);
    IntStackOp(g, 'Q', s, v);
    EXPECT_EQ(ScreenRow(g, 1).substr(0, 31), "Stack approached incorrectly.  ");
    EXPECT_EQ(ScreenRow(g, 2).substr(0, 20), " Oper is Q  -Pause- ");
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[1], 4);
}

TEST(PointStack, PushPopPeakAndClear) {
    TestGame tg;
    Game& g = *tg;
    PointStack s;
    // Fills the stack with 3s, so the zeros at both ends after Z prove that the clearing reaches
    // from element 0 to element 100.
    s.fill(PointRec{3, 3, 3});
    PointRec p{9, 9, 9};
    PointStackOp(g, 'Z', s, p);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Num, 0);
    EXPECT_EQ(s[0].X, 0);
    EXPECT_EQ(s[0].Y, 0);
    EXPECT_EQ(s[100].X, 0);
    for (int16_t i = 1; i <= 3; ++i) {
        PointRec q{i, static_cast<int16_t>(i + 1), 7};
        PointStackOp(g, 'P', s, q);
    }
    EXPECT_EQ(s[0].X, 3); // peak
    EXPECT_EQ(s[0].Y, 3); // count
    PointStackOp(g, 'G', s, p);
    EXPECT_EQ(p.X, 3);
    EXPECT_EQ(p.Y, 4);
    // Two of three points are gone: the count is 1, but the peak stays 3.
    PointStackOp(g, 'G', s, p);
    EXPECT_EQ(s[0].X, 3);
    EXPECT_EQ(s[0].Y, 1);
    PointRec q{8, 8, 8};
    PointStackOp(g, 'P', s, q);
    EXPECT_EQ(s[0].X, 3); // the peak stays until it is passed
    PointStackOp(g, 'G', s, p);
    PointStackOp(g, 'G', s, p);
    // Marks the fields, so that a pop from the empty stack shows which of them it writes.
    p = PointRec{5, 6, 7};
    PointStackOp(g, 'G', s, p); // empty: only X is set
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 6);
    EXPECT_EQ(p.Num, 7);
}

TEST(PointStack, FullStackDropsSilently) {
    TestGame tg;
    Game& g = *tg;
    PointStack s{};
    // The stack holds every point of the board; one more push is dropped.
    for (int16_t i = 1; i <= PointStackSize + 1; ++i) {
        // X is the number of the push, so the last element would show PointStackSize + 1 if the
        // extra push had overwritten it.
        PointRec q{i, i, 0};
        PointStackOp(g, 'P', s, q);
    }
    EXPECT_EQ(s[0].Y, PointStackSize);
    EXPECT_EQ(s[0].X, PointStackSize);
    EXPECT_EQ(s[PointStackSize].X, PointStackSize);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(ScreenRow(g, r), std::string(80, ' '));
}

// The integer stack takes z as a clear; here it is an error, and the point already pushed stays.
TEST(PointStack, LowerCaseLetterIsUnknown) {
    TestGame tg("<Enter>");
    Game& g = *tg;
    PointStack s{};
    PointRec q{4, 5, 6};
    PointStackOp(g, 'P', s, q);
    PointStackOp(g, 'z', s, q);
    EXPECT_EQ(ScreenRow(g, 1).substr(0, 30), "Stack approached incorrectly. ");
    EXPECT_EQ(ScreenRow(g, 2).substr(0, 19), " Oper is z  -Pause-");
    EXPECT_EQ(s[0].Y, 1); // not cleared
    EXPECT_EQ(s[1].X, 4);
}

TEST(FindUnit, ChoosesTheTableByParity) {
    TestGame tg;
    Game& g = *tg;
    // Black gets the odd numbers and White the even ones: A2 is 1, C2 is 3, A1 is 2 and C1 is 4.
    SetDiagram(g, {"X.X", "O.O"});
    BuildUnits(g, Black);
    BuildUnits(g, White);
    UnitRec u;
    ASSERT_TRUE(FindUnit(g, 3, u));
    EXPECT_EQ(u.Xu, 3);
    EXPECT_EQ(u.Yu, 2);
    ASSERT_TRUE(FindUnit(g, 2, u));
    EXPECT_EQ(u.Xu, 1);
    EXPECT_EQ(u.Yu, 1);
    EXPECT_EQ(g.mv.UnitScratch[2].Number, 4); // the scratch holds the White table
    // A failed lookup must leave the caller's record alone, so the 42 has to survive both misses.
    u.Xu = 42;
    EXPECT_FALSE(FindUnit(g, 5, u));
    EXPECT_FALSE(FindUnit(g, 0, u));
    EXPECT_EQ(u.Xu, 42);
}

TEST(NextUnitLink, WalksTheLinksOfAUnit) {
    TestGame tg;
    Game& g = *tg;
    // Three Black stones in a row, one-point jumps apart, on the 10th line.
    for (int x : {6, 8, 10}) g.b.BanMap(x, 10) = Black;
    BuildUnits(g, Black);
    BuildUnits(g, White);
    LinksStep(g);
    ASSERT_EQ(g.an.BlackLinkCountCopy, 2);
    int16_t index = 0;
    LinkRec l;
    // The links are 1-3 and 3-5. Unit 3 is the second unit of one and the first of the other, and
    // the walk must find it on either side. Each call goes on after the index that the last one
    // left.
    ASSERT_TRUE(NextUnitLink(g, 3, index, l));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(l.UnitA, 1);
    EXPECT_EQ(l.UnitB, 3);
    ASSERT_TRUE(NextUnitLink(g, 3, index, l));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(l.UnitA, 3);
    EXPECT_EQ(l.UnitB, 5);
    EXPECT_EQ(g.mv.LinkScratchCount, 2);
    EXPECT_FALSE(NextUnitLink(g, 3, index, l));
    EXPECT_EQ(index, -1);
    // Unit 5 is not in link 1, so the walk passes over it and stops at 2.
    index = 0;
    ASSERT_TRUE(NextUnitLink(g, 5, index, l));
    EXPECT_EQ(index, 2);
    // The only link of unit 1 lies before this index, so nothing is left and the index becomes -1.
    index = 2;
    EXPECT_FALSE(NextUnitLink(g, 1, index, l));
    EXPECT_EQ(index, -1);
    index = 7; // beyond the count
    EXPECT_FALSE(NextUnitLink(g, 5, index, l));
    EXPECT_EQ(index, -1);
    // The walk reads the count copy, not the count.
    g.an.BlackLinkCountCopy = 1;
    // Link 2 still holds unit 5, but a count of 1 puts it out of reach.
    index = 1;
    EXPECT_FALSE(NextUnitLink(g, 5, index, l));
    EXPECT_EQ(g.mv.LinkScratchCount, 1);
}

} // namespace
} // namespace go::test
