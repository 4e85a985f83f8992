// Links: the seven shapes between two units of one colour, the three edge
// links, and the contested pairs of a Black and a White link sharing a via.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;

void LinksStep(AnalysisEngine& g);
void BuildLinks(AnalysisEngine& g, Colour c);
void LinkUnits(AnalysisEngine& g, Colour c, int16_t a, int16_t b);
int BoxGap(const UnitRec& u1, const UnitRec& u2);
void AddLink(AnalysisEngine& g, Colour c, const LinkRec& l);
void EdgeLinks(AnalysisEngine& g, Colour c);
void FindContested(AnalysisEngine& g);
void ClearLink(LinkRec& l);

} // namespace go
