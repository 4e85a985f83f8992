// The displays behind the debug menu's digits.
#include "display/debug_menu.h"
#include "shell/game.h"

namespace go {

void RunDebugItem(Game&, int, char&) {}

void DebugLogPosition(Game&) {}

} // namespace go
