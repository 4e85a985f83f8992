// The machine move for front ends that need the whole move at once.
#pragma once

namespace go {

struct Game;

// Runs one whole machine move for the side to move, as the main cycle does:
// MachineMove, and while the opening lasts OpeningStep and MachineMove again.
// The chosen point is left in LastMove (column "X" and row 0 for a pass);
// the board is as it was.
void ChooseMachineMove(Game& g);

} // namespace go
