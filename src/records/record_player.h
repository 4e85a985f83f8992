// Playing a stored game onto the board, used by the console's replay, the
// analysis report, the bench, GTP's loadsgf and the SGF import: a new game's
// state, a record's moves played through the rules, random games, and the
// shipped sample games.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace go {

struct Session;

// Sets the state of a new game as a start-up does: an empty board, no
// moves, Black to move, every switch off.
void ResetState(Session& g);
// The shipped sample games (gam/ found as every data file is), sorted by name.
std::vector<std::filesystem::path> SampleGameFiles();
// The game records (.GAM in any letter case) of a folder, sorted by name.
std::vector<std::filesystem::path> GameFilesIn(const std::string& dir);
// Sets up a game as a new game starts: empty board, Black to move.
void NewAnalysisGame(Session& g);
// Replays the first moves of a stored game (all when moves < 0) as the turn
// loop replays them; false with a reason when the file cannot be read or a
// stored move is illegal.
bool PlayStoredGame(Session& g, const std::string& path, int moves, int& played,
                    std::string& error);
// Plays one random legal move for the side to move as the turn loop makes a
// move (passing when there is none); with fillEyes false it never fills a
// point whose every neighbour is its own stone.  True when a stone was placed.
bool PlayRandomMove(Session& g, std::mt19937& rng, bool fillEyes);

} // namespace go
