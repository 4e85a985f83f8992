// Random legal games played the way the turn loop plays them: after every
// move the position is sound, the prisoner counts match the stones taken off,
// the ko refusals match the rule of Go, and taking the move back restores the
// previous position exactly, up to the first move of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "board/rules.h"
#include "test_support.h"

namespace go {
namespace {

constexpr int GamesPerRun = 4;
constexpr int MaxMovesPerGame = 500;

// Counts the stones of colour c on the board.
int CountStones(const BoardMap& m, Colour c) {
    int n = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) n += m(x, y) == c;
    return n;
}

// Takes off the chain of colour c at (x, y) when it has no liberty; a plain
// fill kept apart from the code under test.
void TakeIfDead(BoardMap& m, int x, int y, Colour c) {
    if (!OnBoard(x, y) || m(x, y) != c) return;
    std::array<Point, BoardSize * BoardSize> chain;
    int count = 0, next = 0;
    BoardMap seen{};
    seen(x, y) = 1;
    chain[count++] = Point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    bool liberty = false;
    while (next < count) {
        const Point p = chain[next++];
        for (int d = 0; d < 4; ++d) {
            const int nx = p.X + DirX[d], ny = p.Y + DirY[d];
            if (!OnBoard(nx, ny) || seen(nx, ny)) continue;
            if (m(nx, ny) == Empty) liberty = true;
            if (m(nx, ny) == c) {
                seen(nx, ny) = 1;
                chain.at(count++) = Point{static_cast<int16_t>(nx), static_cast<int16_t>(ny)};
            }
        }
    }
    if (!liberty)
        for (int i = 0; i < count; ++i) m(chain[i].X, chain[i].Y) = Empty;
}

// Returns the position after colour c plays at (x, y) by the plain rules.
BoardMap After(BoardMap m, int x, int y, Colour c) {
    m(x, y) = c;
    for (int d = 0; d < 4; ++d) TakeIfDead(m, x + DirX[d], y + DirY[d], OtherColour(c));
    return m;
}

// Tells whether the point is an eye of colour c (every neighbour is c).
bool OwnEye(const BoardMap& m, int x, int y, Colour c) {
    for (int d = 0; d < 4; ++d) {
        const int nx = x + DirX[d], ny = y + DirY[d];
        if (OnBoard(nx, ny) && m(nx, ny) != c) return false;
    }
    return true;
}

// Makes a move as the turn loop does: place, raise MoveNum, take captures,
// record, change sides.
void MakeMove(Game& g, int x, int y) {
    PlaceStone(g, x, y);
    ++g.b.MoveNum;
    if (x != 0) RemoveCaptures(g, x, y, false);
    RecordMove(g.b, x, y, g.b.SideToMove == White ? 'W' : 'B');
    std::swap(g.b.SideToMove, g.b.Opponent);
}

// Takes the last move back as the turn loop does.
void TakeBackMove(Game& g) {
    int16_t x = 0, y = 0;
    std::string c;
    ASSERT_TRUE(UnrecordMove(g.b, x, y, c));
    g.b.BanMap(x, y) = Empty;
    RestoreCaptures(g);
    --g.b.MoveNum;
    std::swap(g.b.SideToMove, g.b.Opponent);
}

// Plays one random game and checks every move, adding the stones captured.
void PlayRandomGame(uint32_t seed, int& captured) {
    test::TestGame tg;
    Game& g = *tg;
    std::mt19937 rng(seed);
    BoardMap twoAgo = g.b.BanMap; // the position before the previous move
    int passesInARow = 0;
    for (int move = 1; move <= MaxMovesPerGame && passesInARow < 2; ++move) {
        const Colour me = g.b.SideToMove;
        const BoardMap before = g.b.BanMap;
        std::vector<std::pair<int, int>> empties;
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y)
                if (before(x, y) == Empty) empties.push_back({x, y});
        std::shuffle(empties.begin(), empties.end(), rng);

        int mx = 0, my = 0;
        for (auto [x, y] : empties) {
            if (OwnEye(before, x, y, me)) continue;
            const bool legal = LegalMove(g, x, y);
            const BoardMap result = After(before, x, y, me);
            BoardMap ownTaken = result;
            TakeIfDead(ownTaken, x, y, me);
            const bool suicide = ownTaken(x, y) == Empty;
            const bool koRetake = result == twoAgo;
            EXPECT_EQ(legal, !suicide && !koRetake)
                << "seed " << seed << " move " << move << " at " << x << "," << y << "\n"
                << test::BoardDiagram(g);
            if (legal) {
                mx = x;
                my = y;
                break;
            }
        }
        passesInARow = mx == 0 ? passesInARow + 1 : 0;

        const int16_t blackCaps = g.b.CapByBlack, whiteCaps = g.b.CapByWhite;
        const int capCount = g.b.CapCount;
        const int16_t moveNum = g.b.MoveNum;
        const int enemyBefore = CountStones(before, OtherColour(me));
        MakeMove(g, mx, my);
        const BoardMap made = g.b.BanMap;
        const int taken = enemyBefore - CountStones(made, OtherColour(me));
        captured += taken;

        EXPECT_EQ(BoardProblem(g.b), "") << "seed " << seed << " move " << move;
        if (mx != 0) {
            EXPECT_TRUE(made == After(before, mx, my, me)) << "seed " << seed << " move " << move;
        }
        EXPECT_EQ(me == Black ? g.b.CapByBlack - blackCaps : g.b.CapByWhite - whiteCaps, taken);
        EXPECT_EQ(me == Black ? g.b.CapByWhite : g.b.CapByBlack,
                  me == Black ? whiteCaps : blackCaps);
        EXPECT_EQ(g.b.CapCount, capCount + taken);

        TakeBackMove(g);
        EXPECT_TRUE(g.b.BanMap == before) << "seed " << seed << " move " << move << "\n"
                                          << test::BoardDiagram(g);
        EXPECT_EQ(g.b.CapByBlack, blackCaps);
        EXPECT_EQ(g.b.CapByWhite, whiteCaps);
        EXPECT_EQ(g.b.CapCount, capCount);
        EXPECT_EQ(g.b.MoveNum, moveNum);
        EXPECT_EQ(g.b.SideToMove, me);
        if (::testing::Test::HasFailure()) return;

        MakeMove(g, mx, my);
        EXPECT_TRUE(g.b.BanMap == made) << "the replayed move gives the same position";
        twoAgo = before;
    }
    // Taking the whole game back, move by move, passes through the positions
    // the move list leads to, back to the empty board.
    EXPECT_EQ(g.b.CapCount, g.b.CapByBlack + g.b.CapByWhite) << "every capture is kept";
    while (g.b.MoveListNext > 1) {
        TakeBackMove(g);
        ASSERT_EQ(ReplayProblem(g.b), "") << "seed " << seed << " entry " << g.b.MoveListNext;
    }
    EXPECT_TRUE(g.b.BanMap == BoardMap{}) << "seed " << seed;
    EXPECT_EQ(g.b.CapCount, 0);
}

TEST(RulesPropertyTest, RandomGamesKeepTheBoardSoundAndTakeBackExact) {
    int captured = 0;
    for (uint32_t seed = 1; seed <= GamesPerRun; ++seed) {
        PlayRandomGame(seed * 7919u, captured);
        if (HasFailure()) return;
    }
    EXPECT_GT(captured, 100) << "the games capture enough to exercise the ring";
}

} // namespace
} // namespace go
