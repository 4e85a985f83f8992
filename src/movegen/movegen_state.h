// State of the move selection: the influence map, the stacks, the scratch
// copies of the unit and link lookups, the machine move's candidates and
// snapshot, the opening's corner records and the joseki library.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "board/board_state.h"

namespace go {

constexpr int StackSize = 100;
// Element 0 holds the count; entries 1..count, the top at count.
using IntStack = std::array<int16_t, StackSize + 1>;
// Room for every point of the board, so that a flood fill over a large area
// never drops a point.  Element 0 is the header: X the peak, Y the count.
constexpr int PointStackSize = BoardSize * BoardSize;
using PointStack = std::array<PointRec, PointStackSize + 1>;

// The five candidates of the look-ahead (entries 1..5; entry 0 is passing).
constexpr int CandidateCount = 5;
using CandArray = std::array<int16_t, 101>;

// The position the look-ahead puts back after every trial.
struct PositionSnapshot {
    BoardMap BanMap;
    IntMap UnitMap;
    int16_t WhiteMoveNo = 0;
    int16_t BlackMoveNo = 0;
    int16_t CapByBlack = 0;
    int16_t CapByWhite = 0;
    int CapCount = 0;
    CaptureStore Captures = CaptureStore(1);
};

// The joseki state of one corner.
struct CornerRec {
    uint8_t FirstColour = 0; // 0: the matched joseki starts with Black, 1: White
    bool Oriented = false;
    bool Transposed = false;
    int16_t Corner = 0;
    int16_t MatchLine = 0;
    int16_t MatchDepth = 0;
};

// One empty stretch along a third line.
struct SpaceRec {
    char Kind = 'C';
    int16_t X1 = 0, Y1 = 0;
    int16_t StartValue = 0;
    int16_t Length = 0;
    int16_t EndValue = 0;
    int16_t X2 = 0, Y2 = 0;
};
constexpr int MaxSpaces = 40;

// The joseki library in memory: line i of JOSEKI.JOS at JosekiLines[i].
constexpr int MaxJosekiLines = 2000;
// The most JOSEKI.JOS may hold; reading stops after MaxJosekiLines lines.
constexpr long MaxJosekiFileBytes = 16L << 20;
// One library line decoded as a move line, kept beside the text so that the
// matcher need not decode a line again at every look.
struct JosekiMove {
    MoveRec Rec;
    int16_t X = 0, Y = 0; // X = 0 ends the list the line is in
    std::string Comment;
};
struct JosekiLibrary {
    std::vector<std::string> JosekiLines = std::vector<std::string>(1); // entries 1..count
    std::vector<JosekiMove> Decoded = std::vector<JosekiMove>(1);       // entries 1..count
    int16_t JosekiCount = 0;
};

struct MoveGenState {
    IntMap InfluenceMap;
    int16_t NetInfluence = 0;

    UnitTable UnitScratch{};
    LinkTable LinkScratch{};
    int16_t LinkScratchCount = 0;

    // The machine move.
    CandArray CandX{}, CandY{}, CandScore{}, CandMerit{};
    int16_t LastX = 0, LastY = 0;
    Colour LastColour = 0;
    PositionSnapshot Snapshot;
    LinkRec AttackedLink{};

    // The opening.
    std::array<std::string, 5> CornerNames{}; // entries 1..4
    std::array<CornerRec, 5> CornerRecs{};    // entries 1..4
    CornerRec BestMatch{};
    std::array<SpaceRec, MaxSpaces + 1> Spaces{}; // entries 1..count

    JosekiLibrary Joseki;
};

} // namespace go
