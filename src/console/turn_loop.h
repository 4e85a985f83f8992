// The turn loop's pieces: the way one turn yields its move, the game menu
// and the person's turn; the move itself is made as every front end makes it
// (play/move_making.h).  TurnLoop itself is a stage of the main cycle
// (console/stages.h).
#pragma once

#include <cstdint>
#include <string>

#include "play/move_making.h"
#include "records/session_state.h"

namespace go {

struct Game;

// What a turn's source of moves (the game menu or the replay) yields.
enum class TurnStep {
    Commit,   // a point in MoveX, MoveY for the commit step
    MakeMove, // a move to make: straight to the bookkeeping (a pass, or a checked point)
    NextTurn, // nothing to commit: the next turn
    Stop,     // play stops (the turn loop's exit 1)
};

// The game menu for a person or a replay; returns the digit chosen.
void GameMenu(Game& g, int16_t& choice, PlayerKind kind);
// One turn of a person: the game menu and its actions.
TurnStep HumanTurn(Game& g);
// Writes the five best merits of MeritMap over their points.
void ShowSuggestions(Game& g);
// Writes UnitMap as numbers into the file "BANMAP".
void WriteOut(Game& g);

} // namespace go
