// Unit safety and capture flags, empty regions, groups of units joined by
// links, and the owners of the edge points.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct Game;

void UnitSafety(Game& g, UnitTable& units, int16_t unitCount, const LinkTable& links,
                int16_t linkCount);
void CaptureFlags(Game& g, UnitRec& u);
void FindRegions(Game& g);
void BuildGroups(Game& g, Colour c, UnitTable& units, int16_t unitCount, LinkTable& links,
                 int16_t linkCount, GroupTable& groups, int16_t& groupCount);
void MarkUnit(Game& g, int16_t number, int16_t group);
void MarkLink(Game& g, Colour c, int16_t index, int16_t group);
void GroupExtent(Game& g, GroupTable& groups, int16_t group);
void GroupRegions(Game& g, GroupTable& groups, int16_t group);
void EdgeOwners(Game& g);

} // namespace go
