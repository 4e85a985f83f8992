// The machine move: base merits, candidates, the look-ahead and its
// snapshot, and the whole move for front ends that need it at once.
#pragma once

#include <cstdint>

#include "board/board_state.h"

namespace go {

struct Game;

void InitMerit(Game& g, IntMap& merit);
void PickCandidates(Game& g, const IntMap& merit);
void TryCandidates(Game& g);
// The slot of the chosen candidate; 0 is passing.
int BestCandidate(const Game& g);
int16_t Evaluate(Game& g, Colour side);
void SavePosition(Game& g);
void RestorePosition(Game& g);

// Runs one whole machine move for the side to move, as the main cycle does:
// MachineMove, and while the opening lasts OpeningStep and MachineMove again.
// The chosen point is left in LastMove (column "X" and row 0 for a pass);
// the board is as it was.
void ChooseMachineMove(Game& g);

} // namespace go
