// Tests of the influence map: the kernel around each stone, the board edge,
// cancelling stones and the count of signs.
#include <gtest/gtest.h>

#include "movegen/influence.h"
#include "test_support.h"

namespace go {
namespace {

using test::P;

// Returns the board of the given stones on an empty board.
BoardMap Stones(std::initializer_list<std::pair<const char*, PosState>> stones) {
    BoardMap m{};
    for (const auto& [name, colour] : stones) {
        const Point p = P(name);
        m(p.X, p.Y) = colour;
    }
    return m;
}

// Counts the board points with a non-zero influence.
int NonZero(const IntMap& infl) {
    int n = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) n += infl(x, y) != 0;
    return n;
}

TEST(InfluenceTest, EmptyBoardHasNoInfluence) {
    IntMap infl;
    infl.Fill(7); // left over from an earlier count
    int16_t net = 5;
    ComputeInfluence(BoardMap{}, infl);
    CountInfluence(infl, net);
    EXPECT_EQ(NonZero(infl), 0);
    EXPECT_EQ(net, 0);
    EXPECT_EQ(infl(20, 20), 0);
    EXPECT_EQ(infl(20, 3), 7) << "index 20 is not a board point and is left alone";
}

TEST(InfluenceTest, OneStoneInTheCentreSpreadsTheKernel) {
    IntMap infl;
    int16_t net = 0;
    ComputeInfluence(Stones({{"K10", Black}}), infl);
    CountInfluence(infl, net);
    EXPECT_EQ(NonZero(infl), 21);
    EXPECT_EQ(net, 21);
    EXPECT_EQ(infl(20, 20), 21);
    const int expected[5][5] = {
        {0, 1, 2, 1, 0}, {1, 6, 10, 6, 1}, {2, 10, 15, 10, 2}, {1, 6, 10, 6, 1}, {0, 1, 2, 1, 0},
    };
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            EXPECT_EQ(infl(10 + dx, 10 + dy), expected[dx + 2][dy + 2]) << dx << dy;

    ComputeInfluence(Stones({{"K10", White}}), infl);
    CountInfluence(infl, net);
    EXPECT_EQ(infl(10, 10), -15);
    EXPECT_EQ(infl(11, 11), -6);
    EXPECT_EQ(net, -21) << "White leads";
}

TEST(InfluenceTest, AStoneOnTheCornerPointTouchesOnlyBoardPoints) {
    IntMap infl;
    int16_t net = 0;
    ComputeInfluence(Stones({{"A1", Black}}), infl);
    CountInfluence(infl, net);
    EXPECT_EQ(NonZero(infl), 8);
    EXPECT_EQ(infl(1, 1), 15);
    EXPECT_EQ(infl(2, 1), 10);
    EXPECT_EQ(infl(1, 2), 10);
    EXPECT_EQ(infl(2, 2), 6);
    EXPECT_EQ(infl(3, 1), 2);
    EXPECT_EQ(infl(2, 3), 1);
    EXPECT_EQ(infl(3, 3), 0);
    EXPECT_EQ(net, 8);
}

TEST(InfluenceTest, OpposingStonesCancelBetweenThem) {
    IntMap infl;
    int16_t net = 0;
    ComputeInfluence(Stones({{"D10", Black}, {"F10", White}}), infl);
    CountInfluence(infl, net);
    EXPECT_EQ(infl(5, 10), 0) << "10 - 10 on E10";
    EXPECT_EQ(infl(4, 10), 15 - 2);
    EXPECT_EQ(infl(6, 10), -15 + 2);
    EXPECT_EQ(net, 0) << "the two sides mirror each other";

    // Adding the influence of a further stone by hand accumulates.
    BoardMap board = Stones({{"D10", Black}, {"F10", White}, {"E12", Black}});
    AddStoneInfluence(5, 12, board, infl);
    EXPECT_EQ(infl(5, 10), 2);
    CountInfluence(infl, net);
    EXPECT_GT(net, 0);
    EXPECT_EQ(infl(20, 20), net);
}

} // namespace
} // namespace go
