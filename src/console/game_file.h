// Opening a stored game for the replay ("8- Old file", "2- Continue last
// game"), with its header listed on the screen.
#pragma once

#include <string>

namespace go {

struct Game;

// Opens NAME.GAM of the game directory as the game being replayed (a name of
// the game list, "TEMPHIST" or "TEMP"; a blank name gives up) and lists its
// header; false, with the reason on the screen, when it cannot be opened.
bool OpenGameFile(Game& g, const std::string& name);

} // namespace go
