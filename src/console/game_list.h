// The list of stored games "GAME.LST" and the file selection menu.
#pragma once

#include <string>
#include <vector>

namespace go {

struct Game;

constexpr const char* GameListName = "GAME.LST";
// The list holds as many entries as its file has lines, up to this bound on
// what the menu's integers count.
constexpr size_t MaxListedGames = 1000000;
// The most the list file may hold: a million names with their line ends and
// more.
constexpr long MaxGameListBytes = 16L << 20;

// Runs the menu over the list of the game directory (GameDir + "GAME.LST")
// or, when it has none, the list in the current directory; name is an entry
// of the list, "TEMPHIST", "TEMP", or a single blank when the user gives up.
void SelectGameFile(Game& g, std::string& name);
// The list holds the game lines in entries 1..count (entry 0 unused), the
// name in their first 8 characters; the page of entries top..bottom is drawn
// on lines 10 to 21, the current one highlighted.
// Adds the line of a game just stored under name to the list that "8- Old
// file" opens, when no line holds the name in any letter case and the name is
// neither TEMP nor TEMPHIST; the list is rewritten whole, and a list that
// cannot be rewritten is told of.  Nothing is done when there is no list: the
// one made from the records then holds the game.
void ListStoredGame(Game& g, const std::string& name);
void ShowFilePage(Game& g, const std::vector<std::string>& list, int top, int bottom, int current);
void MoveFileHighlight(Game& g, const std::vector<std::string>& list, int top, int oldIdx,
                       int newIdx);

} // namespace go
