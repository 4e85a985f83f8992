// Unit safety and capture flags, empty regions, groups of units joined by
// links, and the owners of the edge points.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;

void UnitSafety(AnalysisEngine& g, UnitTable& units, int16_t unitCount, const LinkTable& links,
                int16_t linkCount);
void CaptureFlags(AnalysisEngine& g, UnitRec& u);
void FindRegions(AnalysisEngine& g);
void BuildGroups(AnalysisEngine& g, Colour c, UnitTable& units, int16_t unitCount, LinkTable& links,
                 int16_t linkCount, GroupTable& groups, int16_t& groupCount);
void MarkUnit(AnalysisEngine& g, int16_t number, int16_t group);
void MarkLink(AnalysisEngine& g, Colour c, int16_t index, int16_t group);
void GroupExtent(AnalysisEngine& g, GroupTable& groups, int16_t group);
void GroupRegions(AnalysisEngine& g, GroupTable& groups, int16_t group);
void EdgeOwners(AnalysisEngine& g);

// Gives the state of a point and, for a stone, the group of its unit.
void FindPos(AnalysisEngine& g, const PackedPoint& p, PosState& state, int16_t& groupNum);

} // namespace go
