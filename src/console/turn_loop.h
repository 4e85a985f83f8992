// The turn loop's pieces: the way one turn yields its move, the commit step,
// the bookkeeping after a move, take-back and the atari warning.  TurnLoop
// itself is a stage of the main cycle (console/stages.h).
#pragma once

#include <cstdint>
#include <string>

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

// True while either colour replays a stored game.
bool InReplayMode(const Game& g);
// Checks MoveX, MoveY; an illegal point ends play with "Not legal move? :".
bool CommitStep(Game& g);
// Makes the move in MoveX, MoveY (mover: SideToMove) and does everything that
// follows it; true when a replayed game has reached its end.
bool Bookkeeping(Game& g, const std::string& comment);
// Undoes the last recorded move; does nothing when none is recorded.
void TakeBack(Game& g);
// Warns with a tone and "ATARI" for each enemy unit next to (x, y) that is
// left with one liberty.
void AtariCheck(Game& g, int x, int y);
// Draws the board again with the status panel and the players lines.
void RedrawBoard(Game& g);
// Stops the program when the position is unsound (builds without NDEBUG).
void CheckBoardSound(const Game& g, const char* after);

// The game menu for a person or a replay; returns the digit chosen.
void GameMenu(Game& g, int16_t& choice, PlayerKind kind);
// One turn of a person: the game menu and its actions.
TurnStep HumanTurn(Game& g);
// Writes the five best merits of MeritMap over their points.
void ShowSuggestions(Game& g);
// Writes UnitMap as numbers into the file "BANMAP".
void WriteOut(Game& g);

} // namespace go
