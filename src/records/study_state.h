// The state of the replay's guess mode, kept for the whole replay of one
// record: the tally of the guesses by stretch of the game, the hints of the
// next move, the last reveal with the machine's view of its position, and
// the joseki library its copies read.
#pragma once

#include <array>
#include <memory>

#include "board/board_state.h"

namespace go {

// Held by pointer, so that the game object needs none of the move
// generation's headers (movegen/machine_view.h, movegen/movegen_state.h).
struct MachineView;
struct JosekiLibrary;

// The stretches of a game the tally counts apart: all moves, moves 1-50,
// 51-150 and 151 on.
constexpr int GuessStretches = 4;

struct GuessTally {
    int Guesses = 0;
    int Hits = 0;        // the guess was the record's move
    int Near = 0;        // the guess was 1 or 2 lines from it
    int MachineHits = 0; // the machine's choice was the record's move
    int Hints = 0;       // hints drawn
};

struct StudyState {
    bool Active = false; // a guess or a hint was made in this replay
    std::array<GuessTally, GuessStretches> Tally{};

    // The hints drawn for the next stored move, and whether the area of the
    // last one is on the board until the next choice.
    int HintLevel = 0;
    bool HintShown = false;

    // The last reveal: its margin lines stay until the next move is fetched,
    // its marks are drawn after the move is made and stay until the next
    // choice.
    bool Revealed = false;
    bool MarksPending = false;
    bool MarksShown = false;
    Point Record, Guess, Machine;
    int Distance = 0;
    std::shared_ptr<const MachineView> View; // the position before the revealed move

    // The library the copies read when the game has none loaded.
    bool JosekiRead = false;
    std::shared_ptr<const JosekiLibrary> Joseki;
};

} // namespace go
