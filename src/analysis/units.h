// Units (chains of stones) with their liberties, numbered by colour parity,
// and the three neighbour-count maps.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;

void CountNeighbours(AnalysisEngine& g);
void BuildUnits(AnalysisEngine& g, Colour c);
void UnitLibertyList(AnalysisEngine& g, int16_t number, int16_t& count, PointList& list);

} // namespace go
