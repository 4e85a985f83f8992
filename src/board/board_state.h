// Shared board types: point states, colours, the two map types, point forms,
// the letter and direction tables, the move record, the move list and the
// capture store.  Every subsystem includes this header.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace go {

constexpr int BoardSize = 19;
static_assert(BoardSize == 19, "the screen layout and the tables are made for 19 x 19");

// Reports an index that left a fixed table and stops the program; indices are
// checked so that a fault shows instead of corrupting a neighbouring table.
[[noreturn]] void IndexFault(const char* table, int index);

// ---- Point states and colours -------------------------------------------
using PosState = uint8_t;
constexpr PosState Empty = 0;
constexpr PosState Black = 1;
constexpr PosState White = 2;
constexpr PosState MarkE = 3;
constexpr PosState MarkM = 4;
constexpr PosState MarkR = 5;
constexpr PosState MarkB = 6;

using Colour = uint8_t;
constexpr Colour OtherColour(Colour c) {
    return c == 1 ? 2 : 1;
}

// ---- Maps ----------------------------------------------------------------
// BoardMap: [0..20, 0..20] of PosState; the border ring 0 and 20 stays empty.
struct BoardMap {
    static constexpr int Side = 21;
    std::array<PosState, Side * Side> cell{};
    PosState& operator()(int x, int y) {
        if (x < 0 || x >= Side || y < 0 || y >= Side) IndexFault("BoardMap", x * 100 + y);
        return cell[x * Side + y];
    }
    PosState operator()(int x, int y) const {
        if (x < 0 || x >= Side || y < 0 || y >= Side) IndexFault("BoardMap", x * 100 + y);
        return cell[x * Side + y];
    }
    bool operator==(const BoardMap&) const = default;
};

// IntMap: [1..20, 1..20] of 16-bit signed integers; only 1..19 are points.
struct IntMap {
    static constexpr int Side = 20;
    std::array<int16_t, Side * Side> cell{};
    int16_t& operator()(int x, int y) {
        if (x < 1 || x > Side || y < 1 || y > Side) IndexFault("IntMap", x * 100 + y);
        return cell[(x - 1) * Side + (y - 1)];
    }
    int16_t operator()(int x, int y) const {
        if (x < 1 || x > Side || y < 1 || y > Side) IndexFault("IntMap", x * 100 + y);
        return cell[(x - 1) * Side + (y - 1)];
    }
    void Fill(int16_t v) { cell.fill(v); }
    bool operator==(const IntMap&) const = default;
};

// ---- Point forms ---------------------------------------------------------
struct Point {
    int16_t X = 0;
    int16_t Y = 0;
};

struct PointRec {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Num = 0;
};

// Stones, liberties or neighbours of one chain: entries 1..count.
constexpr int MaxChainPoints = 362; // stones or liberties of one chain
using PointList = std::array<PointRec, MaxChainPoints + 1>;
using UnitList = std::array<int16_t, MaxChainPoints + 1>;

// Two letters of PackLetters, "x" for 0.
struct PackedPoint {
    char X = 'x';
    char Y = 'x';
    bool operator==(const PackedPoint&) const = default;
    std::string Str() const { return std::string{X, Y}; }
};
constexpr PackedPoint NoPoint{'x', 'x'};

// ---- Letter and direction tables ----------------------------------------
constexpr const char* ColLetters = "XABCDEFGHJKLMNOPQRST";
constexpr const char* ColLettersLow = "xabcdefghjklmnopqrst";
constexpr const char* PackLetters = "xabcdefghijklmnopqrs";

constexpr std::array<int, 4> DirX{0, 1, 0, -1}; // north, east, south, west
constexpr std::array<int, 4> DirY{1, 0, -1, 0};

// ---- Moves ---------------------------------------------------------------
constexpr int MoveTextLength = 8;

struct MoveRec {
    std::string Text; // at most MoveTextLength characters
    int16_t MoveNo = 0;
    char ColourCh = ' ';
    char ColCh = ' ';
    int16_t Row = 0;
};

// One captured stone: the MoveNum of the capturing move and its point.
struct CaptureRec {
    int16_t Move = 0;
    PackedPoint Pos = NoPoint;
};
// Every stone captured in the game, oldest first, in entries 1..CapCount
// (entry 0 unused).  It grows with the game as the move list does (no move
// captures more stones than the moves before it placed), so that taking
// moves back to the first one puts every captured stone back.
using CaptureStore = std::vector<CaptureRec>;

// ---- Lines between two points (sector lines, approaches) -----------------
constexpr int MaxLineLen = 10;
struct LineRec {
    Colour Owner = 0;
    PackedPoint From = NoPoint;
    PackedPoint To = NoPoint;
    int16_t DX = 0;
    int16_t DY = 0;
    int16_t Len = 0;
    std::array<PackedPoint, MaxLineLen + 1> Points{}; // entries 1..Len-1
};

// ---- Where GetUnitByNum may start -----------------------------------------
// Unit numbers run up to twice the points of the board.
constexpr int MaxUnitNumber = 2 * (BoardSize * BoardSize + 1);
// The unit map as the last build of each colour's units left it, and for
// every unit number of that colour the cell (+1; 0 for none) of its first
// point in it, X outer and Y inner.  While the unit map agrees with that copy
// up to the cell, no earlier point can hold the number.
struct UnitStarts {
    std::array<IntMap, 3> Built{}; // by colour, 1 Black and 2 White
    std::array<int16_t, MaxUnitNumber + 1> First{};
};

// ---- The board and move state of one game -------------------------------
struct BoardState {
    BoardMap BanMap;
    BoardMap TempMap;
    BoardMap ScratchMap;
    BoardMap CornerMap;
    BoardMap GroupMap;
    IntMap UnitMap;
    IntMap GroupNumMap;
    IntMap MeritMap;

    Colour SideToMove = Black;
    Colour Opponent = White;

    int16_t MoveNum = 0;
    int16_t BlackMoveNo = 0;
    int16_t WhiteMoveNo = 0;
    MoveRec LastMove;

    // The move list grows with the game (index 0 unused), so a game of any
    // length is kept whole.
    std::vector<PackedPoint> MoveList = std::vector<PackedPoint>(1);
    std::vector<char> MoveColours = std::vector<char>(1, ' ');
    int MoveListNext = 1;

    int16_t CapByBlack = 0;
    int16_t CapByWhite = 0;
    CaptureStore Captures = CaptureStore(1);
    int CapCount = 0;
    // True once a position was loaded from the file BANMAP: the move list
    // then no longer leads to the position on the board.
    bool LoadedPosition = false;
    UnitStarts Starts;
};

// ---- Operations on points and moves --------------------------------------
constexpr bool OnBoard(int x, int y) {
    return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize;
}
void ClampToBoard(int16_t& x, int16_t& y);
void PackPoint(int x, int y, PackedPoint& p);
PackedPoint Pack(int x, int y);
void UnpackPoint(const PackedPoint& p, int16_t& x, int16_t& y);
// The column letter and the row of a packed point, as "C 4".
std::string PointText(const PackedPoint& p);
void PackRec(const PointRec& p, PackedPoint& pp);
void UnpackToRec(const PackedPoint& pp, PointRec& p);
void UnpackToRec(const PackedPoint& pp, Point& p);
inline bool SamePacked(const PackedPoint& a, const PackedPoint& b) {
    return a == b;
}
inline bool SamePoint(const PointRec& a, const PointRec& b) {
    return a.X == b.X && a.Y == b.Y;
}

// Index 1..19 whose display letter (upper or lower case) is ch; 19 when none.
int ColumnIndexOf(char ch);

void MakeMoveRec(const BoardState& b, int x, int y, int colour, MoveRec& r);
void ReadMoveRec(BoardState& b, const MoveRec& r, int16_t& x, int16_t& y, Colour& colour);
// The point of a move record: a column letter in either case (column 1 for
// any other letter) and its row; (0, 0) for a pass (column "X").
Point MovePoint(const MoveRec& m);
void RecordMove(BoardState& b, int x, int y, char c);
// Hands the move to the other side after a move by mover: the side to move,
// the opponent and the other side's move number.
void ChangeSides(BoardState& b, Colour mover);
// Returns false (and changes nothing) when the move list is empty.
bool UnrecordMove(BoardState& b, int16_t& x, int16_t& y, std::string& c);

// Right-aligns n in a field of the given width, as the displays write numbers.
std::string RightAlign(long n, int width);

} // namespace go
