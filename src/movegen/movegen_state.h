// State of the move selection: the influence map, the scratch
// copies of the unit and link lookups, the machine move's candidates and
// snapshot and the shared joseki library.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "board/board_state.h"

namespace go {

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

// A table that every use fills before it reads it.  A copy of the engine
// does not carry its contents: a copy starts with a fresh table and an
// assignment leaves the table as it was, so that copying the engine (a
// snapshot, a query on a copy) copies no scratch.  Assigning a table of the
// wrapped type fills it as usual.
template <class Table> struct ScratchTable : Table {
    ScratchTable() = default;
    ScratchTable(const ScratchTable&) : Table() {}
    ScratchTable& operator=(const ScratchTable&) { return *this; }
    using Table::operator=;
};

struct MoveGenState {
    IntMap InfluenceMap;
    int16_t NetInfluence = 0;

    ScratchTable<UnitTable> UnitScratch{};
    ScratchTable<LinkTable> LinkScratch{};
    int16_t LinkScratchCount = 0;

    // The machine move.
    CandArray CandX{}, CandY{}, CandScore{}, CandMerit{};
    int16_t LastX = 0, LastY = 0;
    Colour LastColour = 0;
    PositionSnapshot Snapshot;
    LinkRec AttackedLink{};

    // The joseki library, read once and shared read-only by every copy of the
    // engine; a new read replaces it for this engine only.
    std::shared_ptr<const JosekiLibrary> Joseki = std::make_shared<const JosekiLibrary>();
};

} // namespace go
