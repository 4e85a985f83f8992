// The initial menu's pieces: the menu itself, the players, the handicap, the
// game data, storing the game, and the history file written at quit.
// InitialMenu and CloseFilesForQuit are stages (console/stages.h).
#pragma once

#include <cstdint>
#include <string>

#include "board/board_state.h"
#include "records/session_state.h"

namespace go {

struct Game;

// Draws the menu on lines 1..6 and returns the digit chosen.
void ShowInitialMenu(Game& g, int16_t& choice);
// The player sub-menu for one colour: a person, a stored game, the machine,
// or the last game (the history file).
void Assign_player(Game& g, Colour colour, PlayerKind& kind);
// Asks for the number of handicap stones and places them.
void AssignHandicap(Game& g);
// Puts a Black stone at (x, y) and records it with a White pass after it.
void PlaceHandicapStone(Game& g, int x, int y);
// Lists the header and lets the user edit its values (the players excepted).
void EnterGameData(Game& g);
// "4- Store this game": names the save file and writes its header.
void PrepareSaving(Game& g);
// "5- New game directory".
void NewGameDirectory(Game& g);
// Writes every move of the move list to the history file "TEMPHIST.GAM".
void WriteHistoryFile(Game& g);
// Rewrites the save file from the start (header, handicap stones) and then
// every move played so far, keeping the live move counters; false when the
// file cannot be created.
bool RewriteSaveFile(Game& g, const std::string& outcome = "; the old file is kept");
// Keeps the save file to the board after a take-back: rewritten without the
// moves taken back; when that fails, or saving had stopped before, the old
// file is cut back in place instead, and saving stops with the file named.
// handicapBefore is the handicap the save file was last written with.
void SaveAfterTakeBack(Game& g, int handicapBefore);

} // namespace go
