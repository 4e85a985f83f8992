// Units (chains of stones) with their liberties, numbered by colour parity:
// Black units 1, 3, 5, ..., White units 2, 4, 6, ...; and the neighbour-count
// maps of every point.
#include "analysis/units.h"

#include <array>

#include "analysis/analysis_engine.h"
#include "board/rules.h"

namespace go {

namespace {

// Tells whether a unit number belongs to colour c (odd for Black).
bool HasParity(int16_t number, Colour c) {
    return (number % 2 != 0) == (c == Black);
}

} // namespace

// Counts, for every point, its empty, opponent and side-to-move neighbours.
void CountNeighbours(AnalysisEngine& g) {
    const BoardState& b = g.b;
    AnalysisState& an = g.an;
    // Points 1..19 and their neighbours lie within the 21 x 21 map, so the
    // cells are read directly.
    const std::array<PosState, BoardMap::Side* BoardMap::Side>& ban = b.BanMap.cell;
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            int16_t empty = 0, opp = 0, side = 0;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + DirX[d];
                const int ny = y + DirY[d];
                if (!OnBoard(nx, ny)) continue;
                const PosState s = ban[nx * BoardMap::Side + ny];
                if (s == Empty) ++empty;
                if (s == b.Opponent) ++opp;
                if (s == b.SideToMove) ++side;
            }
            const int at = (x - 1) * IntMap::Side + (y - 1);
            an.EmptyNbrMap.cell[at] = empty;
            an.OpponentNbrMap.cell[at] = opp;
            an.SideToMoveNbrMap.cell[at] = side;
        }
    }
}

// Rebuilds the unit table of colour c and c's numbers in UnitMap, numbering
// the units in scan order (X outer, Y inner) from their first stone.
void BuildUnits(AnalysisEngine& g, Colour c) {
    BoardState& b = g.b;
    AnalysisState& an = g.an;
    UnitTable& units = c == Black ? an.BlackUnits : an.WhiteUnits;
    int16_t& count = c == Black ? an.BlackUnitCount : an.WhiteUnitCount;
    units.fill(EmptyUnitRec);
    count = 0;
    int16_t next = c == Black ? 1 : 2;

    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            const int16_t u = b.UnitMap(x, y);
            if (u > 0 && HasParity(u, c)) b.UnitMap(x, y) = 0;
        }

    PointList stones;
    PointList libs;
    UnitList nbrs;
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            if (b.BanMap(x, y) != c) continue;
            const int16_t u = b.UnitMap(x, y);
            if (u >= 1 && HasParity(u, c)) continue; // numbered in this rebuild
            int16_t stoneCount = 0, libCount = 0, nbrCount = 0;
            GetUnit(g, PointRec{static_cast<int16_t>(x), static_cast<int16_t>(y), 0}, stoneCount,
                    stones, libCount, libs, nbrCount, nbrs);
            UnitRec r = EmptyUnitRec;
            r.Number = next;
            r.Size = stoneCount;
            r.Liberties = libCount;
            r.Safety = libCount;
            r.Xu = static_cast<int16_t>(x);
            r.Yu = static_cast<int16_t>(y);
            if (stoneCount > MaxChainPoints) stoneCount = MaxChainPoints;
            for (int i = 1; i <= stoneCount; ++i) {
                const PointRec& s = stones[i];
                if (s.X < r.MinX) r.MinX = s.X;
                if (s.X > r.MaxX) r.MaxX = s.X;
                if (s.Y > r.MaxY) r.MaxY = s.Y;
                if (s.Y < r.MinY) r.MinY = s.Y;
                b.UnitMap(s.X, s.Y) = r.Number;
            }
            // A colour has at most 361 stones, so the table never fills.
            if (count >= MaxUnits) IndexFault("UnitTable", count + 1);
            ++count;
            units[count] = r;
            next = static_cast<int16_t>(next + 2);
        }
    }

    // Note the map and each unit's first stone for GetUnitByNum.
    UnitStarts& st = b.Starts;
    st.Built[c] = b.UnitMap;
    for (int n = c == Black ? 1 : 2; n <= MaxUnitNumber; n += 2)
        st.First[static_cast<size_t>(n)] = 0;
    for (int k = 1; k <= count; ++k) {
        const UnitRec& r = units[static_cast<size_t>(k)];
        if (r.Number >= 1 && r.Number <= MaxUnitNumber)
            st.First[static_cast<size_t>(r.Number)] =
                static_cast<int16_t>((r.Xu - 1) * IntMap::Side + (r.Yu - 1) + 1);
    }
}

// Lists the liberties of the unit with that number, found through UnitMap,
// in the order the flood fill meets them; count 0 when no stone carries it.
void UnitLibertyList(AnalysisEngine& g, int16_t number, int16_t& count, PointList& list) {
    int sx = 0, sy = 0;
    for (int x = 1; x <= BoardSize && sx == 0; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (g.b.UnitMap(x, y) == number) {
                sx = x;
                sy = y;
                break;
            }
    count = 0;
    if (sx == 0) return;

    BoardMap work = g.b.BanMap;
    const PosState s = work(sx, sy);
    // Every point is pushed once when it is marked, and the start point (left
    // unmarked) once more at most: a whole board and one fits.
    constexpr int StackRoom = BoardSize * BoardSize + 2;
    std::array<Point, StackRoom> stack;
    int top = 0;
    stack[top++] = Point{static_cast<int16_t>(sx), static_cast<int16_t>(sy)};
    while (top > 0) {
        const Point p = stack[--top];
        for (int d = 0; d < 4; ++d) {
            const int nx = p.X + DirX[d];
            const int ny = p.Y + DirY[d];
            if (!OnBoard(nx, ny) || work(nx, ny) == MarkM) continue;
            if (work(nx, ny) == Empty) {
                if (count >= MaxChainPoints) IndexFault("PointList", count + 1);
                ++count;
                list[count] = PointRec{static_cast<int16_t>(nx), static_cast<int16_t>(ny), number};
                work(nx, ny) = MarkM;
            }
            if (work(nx, ny) == s) {
                work(nx, ny) = MarkM;
                if (top >= StackRoom) IndexFault("LibertyStack", top);
                stack[top++] = Point{static_cast<int16_t>(nx), static_cast<int16_t>(ny)};
            }
        }
    }
}

} // namespace go
