// The initial menu's pieces: the menu itself, the players, the handicap, the
// game data, storing the game, and the history file written at quit.
// InitialMenu and CloseFilesForQuit are stages (console/stages.h).
#pragma once

#include <cstdint>
#include <string>

#include "board/board_state.h"
#include "play/move_making.h"
#include "play/save_file.h"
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
// Lists the header and lets the user edit its values (the players excepted).
void EnterGameData(Game& g);
// "4- Store this game": names the save file and writes its header.
void PrepareSaving(Game& g);
// "5- New game directory".
void NewGameDirectory(Game& g);
// Writes every move of the move list to the history file "TEMPHIST.GAM".
void WriteHistoryFile(Game& g);

} // namespace go
