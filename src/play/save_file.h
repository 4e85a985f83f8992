// Writing the moves played into the save file and the history: the rewrite
// of the save file that keeps the moves already played, and what a
// take-back does to it.
#pragma once

#include <string>

namespace go {

struct Session;

// Writes the moves of the move list to the save file (the passes between
// handicap stones left out unless withPasses), echoing each on the screen
// when echo.
void WritePlayedMoves(Session& g, bool withPasses, bool echo);
// Sets BlackMoveNo and WhiteMoveNo as the history file numbers the moves of
// the move list, so that the next move is numbered as the history will
// number it.
void NumberMovesAsPlayed(Session& g);
// Rewrites the save file from the start (header, handicap stones) and then
// every move played so far, keeping the live move counters; false when the
// file cannot be created.
bool RewriteSaveFile(Session& g, const std::string& outcome = "; the old file is kept");
// Keeps the save file to the board after a take-back: rewritten without the
// moves taken back; when that fails, or saving had stopped before, the old
// file is cut back in place instead, and saving stops with the file named.
// handicapBefore is the handicap the save file was last written with.
void SaveAfterTakeBack(Session& g, int handicapBefore);

} // namespace go
