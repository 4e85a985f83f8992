// The machine move: base merits, candidates, the look-ahead and its
// snapshot, and the whole move for front ends that need it at once.
#pragma once

#include <cstdint>

#include "board/board_state.h"

namespace go {

struct Engine;

// One half or the whole of a machine move: choiceCode 2 asks for the
// opening step first, 1 reports the point chosen in LastMove.
void MachineMove(Engine& g, int16_t& choiceCode);

void InitMerit(Engine& g, IntMap& merit);
void PickCandidates(Engine& g, const IntMap& merit);
void TryCandidates(Engine& g);
// The slot of the chosen candidate; 0 is passing.
int BestCandidate(const Engine& g);
int16_t Evaluate(Engine& g, Colour side);
void SavePosition(Engine& g);
void RestorePosition(Engine& g);

// Runs one whole machine move for the side to move, as the main cycle does:
// MachineMove, and while the opening lasts OpeningStep and MachineMove again.
// Gives the chosen point ((0, 0) for a pass), also left in LastMove (column
// "X" and row 0 for a pass); the board is as it was.
Point ChooseMachineMove(Engine& g);

} // namespace go
