// The unit move generators (being built).
#include "movegen/unit_moves.h"

#include "shell/game.h"

namespace go {

void NeighbourInfo(Game&, const PointRec&, NeighbourRec&) {}
bool SelfAtari(Game&, const PointRec&) {
    return false;
}
void CheckSuicide(Game&, int, int) {}
void AttackWeakUnits(Game&, IntMap&) {}
void DefendUnits(Game&, IntMap&) {}
void Three_in_row(Game&) {}
void BoostInfluence(Game&, IntMap&) {}

} // namespace go
