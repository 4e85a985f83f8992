// Units (chains of stones) with their liberties, numbered by colour parity,
// and the three neighbour-count maps.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct Game;

void CountNeighbours(Game& g);
void BuildUnits(Game& g, Colour c);
void UnitLibertyList(Game& g, int16_t number, int16_t& count, PointList& list);

} // namespace go
