// The list of stored games "GAME.LST" as gamtool list writes it: the number
// of games, two title lines, then one line per game sorted by name, its base
// name in 8 characters, a blank and what its header says of it.  gamtool
// writes it to standard output; the program writes one into a game directory
// that has none, and adds a line for a game it stores.
#pragma once

#include <string>
#include <vector>

#include "records/record_file.h"

namespace go {

// One game of the list: its base name (at most 8 characters) and what the
// list shows beside it.
struct ListedGame {
    std::string Name;
    std::string Title;
};

// The games of a folder's record files (*.GAM in any letter case) in the
// order of the list, and a note for each file left out or changed, such as
// "X.GAM: skipped, not a readable game record".
struct FolderGames {
    std::vector<ListedGame> Games;
    std::vector<std::string> Notes;
};

// The base names of the list hold at most this many characters.
constexpr size_t ListedNameField = 8;

// Gives what the list shows of a game beside its name: Black - White, date,
// event (or game name), the parts the header has, cut to 70 characters.
std::string ListedTitle(const HeaderArray& header);
// Reads the record files of dir; false, with the reason, when the folder
// cannot be read.
bool ReadFolderGames(const std::string& dir, FolderGames& found, std::string& why);
// Returns the line of one game, without a line end.
std::string GameListLine(const ListedGame& game);
// Returns the whole list of the games with LF line ends, as gamtool list
// writes it.
std::string GameListText(const std::vector<ListedGame>& games);
// Returns the list text with a line for the game added at its end, and the
// count of its first line raised by one when that line is a number; every
// other byte stays.  The text as it was when a line already holds the name in
// any letter case (added is then false).
std::string AddToGameList(const std::string& text, const ListedGame& game, bool& added);

} // namespace go
