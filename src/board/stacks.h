// The integer and point stacks worked by one-letter codes.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"

namespace go {

struct BoardEngine;

constexpr int StackSize = 100;
// Element 0 holds the count; entries 1..count, the top at count.
using IntStack = std::array<int16_t, StackSize + 1>;
// Room for every point of the board, so that a flood fill over a large area
// never drops a point.  Element 0 is the header: X the peak, Y the count.
constexpr int PointStackSize = BoardSize * BoardSize;
using PointStack = std::array<PointRec, PointStackSize + 1>;

void IntStackOp(BoardEngine& g, char oper, IntStack& s, int16_t& v);
void PointStackOp(BoardEngine& g, char oper, PointStack& s, PointRec& p);

} // namespace go
