// Making the moves of a game as both front ends make them: the commit step,
// the bookkeeping after every move (board, clocks, log, save file, the end
// of a replayed game), take-back, the atari warning and the handicap stones.
// The console's turn loop and the GTP engine play through these, so that a
// game is recorded the same way whoever plays it.
#pragma once

#include <string>

namespace go {

struct Game;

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
// Recomputes the influence map and the lead (Lead) from the position.
void CountLead(Game& g);
// Draws the board again with the status panel and the players lines.
void RedrawBoard(Game& g);
// Stops the program when the position is unsound (builds without NDEBUG).
void CheckBoardSound(const Game& g, const char* after);
// Closes the stored game and shows "Found EOF " until Enter is typed.
void EndOfFileExit(Game& g);
// Puts a Black stone at (x, y) and records it with a White pass after it.
void PlaceHandicapStone(Game& g, int x, int y);

} // namespace go
