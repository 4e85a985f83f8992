// The machine move.  Until the move generators exist the machine passes.
#include "movegen/machine_move.h"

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

// Runs the two calls of a machine move around the opening step, as the main
// cycle does.
void ChooseMachineMove(Game& g) {
    int16_t code = 0;
    MachineMove(g, code);
    if (code == 2) {
        OpeningStep(g, code);
        MachineMove(g, code);
    }
}

} // namespace go
