// The approaches of the side to move's groups to the opponent's sector
// lines: finding them, removing duplicates, showing them, and the merit for
// pushing through the lines.
#include "analysis/approaches.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/analysis_engine.h"
#include "analysis/sector_lines.h"
#include "board/bump.h"
#include "board/geometry.h"

namespace go {

namespace {

constexpr int PushMerit = 30;
constexpr int ApproachLimit = 3; // an approach is nearer than this
constexpr int NoApproach = 100;

// Returns the first free approach entry, entry 20 when all are in use.
ApproachRec& FreeApproach(AnalysisEngine& g) {
    for (int k = 1; k <= MaxApproaches; ++k)
        if (g.an.Approaches[k].Dist == 0) return g.an.Approaches[k];
    return g.an.Approaches[MaxApproaches];
}

// Adds the push-through merit at (x, y); a point off the board is skipped.
void PushBump(AnalysisEngine& g, int x, int y) {
    if (!OnBoard(x, y)) return;
    Bump(g, PushMerit, x, y, g.b.MeritMap);
    if (g.LogOn)
        g.trace().Log(" PushThru: Bumping " + PointText(Pack(x, y)) + " by " +
                      std::to_string(PushMerit));
}

} // namespace

// Gives the columns of one approach entry, as the table shows them.
std::string ApproachColumns(int k, const ApproachRec& a) {
    return RightAlign(k, 3) + " " + PointText(a.BPos) + "  " + PointText(a.SLPos) + " " +
           RightAlign(a.Dist, 5) + RightAlign(a.SectorLine.Len, 5) + RightAlign(a.Vind, 5);
}

// Rates the groups of the side to move, then records, shows and pushes
// through their approaches to the opponent's sector lines.
void Analyze(AnalysisEngine& g) {
    AnalysisState& an = g.an;
    const bool black = g.b.SideToMove == Black;
    GroupTable& groups = black ? an.BlackGroups : an.WhiteGroups;
    const int count = std::min<int>(black ? an.BlackGroupCount : an.WhiteGroupCount, MaxGroups);
    if (count > 1)
        for (int i = 1; i <= count; ++i) GroupAnalysis(g, groups[i]);
    ScrubApproaches(g);
    ShowApproaches(g, "After scrub    ");
    PushThru(g);
}

// Finds the border stone of the group nearest to a path point of an
// opponent's sector line and records one approach for every line through
// that point when it is nearer than 3.
void FindApproaches(AnalysisEngine& g, const BoardMap& map) {
    BoardState& b = g.b;
    MarkSectorLines(g);
    if (g.DebugOn)
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y)
                if (b.ScratchMap(x, y) == MarkM) g.trace().MarkPoint(x, y, " v ", 7);

    // The path points in scan order, gathered once for all border stones.
    std::vector<Point> path;
    path.reserve(BoardSize * BoardSize);
    for (int16_t x = 1; x <= BoardSize; ++x)
        for (int16_t y = 1; y <= BoardSize; ++y)
            if (b.ScratchMap(x, y) == MarkM) path.push_back(Point{x, y});

    int best = NoApproach;
    PackedPoint bestA = NoPoint, bestB = NoPoint;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            PosState s = b.BanMap(x, y);
            if (map(x, y) != MarkB || (s != Black && s != White)) continue;
            const PackedPoint a = Pack(x, y);
            for (const Point& q : path) {
                // Calc_line's Len is the distance, and it refuses lines
                // longer than 10: a point at best or further cannot win.
                int dist = std::abs(q.X - x) + std::abs(q.Y - y);
                if (dist >= best || dist > MaxLineLen) continue;
                const PackedPoint pb = Pack(q.X, q.Y);
                LineRec line;
                if (Calc_line(g, a, pb, b.BanMap, line) && line.Len < best) {
                    best = line.Len;
                    bestA = a;
                    bestB = pb;
                }
            }
            UnmarkPacked(g.trace(), a);
        }

    if (best < ApproachLimit) {
        int16_t i = 0, k = 0;
        LineRec l;
        FirstLineThrough(g, bestB, i, k, l);
        while (i > 0) {
            ApproachRec& e = FreeApproach(g);
            e.BPos = bestA;
            e.SLPos = bestB;
            e.Vind = k;
            e.Dist = static_cast<int16_t>(best);
            e.SectorLine = l;
            NextLineThrough(g, i, k, l);
        }
    }
    if (g.DebugOn && best < NoApproach) {
        MarkPacked(g.trace(), bestA, " c ", 2);
        MarkPacked(g.trace(), bestB, " s ", 2);
        g.trace().Pause();
        UnmarkPacked(g.trace(), bestA);
        UnmarkPacked(g.trace(), bestB);
    }
}

// Drops every approach that repeats the border stone and line point of
// another, keeping the one on the shorter line (the earlier on a tie).
void ScrubApproaches(AnalysisEngine& g) {
    auto& ap = g.an.Approaches;
    for (int i = 1; i < MaxApproaches; ++i) {
        if (ap[i].Dist == 0) continue;
        for (int j = i + 1; j <= MaxApproaches; ++j) {
            if (ap[j].Dist == 0) continue;
            if (ap[i].BPos != ap[j].BPos || ap[i].SLPos != ap[j].SLPos) continue;
            if (ap[i].SectorLine.Len > ap[j].SectorLine.Len)
                ap[i].Dist = 0;
            else
                ap[j].Dist = 0;
        }
    }
}

// Shows the approaches in use beside the board and writes them to the log.
void ShowApproaches(AnalysisEngine& g, const std::string& title) {
    const auto& ap = g.an.Approaches;
    bool any = false;
    for (int k = 1; k <= MaxApproaches; ++k) any = any || ap[k].Dist != 0;
    if (!any) return;
    if (g.DebugOn) g.trace().ShowApproaches(title, g.an);
    if (g.LogOn) {
        g.trace().Log("Approaches:  Ind BPos SLPos Dist SLLn Vind  ");
        for (int k = 1; k <= MaxApproaches; ++k)
            if (ap[k].Dist != 0) g.trace().Log(std::string(13, ' ') + ApproachColumns(k, ap[k]));
    }
}

// Adds merit on or beyond the sector line where a border stone can push
// through it, by the distance of the stone and the place on the line.
void PushThru(AnalysisEngine& g) {
    for (int k = 1; k <= MaxApproaches; ++k) {
        ApproachRec& a = g.an.Approaches[k];
        if (a.Dist == 0) continue;
        const int n = a.SectorLine.Len;
        if (n / 2 < a.Vind) a.Vind = static_cast<int16_t>(n - a.Vind);
        int16_t sx, sy, bx, by;
        UnpackPoint(a.SLPos, sx, sy);
        UnpackPoint(a.BPos, bx, by);
        const int dx = sx - bx, dy = sy - by;
        const int v = a.Vind;
        if (a.Dist == 1) {
            if (n == 4 || n == 5) {
                PushBump(g, sx, sy);
            } else if (n >= 6 && n <= 10) {
                if (v == 1) PushBump(g, sx, sy);
                if (v >= 2 && v <= n - 2) PushBump(g, sx + dx, sy + dy);
            }
        } else if (a.Dist > 1) {
            if (v == 2 || v == n - 2) PushBump(g, sx, sy);
            if (v >= 3 && v <= n - 3) PushBump(g, sx + dx, sy + dy);
        }
    }
}

// Clears the approach table; the sector-line copies are left as they were.
void ResetApproaches(AnalysisEngine& g) {
    for (ApproachRec& a : g.an.Approaches) {
        a.BPos = NoPoint;
        a.SLPos = NoPoint;
        a.Vind = 0;
        a.Dist = 0;
    }
}

} // namespace go
