// The influence map: each stone radiates a fixed kernel to the points within
// two lines of it, Black positive and White negative.
#include "movegen/influence.h"

#include <algorithm>
#include <cstdlib>

namespace go {

// Clears the board points of infl and adds the influence of every stone.
void ComputeInfluence(const BoardMap& board, IntMap& infl) {
    for (int x = 1; x <= BoardSize; ++x) {
        int16_t* col = &infl.cell[static_cast<size_t>((x - 1) * IntMap::Side)];
        std::fill(col, col + BoardSize, int16_t{0});
    }
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (board(x, y) != Empty) AddStoneInfluence(x, y, board, infl);
}

// Adds the kernel of the stone at (x, y) to the board points around it; any
// value but Black counts as a White stone.
void AddStoneInfluence(int x, int y, const BoardMap& board, IntMap& infl) {
    AddKernel(x, y, board(x, y) == Black, infl);
}

// Adds the kernel around the board point (x, y) to the board points within
// two lines of it, positive for Black's sign, else negative.
void AddKernel(int x, int y, bool positive, IntMap& infl) {
    if (!OnBoard(x, y)) IndexFault("InfluenceKernel", x * 100 + y);
    // The sums wrap as 16-bit values do, so the order of the kernels added
    // never changes a map.
    const int sign = positive ? 1 : -1;
    const int x0 = std::max(x - 2, 1), x1 = std::min(x + 2, BoardSize);
    const int y0 = std::max(y - 2, 1), y1 = std::min(y + 2, BoardSize);
    for (int a = x0; a <= x1; ++a) {
        const std::array<int16_t, 3>& row = InflKernel[static_cast<size_t>(std::abs(a - x))];
        int16_t* col = &infl.cell[static_cast<size_t>((a - 1) * IntMap::Side)];
        for (int b = y0; b <= y1; ++b) {
            const int w = row[static_cast<size_t>(std::abs(b - y))];
            col[b - 1] = static_cast<int16_t>(col[b - 1] + sign * w);
        }
    }
}

// Counts the points of each sign, sets net to Black's surplus and stores it
// in infl[20, 20] as well.
void CountInfluence(IntMap& infl, int16_t& net) {
    int pos = 0;
    int neg = 0;
    for (int x = 1; x <= BoardSize; ++x) {
        const int16_t* col = &infl.cell[static_cast<size_t>((x - 1) * IntMap::Side)];
        for (int y = 0; y < BoardSize; ++y) {
            pos += col[y] > 0;
            neg += col[y] < 0;
        }
    }
    net = static_cast<int16_t>(pos - neg);
    infl(20, 20) = net;
}

} // namespace go
