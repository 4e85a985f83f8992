// The fixed points of the handicap stones and which of them a given number
// of stones uses.
#pragma once

#include <array>
#include <vector>

#include "board/board_state.h"

namespace go {

constexpr int HandicapPointCount = 9;

// The handicap points in placing order, entries 1..9 (entry 0 unused):
// Q16, D4, Q4, D16, K10, D10, Q10, K4, K16.
constexpr std::array<Point, HandicapPointCount + 1> HandicapPoints{
    {{0, 0}, {16, 16}, {4, 4}, {16, 4}, {4, 16}, {10, 10}, {4, 10}, {16, 10}, {10, 4}, {10, 16}}};

// Tells whether the handicap point of the given order (1..9) is used for n stones.
bool HandicapPointUsed(int order, int n);
// Returns the points used for n stones, in placing order (none for n below 1).
std::vector<Point> HandicapStonePoints(int n);

} // namespace go
