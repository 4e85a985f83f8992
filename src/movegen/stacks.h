// The integer and point stacks worked by one-letter codes, the lookup of a
// unit by number and the walk over the links of a unit.
#pragma once

#include <cstdint>

#include "movegen/movegen_state.h"

namespace go {

struct Game;

void IntStackOp(Game& g, char oper, IntStack& s, int16_t& v);
void PointStackOp(Game& g, char oper, PointStack& s, PointRec& p);
bool FindUnit(Game& g, int16_t number, UnitRec& u);
bool NextUnitLink(Game& g, int16_t unit, int16_t& index, LinkRec& l);

} // namespace go
