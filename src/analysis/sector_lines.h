// Sector lines: straight empty runs between two stones of the colour that
// has just moved, free of the other side's link vias.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;

void SectorLineStep(AnalysisEngine& g);
void MarkSectorLines(AnalysisEngine& g);
void FirstLineThrough(AnalysisEngine& g, const PackedPoint& p, int16_t& lineIdx, int16_t& ptIdx,
                      LineRec& line);
void NextLineThrough(AnalysisEngine& g, int16_t& lineIdx, int16_t& ptIdx, LineRec& line);

} // namespace go
