// Making the moves of a game as both front ends make them: the commit step,
// the bookkeeping after every move (board, clocks, log, save file, the end
// of a replayed game), take-back, the atari warning and the handicap stones.
// The console's turn loop and the GTP engine play through these, so that a
// game is recorded the same way whoever plays it; what a front end shows of
// a move it is told through its play observer (play/play_observer.h).
#pragma once

#include <string>

namespace go {

struct Session;
class PlayObserver;

// True while either colour replays a stored game.
bool InReplayMode(const Session& g);
// Checks MoveX, MoveY; an illegal point ends play with "Not legal move? :".
bool CommitStep(Session& g, PlayObserver& view);
// Makes the move in MoveX, MoveY (mover: SideToMove) and does everything that
// follows it; true when a replayed game has reached its end.  Without
// countLead the lead is left as it was, for a caller that makes many moves
// at once and counts it after the last (CountLead).
bool Bookkeeping(Session& g, PlayObserver& view, const std::string& comment, bool countLead = true);
// Undoes the last recorded move; does nothing when none is recorded.
void TakeBack(Session& g, PlayObserver& view);
// Warns with a tone and "ATARI" for each enemy unit next to (x, y) that is
// left with one liberty.
void AtariCheck(Session& g, PlayObserver& view, int x, int y);
// Recomputes the influence map and the lead (Lead) from the position.
void CountLead(Session& g);
// Stops the program when the position is unsound (builds without NDEBUG).
void CheckBoardSound(const Session& g, const char* after);
// Closes the stored game and tells the end of it, which waits for Enter.
void EndOfFileExit(Session& g, PlayObserver& view);
// Puts a Black stone at (x, y) and records it with a White pass after it.
void PlaceHandicapStone(Session& g, int x, int y);

} // namespace go
