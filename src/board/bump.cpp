// Bump: adds merit to a point of a merit map unless the point is occupied.
#include "board/bump.h"

#include <algorithm>
#include <string>

#include "board/board_engine.h"

namespace go {

namespace {

// Adds num to merit at (x, y) unless pos holds a stone there; a point off
// the board has no merit entry and gains nothing.
void AddMerit(BoardEngine& g, const char* title, int num, int x, int y, const BoardMap& pos,
              IntMap& merit) {
    if (!OnBoard(x, y)) return;
    const int16_t n = static_cast<int16_t>(num);
    if (pos(x, y) != Empty) {
        if (g.DebugOn) g.trace().BumpOnStone(title, x, y, n);
        return;
    }
    // The sum wraps in 16-bit two's complement.
    merit(x, y) =
        static_cast<int16_t>(static_cast<uint16_t>(merit(x, y)) + static_cast<uint16_t>(n));
}

} // namespace

// Adds num to merit at (x, y) unless the point holds a stone on the board.
void Bump(BoardEngine& g, int num, int x, int y, IntMap& merit) {
    AddMerit(g, "Bump. Occupied.   ", num, x, y, g.b.BanMap, merit);
}

// Adds num to merit at (x, y) unless the point holds a stone in pos.
void Bump_temp(BoardEngine& g, int num, int x, int y, const BoardMap& pos, IntMap& merit) {
    AddMerit(g, "Bump_temp. Occupied. ", num, x, y, pos, merit);
}

// Bumps the point named by a packed point (NoPoint gains nothing).
void BumpPacked(BoardEngine& g, int num, const PackedPoint& p, IntMap& merit) {
    int16_t x = 0, y = 0;
    UnpackPoint(p, x, y);
    Bump(g, num, x, y, merit);
}

// Bumps the point of a point record through its packed form; a point that
// has no packed form gains nothing.
void BumpRec(BoardEngine& g, int num, const PointRec& p, IntMap& merit) {
    if (p.X < 0 || p.X > BoardSize || p.Y < 0 || p.Y > BoardSize) return;
    PackedPoint pp;
    PackRec(p, pp);
    BumpPacked(g, num, pp, merit);
}

} // namespace go
