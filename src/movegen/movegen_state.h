// State of the move selection: the influence map, the stacks and the scratch
// copies of the unit and link lookups.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/analysis_state.h"
#include "board/board_state.h"

namespace go {

constexpr int StackSize = 100;
// Element 0 holds the count; entries 1..count, the top at count.
using IntStack = std::array<int16_t, StackSize + 1>;
// Element 0 is the header: X the peak, Y the count.
using PointStack = std::array<PointRec, StackSize + 1>;

struct MoveGenState {
    IntMap InfluenceMap;
    int16_t NetInfluence = 0;

    UnitTable UnitScratch{};
    LinkTable LinkScratch{};
    int16_t LinkScratchCount = 0;
};

} // namespace go
