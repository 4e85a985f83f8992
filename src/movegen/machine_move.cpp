// The machine move.  Until the move generators exist the machine passes.
#include "shell/game.h"
#include "shell/stages.h"

namespace go {

void MachineMove(Game& g, int16_t& choiceCode) {
    MakeMoveRec(g.b, 0, 0, g.b.SideToMove, g.b.LastMove);
    choiceCode = 1;
}

void OpeningStep(Game&, int16_t& choiceCode) {
    choiceCode = 1;
}

} // namespace go
