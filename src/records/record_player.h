// Playing a stored game onto the board, used by the console's replay, the
// analysis report, the bench, GTP's loadsgf and the SGF import: a new game's
// state, a record's moves played through the rules, random games, and the
// shipped sample games.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "records/game_record.h"

namespace go {

struct Session;

// A stored game replayed one move at a time, as the turn loop replays it.
class StoredGameReplay {
  public:
    // Reads the record at path and gives its header values to g; false with
    // the error when the file cannot be read.
    bool Open(Session& g, const std::string& path, std::string& error);
    // Plays the next stored move onto the board of g.  False at the end of
    // the moves (error untouched) and at a move the rules refuse (error set;
    // the replay then ends).
    bool Next(Session& g, std::string& error);
    // The number of stored moves played so far.
    int Played() const { return static_cast<int>(next_); }

  private:
    std::string path_;
    GameRecord record_;
    size_t next_ = 0;
};

// Sets the state of a new game as a start-up does: the engine's reset
// (ResetEngine), both players the machine, the start-up game directory, no
// handicap, no saving, the clocks at 0.
void ResetState(Session& g);
// Makes the whole game as a new session has it, in place: the engine's
// tables, the game's state and its files (closed); the machine's settings,
// the engine's generator, its joseki library and its trace stay.
void NewGameInPlace(Session& g);
// The shipped sample games (gam/ beside the program or in the install's data
// folder, never the current folder's), sorted by name.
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
