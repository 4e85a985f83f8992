// Move legality, stone placement, captures, the capture store and the ko rule,
// and the flood fill of one chain that the analysis shares.
#include "board/rules.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/board_engine.h"

namespace go {

namespace {

// A flood-fill stack: every point is pushed at most once (it is marked when
// pushed), so a whole board's worth of points always fits.  Its entries are
// left unset until pushed.
constexpr int FillStackSize = BoardSize * BoardSize + 1;
struct StackPoint {
    int16_t X, Y;
};
using FillStack = std::array<StackPoint, FillStackSize>;

// Pushes (x, y) on a flood-fill stack.
void Push(FillStack& stack, int& top, int x, int y) {
    if (top < 0 || top >= FillStackSize) IndexFault("FillStack", top);
    stack[static_cast<size_t>(top)] = StackPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ++top;
}

// One visit bit for every cell of a board map, all clear when made: the
// fills mark the points they have met here instead of in a copy of the map.
class VisitMarks {
  public:
    bool Seen(int x, int y) const {
        const int i = x * BoardMap::Side + y;
        return (bits_[static_cast<size_t>(i >> 6)] >> (i & 63)) & 1U;
    }
    void Mark(int x, int y) {
        const int i = x * BoardMap::Side + y;
        bits_[static_cast<size_t>(i >> 6)] |= uint64_t{1} << (i & 63);
    }

  private:
    std::array<uint64_t, (BoardMap::Side * BoardMap::Side + 63) / 64> bits_{};
};

// What a fill does with a neighbour it meets: leaves it unmarked, marks it,
// or marks it and walks on from it.
enum class Meet { Leave, Mark, Enter };

// Walks the chain through (x, y), which it marks first: it pops the point
// pushed last and shows each of its neighbours (north, east, south, west) that
// is on the board and not yet marked to meet, which says what to do with it.
template <class MeetFn> void WalkChain(VisitMarks& seen, int x, int y, MeetFn meet) {
    FillStack stack;
    int top = 0;
    seen.Mark(x, y);
    Push(stack, top, x, y);
    while (top > 0) {
        --top;
        const StackPoint p = stack[static_cast<size_t>(top)];
        for (int d = 0; d < 4; ++d) {
            const int nx = p.X + DirX[d];
            const int ny = p.Y + DirY[d];
            if (!OnBoard(nx, ny) || seen.Seen(nx, ny)) continue;
            const Meet m = meet(nx, ny);
            if (m == Meet::Leave) continue;
            seen.Mark(nx, ny);
            if (m == Meet::Enter) Push(stack, top, nx, ny);
        }
    }
}

// Stores an entry at position count (1-based) of a chain list.
void PutPoint(PointList& list, int count, int x, int y, int16_t num) {
    if (count < 1 || count > MaxChainPoints) IndexFault("PointList", count);
    list[static_cast<size_t>(count)] =
        PointRec{static_cast<int16_t>(x), static_cast<int16_t>(y), num};
}

// Fills the chain of colour c that contains (x, y), numbering every entry u.
// Stones of an enemy unit already listed stay unmarked and are met again.
void FillChain(const BoardEngine& g, int x, int y, Colour c, int16_t u, int16_t& stoneCount,
               PointList& stones, int16_t& libCount, PointList& libs, int16_t& nbrCount,
               UnitList& nbrs) {
    const BoardMap& board = g.b.BanMap;
    const Colour e = OtherColour(c);
    stoneCount = 1;
    libCount = 0;
    nbrCount = 0;
    PutPoint(stones, 1, x, y, u);
    VisitMarks seen;
    WalkChain(seen, x, y, [&](int nx, int ny) {
        const PosState s = board(nx, ny);
        if (s == Empty) {
            ++libCount;
            PutPoint(libs, libCount, nx, ny, u);
            return Meet::Mark;
        }
        if (s == c) {
            ++stoneCount;
            PutPoint(stones, stoneCount, nx, ny, u);
            return Meet::Enter;
        }
        if (s == e) {
            const int16_t v = g.b.UnitMap(nx, ny);
            if (InList(v, nbrs, nbrCount)) return Meet::Leave;
            ++nbrCount;
            if (nbrCount > MaxChainPoints) IndexFault("UnitList", nbrCount);
            nbrs[static_cast<size_t>(nbrCount)] = v;
            return Meet::Mark;
        }
        return Meet::Leave;
    });
}

// Returns true when store entry i holds a stone captured by the given move.
bool EntryOfMove(const BoardState& b, int i, int16_t move) {
    if (i < 1 || i >= static_cast<int>(b.Captures.size())) IndexFault("Captures", i);
    return b.Captures[static_cast<size_t>(i)].Move == move;
}

// Counts the newest store entries that the last move made, reading back from
// CapCount until an entry of another move.
int LastMoveRun(const BoardState& b) {
    const int n = std::min<int>(b.CapCount, static_cast<int>(b.Captures.size()) - 1);
    int k = 0;
    while (n - k >= 1 && EntryOfMove(b, n - k, b.MoveNum)) ++k;
    return k;
}

// The stones of one chain in the order GetUnit lists them, and its number of
// liberties; the entries past count are left unset.
struct ChainStones {
    int count = 0;
    int libs = 0;
    std::array<StackPoint, MaxChainPoints + 1> at; // entries 1..count
};

// Walks the chain at (x, y) as GetUnit does, keeping only its stones and its
// liberty count: the enemy stones it would list never change those.
void FindChainStones(const BoardMap& board, int x, int y, VisitMarks& seen, ChainStones& chain) {
    const PosState c = board(x, y);
    chain.count = 1;
    chain.libs = 0;
    chain.at[1] = StackPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    WalkChain(seen, x, y, [&](int nx, int ny) {
        const PosState s = board(nx, ny);
        if (s == Empty) {
            ++chain.libs;
            return Meet::Mark;
        }
        if (s != c) return Meet::Leave;
        if (chain.count >= MaxChainPoints) IndexFault("PointList", chain.count + 1);
        ++chain.count;
        chain.at[static_cast<size_t>(chain.count)] =
            StackPoint{static_cast<int16_t>(nx), static_cast<int16_t>(ny)};
        return Meet::Enter;
    });
}

// Counts the stones a move of the side to move at (x, y) would capture; lone
// is the stone when they are exactly one stone standing alone in atari.
int CaptureSize(BoardEngine& g, int x, int y, Point& lone) {
    // A chain met from two sides is counted once: its stones stay marked.
    VisitMarks counted;
    int total = 0;
    lone = Point{};
    ChainStones chain;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + DirX[d];
        const int ny = y + DirY[d];
        if (!OnBoard(nx, ny) || g.b.BanMap(nx, ny) != g.b.Opponent || counted.Seen(nx, ny))
            continue;
        VisitMarks seen;
        FindChainStones(g.b.BanMap, nx, ny, seen, chain);
        for (int i = 1; i <= chain.count; ++i) counted.Mark(chain.at[i].X, chain.at[i].Y);
        if (chain.libs == 1) {
            total += chain.count;
            if (chain.count == 1) lone = Point{chain.at[1].X, chain.at[1].Y};
        }
    }
    if (total != 1) lone = Point{};
    return total;
}

} // namespace

// Adds one entry to the capture store after its newest one.
void AddCapture(BoardState& b, int16_t move, const PackedPoint& pos) {
    const int n = std::max(b.CapCount, 0) + 1;
    b.Captures.resize(static_cast<size_t>(n) + 1);
    b.CapCount = n;
    b.Captures[static_cast<size_t>(n)] = CaptureRec{move, pos};
}

// Decides whether the side to move may play at (x, y), with the debug traces.
bool LegalMove(BoardEngine& g, int x, int y) {
    if (!OnBoard(x, y)) {
        if (g.DebugOn) {
            const std::string letter =
                (x >= 0 && x <= BoardSize) ? std::string(1, ColLetters[x]) : "?";
            g.trace().IllegalMove("Illegal:  ", " Out of bounds.",
                                  "Loc: " + std::string(2, ' ') + letter + RightAlign(y, 3));
        }
        return false;
    }
    if (g.b.BanMap(x, y) != Empty) {
        if (g.DebugOn)
            g.trace().IllegalMove("Illegally:", "Already occupied.",
                                  "Loc: " + RightAlign(x, 3) + RightAlign(y, 3));
        return false;
    }
    if (IsKo(g, x, y)) {
        if (g.DebugOn)
            g.trace().IllegalMove("Illegally:", "KO case.     ",
                                  "Loc: " + RightAlign(x, 3) + RightAlign(y, 3));
        return false;
    }
    for (int d = 0; d < 4; ++d) {
        const int nx = x + DirX[d];
        const int ny = y + DirY[d];
        if (!OnBoard(nx, ny)) continue;
        const PosState s = g.b.BanMap(nx, ny);
        if (s == Empty) return true;
        if (s == g.b.Opponent && CountLiberties(nx, ny, g.b.BanMap) == 1) return true;
        if (s == g.b.SideToMove && CountLiberties(nx, ny, g.b.BanMap) > 1) return true;
    }
    return false;
}

// Decides whether a move at (x, y) would retake a ko at once: the last move
// captured one stone there, and the move would capture exactly one stone, the
// lone stone that made that capture, with that point as its only liberty.
bool IsKo(BoardEngine& g, int x, int y) {
    if (!OnBoard(x, y) || LastMoveRun(g.b) != 1) return false;
    if (!(g.b.Captures[g.b.CapCount].Pos == Pack(x, y))) return false;
    Point lone;
    if (CaptureSize(g, x, y, lone) != 1 || lone.X == 0) return false;
    // The stone that made the capture is the last move of the move list.  In a
    // game without a recorded last move a lone stone in atari on the point can
    // only be that stone: any other would have had no liberty before it.
    const int last = g.b.MoveListNext - 1;
    if (last >= 1 && last < static_cast<int>(g.b.MoveList.size())) {
        int16_t mx = 0, my = 0;
        UnpackPoint(g.b.MoveList[last], mx, my);
        if (OnBoard(mx, my)) return mx == lone.X && my == lone.Y;
    }
    return true;
}

// Puts a stone of the side to move at (x, y); a pass (x = 0) does nothing.
void PlaceStone(BoardEngine& g, int x, int y) {
    if (x == 0) return;
    g.b.BanMap(x, y) = g.b.SideToMove;
}

// Takes off the opponent chains left without liberties by the stone at
// (x, y), recording each stone in the capture store under MoveNum.
void RemoveCaptures(BoardEngine& g, int x, int y, bool show) {
    if (!OnBoard(x, y)) return;
    ChainStones chain;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + DirX[d];
        const int ny = y + DirY[d];
        if (!OnBoard(nx, ny) || g.b.BanMap(nx, ny) != g.b.Opponent) continue;
        VisitMarks seen;
        FindChainStones(g.b.BanMap, nx, ny, seen, chain);
        if (chain.libs != 0) continue;
        const int sc = chain.count;
        for (int i = 1; i <= sc; ++i) {
            const int sx = chain.at[static_cast<size_t>(i)].X;
            const int sy = chain.at[static_cast<size_t>(i)].Y;
            g.b.BanMap(sx, sy) = Empty;
            AddCapture(g.b, g.b.MoveNum, Pack(sx, sy));
            if (show && OnBoard(sx, sy)) g.trace().PointChanged(sx, sy);
        }
        if (g.b.Opponent == Black)
            g.b.CapByWhite = static_cast<int16_t>(g.b.CapByWhite + sc);
        else
            g.b.CapByBlack = static_cast<int16_t>(g.b.CapByBlack + sc);
    }
    if (g.DebugOn) g.trace().ShowCaptures();
}

// Puts back the stones captured by move MoveNum, in the colour of the side to
// move, and drops their entries from the store.
void RestoreCaptures(BoardEngine& g) {
    BoardState& b = g.b;
    const int k = LastMoveRun(b);
    if (k == 0) return;
    int n = b.CapCount;
    for (int j = 0; j < k; ++j, --n) {
        int16_t x = 0, y = 0;
        UnpackPoint(b.Captures[static_cast<size_t>(n)].Pos, x, y);
        if (OnBoard(x, y)) {
            b.BanMap(x, y) = b.SideToMove;
            g.trace().PointChanged(x, y);
        }
        if (b.SideToMove == Black)
            b.CapByWhite = static_cast<int16_t>(b.CapByWhite - 1);
        else
            b.CapByBlack = static_cast<int16_t>(b.CapByBlack - 1);
    }
    b.CapCount = n;
    b.Captures.resize(static_cast<size_t>(n) + 1);
}

// Finds the stones, liberties and enemy unit numbers of the chain at p.
void GetUnit(BoardEngine& g, const PointRec& p, int16_t& stoneCount, PointList& stones,
             int16_t& libCount, PointList& libs, int16_t& nbrCount, UnitList& nbrs) {
    const int x = p.X;
    const int y = p.Y;
    stoneCount = 0;
    libCount = 0;
    if (!OnBoard(x, y)) return;
    const PosState c = g.b.BanMap(x, y);
    if (c != Black && c != White) return;
    FillChain(g, x, y, c, g.b.UnitMap(x, y), stoneCount, stones, libCount, libs, nbrCount, nbrs);
}

// Finds the first point (X outer, Y inner) whose UnitMap holds u; false when
// none does.  The first point noted when the units were built is taken while
// the unit map still agrees with the map noted then, up to that point.
static bool FirstPointOf(const BoardState& b, int16_t u, int& x, int& y) {
    if (u >= 1 && u <= MaxUnitNumber) {
        const int cell = b.Starts.First[static_cast<size_t>(u)] - 1;
        const IntMap& built = b.Starts.Built[u % 2 != 0 ? Black : White];
        if (cell >= 0 && b.UnitMap.cell[static_cast<size_t>(cell)] == u &&
            std::equal(b.UnitMap.cell.begin(), b.UnitMap.cell.begin() + cell, built.cell.begin())) {
            x = cell / IntMap::Side + 1;
            y = cell % IntMap::Side + 1;
            return true;
        }
    }
    for (x = 1; x <= BoardSize; ++x)
        for (y = 1; y <= BoardSize; ++y)
            if (b.UnitMap(x, y) == u) return true;
    return false;
}

// Finds the same lists for the unit numbered u, from its first point.
void GetUnitByNum(BoardEngine& g, int16_t u, int16_t& stoneCount, PointList& stones,
                  int16_t& libCount, PointList& libs, int16_t& nbrCount, UnitList& nbrs) {
    int x = 0, y = 0;
    if (!FirstPointOf(g.b, u, x, y)) return;
    const Colour c = (u % 2 != 0) ? Black : White;
    FillChain(g, x, y, c, u, stoneCount, stones, libCount, libs, nbrCount, nbrs);
}

// Counts the distinct liberties of the chain at (x, y) of map; map is left
// as it is.
int CountLiberties(int x, int y, const BoardMap& map) {
    if (!OnBoard(x, y)) return 0;
    const PosState c = map(x, y);
    int libs = 0;
    VisitMarks seen;
    WalkChain(seen, x, y, [&](int nx, int ny) {
        const PosState s = map(nx, ny);
        if (s == Empty) {
            ++libs;
            return Meet::Mark;
        }
        return s == c ? Meet::Enter : Meet::Leave;
    });
    return libs;
}

// Tells whether v is one of list[1..count].
bool InList(int v, const UnitList& list, int count) {
    if (count > MaxChainPoints) count = MaxChainPoints;
    for (int i = 1; i <= count; ++i)
        if (list[i] == v) return true;
    return false;
}

// Checks the position for values other than stones and empty points, stones
// on the border ring, and chains without a liberty.
std::string BoardProblem(const BoardState& b) {
    for (int x = 0; x < BoardMap::Side; ++x) {
        for (int y = 0; y < BoardMap::Side; ++y) {
            const PosState s = b.BanMap(x, y);
            const std::string at = std::to_string(x) + "," + std::to_string(y);
            if (s != Empty && s != Black && s != White)
                return "bad value " + std::to_string(int{s}) + " at " + at;
            if (!OnBoard(x, y) && s != Empty) return "stone on the border at " + at;
        }
    }
    // The marks last for the whole scan: a chain is walked once, from its
    // first stone.
    VisitMarks seen;
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            const PosState c = b.BanMap(x, y);
            if ((c != Black && c != White) || seen.Seen(x, y)) continue;
            // Walk the chain, marking its stones, and look for one liberty.
            bool liberty = false;
            WalkChain(seen, x, y, [&](int nx, int ny) {
                const PosState s = b.BanMap(nx, ny);
                if (s == Empty) liberty = true;
                return s == c ? Meet::Enter : Meet::Leave;
            });
            if (!liberty)
                return "chain without a liberty at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

// Takes off the chain of colour c at (x, y) of map when it has no liberty.
static void TakeChainIfDead(BoardMap& map, int x, int y, Colour c) {
    if (!OnBoard(x, y) || map(x, y) != c || CountLiberties(x, y, map) > 0) return;
    map(x, y) = Empty;
    VisitMarks seen;
    WalkChain(seen, x, y, [&](int nx, int ny) {
        if (map(nx, ny) != c) return Meet::Leave;
        map(nx, ny) = Empty;
        return Meet::Enter;
    });
}

// Plays the move list on an empty board, each stone taking off the enemy
// chains it leaves without a liberty, and compares the result with BanMap.
std::string ReplayProblem(const BoardState& b) {
    if (b.LoadedPosition) return "";
    BoardMap map{};
    const int last = std::min<int>(b.MoveListNext, static_cast<int>(b.MoveList.size())) - 1;
    for (int i = 1; i <= last; ++i) {
        int16_t x = 0, y = 0;
        UnpackPoint(b.MoveList[static_cast<size_t>(i)], x, y);
        if (!OnBoard(x, y)) continue;
        const Colour c = b.MoveColours[static_cast<size_t>(i)] == 'W' ? White : Black;
        if (map(x, y) != Empty)
            return "move " + std::to_string(i) + " of the move list is on an occupied point";
        map(x, y) = c;
        for (int d = 0; d < 4; ++d) TakeChainIfDead(map, x + DirX[d], y + DirY[d], OtherColour(c));
    }
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (map(x, y) != b.BanMap(x, y))
                return "the board differs from the replayed move list at " +
                       std::string(1, ColLetters[x]) + std::to_string(y);
    return "";
}

// Makes a move judged legal, or a pass for x = 0, as the replay makes it:
// placement, the stored number as MoveNum, captures, move list, change of
// sides, move record.
void MakeStoredMove(BoardEngine& g, int x, int y, int16_t moveNo) {
    BoardState& b = g.b;
    Colour mover = b.SideToMove;
    PlaceStone(g, x, y);
    b.MoveNum = moveNo;
    if (x != 0) RemoveCaptures(g, x, y, false);
    RecordMove(b, x, y, mover == White ? 'W' : 'B');
    ChangeSides(b, mover);
    MakeMoveRec(b, x, y, b.Opponent, b.LastMove);
}

} // namespace go
