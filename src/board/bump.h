// Bump: the one way merit is added to a point; occupied points never gain.
// Sums wrap in 16-bit two's complement.
#pragma once

#include <cstdint>

#include "board/board_state.h"

namespace go {

struct BoardEngine;

void Bump(BoardEngine& g, int num, int x, int y, IntMap& merit);
void Bump_temp(BoardEngine& g, int num, int x, int y, const BoardMap& pos, IntMap& merit);
void BumpPacked(BoardEngine& g, int num, const PackedPoint& p, IntMap& merit);
void BumpRec(BoardEngine& g, int num, const PointRec& p, IntMap& merit);

} // namespace go
