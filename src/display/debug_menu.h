// The debug menu: toggles the trace and log switches and opens the displays
// of the internal tables.  Reached from the initial menu and from any pause.
#pragma once

namespace go {

struct Game;

void DebugMenu(Game& g);
// Runs the display of digit 1..9 (other values run none); ch is the menu's key
// variable, which the influence display reuses.
void RunDebugItem(Game& g, int choice, char& ch);
// "P- Log position": the position diagram into the log (or the printer).
void DebugLogPosition(Game& g);

} // namespace go
