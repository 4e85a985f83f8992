// The opening along the sides: the longest empty stretch of the four third
// lines gets a point for the side to move; once no stretch is longer than 4
// points the opening is over.
#include <algorithm>

#include "board/bump.h"
#include "movegen/engine.h"
#include "movegen/opening.h"

namespace go {

namespace {
constexpr std::array<int16_t, 5> SideWeights{2, 4, 6, 4, 2}; // offsets -2..2
constexpr int SideBump = 8;
constexpr int FirstPos = 4, LastPos = 15;
} // namespace

// Weighs the stones across the edge at a third-line point: Black adds,
// White subtracts; 0 when none of the five points holds a stone.
int16_t SideValue(const Engine& g, char kind, int x, int y) {
    int v = 1;
    bool any = false;
    for (int d = -2; d <= 2; ++d) {
        const int px = kind == 'C' ? x : x + d, py = kind == 'C' ? y + d : y;
        if (!OnBoard(px, py)) continue;
        const PosState s = g.b.BanMap(px, py);
        if (s == Black) v += SideWeights[d + 2];
        if (s == White) v -= SideWeights[d + 2];
        any = any || s == Black || s == White;
    }
    return static_cast<int16_t>(any ? v : 0);
}

// Collects the empty stretches of rows 3 and 17 and columns 3 and 17.
void FindSpaces(Engine& g, int16_t& count) {
    auto& spaces = g.op.Spaces;
    spaces.fill(SpaceRec{});
    count = 1;
    for (const char kind : {'C', 'R'})
        for (const int line : {3, 17}) {
            // Along a row (kind C) the position is X; along a column it is Y.
            auto value = [&](int p) {
                return kind == 'C' ? SideValue(g, kind, p, line) : SideValue(g, kind, line, p);
            };
            int p = FirstPos;
            while (p <= LastPos && count <= MaxSpaces) {
                while (p <= LastPos && value(p) != 0) ++p;
                SpaceRec& s = spaces[count];
                const int start = p - 1;
                s.StartValue = value(start);
                ++p;
                while (p <= LastPos && value(p) == 0) ++p;
                const int end = p;
                s.EndValue = value(end);
                s.Length = static_cast<int16_t>(end - start - 1);
                s.Kind = kind;
                s.X1 = static_cast<int16_t>(kind == 'C' ? start : line);
                s.Y1 = static_cast<int16_t>(kind == 'C' ? line : start);
                s.X2 = static_cast<int16_t>(kind == 'C' ? end : line);
                s.Y2 = static_cast<int16_t>(kind == 'C' ? line : end);
                ++p;
                ++count;
            }
        }
    --count;
}

// Sorts the stretches by length, longest first; equal lengths keep their order.
void SortSpaces(Engine& g, int16_t count) {
    auto& spaces = g.op.Spaces;
    const int n = std::min<int>(count, MaxSpaces);
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int k = 1; k < n; ++k)
            if (spaces[k].Length < spaces[k + 1].Length) {
                std::swap(spaces[k], spaces[k + 1]);
                swapped = true;
            }
    }
}

// Works out how far into the stretch the side to move should play; 0 for
// no point.
static int SideStep(Colour side, int len, int a, int b) {
    int step = 0;
    if (len >= 9 && side == Black) {
        if (a > 1 && b > 1) {
            step = a > b ? 4 : len - 4;
        } else {
            if (a > 1) step = 3;
            if (b > 1) step = len - 3;
        }
        if (a < 0 && b < 0) step = len / 2;
    } else if (len >= 9) {
        if (a < 0 && b < 0) {
            step = a < b ? 4 : len - 4;
        } else {
            if (a < 0) step = 3;
            if (b < 0) step = len - 3;
        }
        if (a > 1 && b > 1) step = len / 2;
    } else if (side == Black) {
        step = len > 6 && a > 5 ? 4 : a > 2 ? 3 : a > 1 ? 1 : 0;
    } else {
        step = len > 6 && a < -4 ? 4 : a < -1 ? 3 : a < 0 ? 1 : 0;
    }
    return step;
}

// Recommends a point in the longest empty stretch of the third lines, or
// ends the opening when none is longer than 4.
void Side(Engine& g, IntMap& merit) {
    int16_t count = 0;
    FindSpaces(g, count);
    SortSpaces(g, count);
    const SpaceRec s = g.op.Spaces[1];
    const int len = s.Length;
    if (len <= 4) {
        g.op.Sides_done = true;
        if (g.LogOn) g.trace().Log("Side: Sides are done.....");
        return;
    }
    if (g.LogOn)
        g.trace().Log("Side: Sides are not done..... Space " + RightAlign(len, 3) + " " +
                      ColLetters[std::clamp<int>(s.X1, 0, BoardSize)] + RightAlign(s.Y1, 2));
    const int step = SideStep(g.b.SideToMove, len, s.StartValue, s.EndValue);
    if (step <= 0) return;
    const int x = s.Kind == 'C' ? s.X1 + step + 1 : s.X1;
    const int y = s.Kind == 'C' ? s.Y1 : s.Y1 + step + 1;
    if (!OnBoard(x, y)) return;
    Bump(g, SideBump, x, y, merit);
    if (g.LogOn)
        g.trace().Log(std::string("Side: Bumping ") + ColLetters[x] + RightAlign(y, 3) + " by " +
                      std::to_string(SideBump));
}

} // namespace go
