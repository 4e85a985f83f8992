// The stages of the main cycle.  Each sets ChoiceCode before it returns:
// 1 goes back one level, 2 goes on to the next stage.
#pragma once

#include <cstdint>

namespace go {

struct Game;

void StartUp(Game& g);
void SignOn(Game& g);
void InitialMenu(Game& g, int16_t& choiceCode);
void TurnLoop(Game& g, int16_t& choiceCode);

// Runs the fixed cycle of stages; it ends only by ProgramExit.
void RunMainCycle(Game& g);

// What "0- Quit" does to the files: the save file closed with its end mark,
// the history file written, the log closed.  Also run when a termination
// signal arrives, so that nothing stored is lost.
void CloseFilesForQuit(Game& g);

} // namespace go
