// "gogame --analyse FILE.GAM [--move N]": loads a stored game, runs one
// analysis pass as the machine would before its next move and prints the
// tables as plain text.  "gogame --bench": times the pass on fixed positions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace go {

struct Game;

int RunAnalyse(const std::string& file, int moves);
int RunBench();

// The sample games: the game records of the data folder gam/ (in the current
// folder, beside the program or in the install's data folder), sorted by name.
std::vector<std::filesystem::path> SampleGameFiles();
// Sets up a game as a new game starts: empty board, Black to move.
void NewAnalysisGame(Game& g);
// Replays the first moves of a stored game (all when moves < 0) as the turn
// loop replays them; false with a reason when the file cannot be read or a
// stored move is illegal.
bool PlayStoredGame(Game& g, const std::string& path, int moves, int& played, std::string& error);
// Plays one random legal move for the side to move as the turn loop makes a
// move (passing when there is none); with fillEyes false it never fills a
// point whose every neighbour is its own stone.  True when a stone was placed.
bool PlayRandomMove(Game& g, std::mt19937& rng, bool fillEyes);
// Runs the analysis pass as the machine would before its next move: a first
// pass gives Game_stage the value a pass on this position leaves.
void AnalysePosition(Game& g);
// The analysis tables as plain text, one record a line.
std::string AnalysisReport(Game& g);
// A hash of Game_stage and the table counts.
uint32_t AnalysisSignature(const Game& g, uint32_t seed);

} // namespace go
