// The lookup of a unit by its number and the walk over the links of a unit,
// through the move generation's scratch copies of the tables.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct Engine;

bool FindUnit(Engine& g, int16_t number, UnitRec& u);
bool NextUnitLink(Engine& g, int16_t unit, int16_t& index, LinkRec& l);

} // namespace go
