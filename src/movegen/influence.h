// The influence map: every stone radiates influence to the points within two
// lines of it; the count of signs gives the approximate lead.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"

namespace go {

// Weight of a point displaced by (|dX|, |dY|) from a stone.
constexpr std::array<std::array<int16_t, 3>, 3> InflKernel{{{15, 10, 2}, {10, 6, 1}, {2, 1, 0}}};

void ComputeInfluence(const BoardMap& board, IntMap& infl);
void AddStoneInfluence(int x, int y, const BoardMap& board, IntMap& infl);
// Adds the kernel around (x, y) with Black's sign when positive, else White's;
// adding the other sign takes a stone's influence away again.
void AddKernel(int x, int y, bool positive, IntMap& infl);
void CountInfluence(IntMap& infl, int16_t& net);

} // namespace go
