// The link move generators: defending an own link the opponent played into,
// the contested link pairs, attacking the opponent's links and strengthening
// the own fourth-line edge links.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"

namespace go {

struct Engine;

void FindAttackedLink(Engine& g);
void DefendLink(Engine& g);
void ContestedLinks(Engine& g);
void AttackLinks(Engine& g);
void StrengthenLinks(Engine& g, LinkTable& links, int16_t& count);

} // namespace go
