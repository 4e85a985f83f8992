// The machine's view of a position: one whole machine move run on a copy of
// the engine, which carries a copy of its generator, and watched step by step, so that
// the game, its generator and its files stay as they were.  --explain, GTP's
// gogame-explain and analyze commands, --predict and the replay's guess mode
// all read it: the merit map after each step, the noise, the candidates with
// their look-ahead merits, the chosen point, and which points are legal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "movegen/explain_trace.h"
#include "movegen/movegen_state.h"

namespace go {

struct Engine;

// The points of highest final merit that the explanation breaks down.
constexpr int BestPointCount = 10;
// The look-ahead merit of a candidate that cannot be played.
constexpr int16_t IllegalLookAhead = -30000;

// The candidates of the look-ahead as the driver left them (entry 0 is
// passing).
struct CandidateList {
    std::array<int16_t, CandidateCount + 1> X{}, Y{}, Score{}, Merit{};
};

struct MachineView {
    Colour Side = Black;
    int Stage = 0;          // Game_stage as the engine held it before the move
    bool SidesDone = false; // Sides_done before the move
    MoveWatch Watch;
    std::array<IntMap, MoveStepCount> Maps{}; // each merit step's map
    CandidateList Cand;
    Point Chosen;
    BoardMap Legal{}; // Black on every point the side may play
    int LegalCount = 0;
    BoardState After;     // the position after the move, as the look-ahead left it
    std::string Messages; // consistency messages the move showed, kept
};

// Runs the machine move of colour on a copy of g, whose noise is drawn from
// the copy's generator, so that g's own draws stay as they were; a copy
// without a joseki library (g has loaded none) shares joseki, or reads it
// from josekiPath when joseki is null (and keeps what it read in read, when
// given and the file could be read).
MachineView ViewMachineMove(const Engine& g, Colour colour,
                            const std::shared_ptr<const JosekiLibrary>& joseki,
                            const std::string& josekiPath, bool tables,
                            std::shared_ptr<const JosekiLibrary>* read = nullptr);

// The name of a step that gives merit; null for the analysis pass.
const char* StepName(int step);
// The merit map after the last step.
const IntMap& FinalMerits(const MachineView& v);
// Returns "E10  63 = base 3 + attack-links 60": the final merit of a point
// and every step that changed it.
std::string BreakdownText(const MachineView& v, int x, int y);
// Returns 1 + the number of legal points with a higher final merit.
int MeritRank(const MachineView& v, int x, int y);
// The empty points of highest final merit, best first (scan order breaks
// ties), at most count of them.
std::vector<Point> BestMeritPoints(const MachineView& v, int count);
// The candidate slots 1..5 that hold a point, by falling score (the lower
// slot first on equal scores).
std::vector<int> CandidatesByScore(const MachineView& v);
// Returns "D4" for a point, "pass" for (0, 0).
std::string PointName(int x, int y);

// The explanation for people: the candidates by score with the chosen one
// marked and why it won; the record's move when it has one (record is then
// a point of the board); the best points broken down by step; the glossary.
std::string PeopleText(const MachineView& v, const Point* record);
// Returns "Played in the record: F11, merit 12, rank 37 of 301" and its
// breakdown on the next line.
std::string RecordMoveText(const MachineView& v, int x, int y);
// The candidates' lines for people, the chosen one marked, and why it won.
std::string CandidatesText(const MachineView& v);
// Returns each step's name and what it rewards, one line a step.
std::string GlossaryText();

} // namespace go
