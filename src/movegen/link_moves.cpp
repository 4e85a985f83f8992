// The link move generators (being built).
#include "movegen/link_moves.h"

#include "shell/game.h"

namespace go {

void FindAttackedLink(Game&) {}
void DefendLink(Game&) {}
void ContestedLinks(Game&) {}
void AttackLinks(Game&) {}
void StrengthenLinks(Game&, LinkTable&, int16_t&) {}

} // namespace go
