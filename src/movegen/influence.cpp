// The influence map: each stone radiates a fixed kernel to the points within
// two lines of it, Black positive and White negative.
#include "movegen/influence.h"

#include <cstdlib>

namespace go {

// Clears the board points of infl and adds the influence of every stone.
void ComputeInfluence(const BoardMap& board, IntMap& infl) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) infl(x, y) = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (board(x, y) != Empty) AddStoneInfluence(x, y, board, infl);
}

// Adds the kernel of the stone at (x, y) to the board points around it; any
// value but Black counts as a White stone.
void AddStoneInfluence(int x, int y, const BoardMap& board, IntMap& infl) {
    const bool black = board(x, y) == Black;
    for (int a = x - 2; a <= x + 2; ++a) {
        for (int b = y - 2; b <= y + 2; ++b) {
            if (!OnBoard(a, b)) continue;
            const int w = InflKernel[std::abs(a - x)][std::abs(b - y)];
            infl(a, b) = static_cast<int16_t>(black ? infl(a, b) + w : infl(a, b) - w);
        }
    }
}

// Counts the points of each sign, sets net to Black's surplus and stores it
// in infl[20, 20] as well.
void CountInfluence(IntMap& infl, int16_t& net) {
    int pos = 0;
    int neg = 0;
    for (int y = BoardSize; y >= 1; --y) {
        for (int x = 1; x <= BoardSize; ++x) {
            if (infl(x, y) > 0) ++pos;
            if (infl(x, y) < 0) ++neg;
        }
    }
    net = static_cast<int16_t>(pos - neg);
    infl(20, 20) = net;
}

} // namespace go
