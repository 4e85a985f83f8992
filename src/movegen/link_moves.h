// The link move generators: defending an own link the opponent played into,
// the contested link pairs, attacking the opponent's links and strengthening
// the own fourth-line edge links.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct Game;

void FindAttackedLink(Game& g);
void DefendLink(Game& g);
void ContestedLinks(Game& g);
void AttackLinks(Game& g);
void StrengthenLinks(Game& g, LinkTable& links, int16_t& count);

} // namespace go
