// Links: the seven shapes between two units of one colour, the three edge
// links, and the contested pairs of a Black and a White link sharing a via.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct Game;

void LinksStep(Game& g);
void BuildLinks(Game& g, Colour c);
void LinkUnits(Game& g, Colour c, int16_t a, int16_t b);
int BoxGap(const UnitRec& u1, const UnitRec& u2);
void AddLink(Game& g, Colour c, const LinkRec& l);
void EdgeLinks(Game& g, Colour c);
void FindContested(Game& g);
void ClearLink(LinkRec& l);

} // namespace go
