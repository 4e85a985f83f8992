// Sector lines: straight empty runs between two stones of the colour that
// has just moved, free of the other side's link vias, and the search for the
// lines that pass through a point.
#include "analysis/sector_lines.h"

#include <algorithm>
#include <array>

#include "analysis/analysis_engine.h"
#include "board/geometry.h"

namespace go {

namespace {

// Returns the number of path points of a line, kept inside its Points array.
int PathCount(const LineRec& line) {
    int n = line.Len - 1;
    if (n < 0) return 0;
    return n > MaxLineLen - 1 ? MaxLineLen - 1 : n;
}

// Searches entries from..50 for a line whose path holds the search key.
void SearchLines(AnalysisEngine& g, int from, int16_t& lineIdx, int16_t& ptIdx, LineRec& line) {
    AnalysisState& an = g.an;
    lineIdx = 0;
    if (from < 1) from = 1;
    for (int i = from; i <= MaxSectorLines; ++i) {
        const LineRec& l = an.SectorLines[i];
        if (l.Owner == 0 || l.Len <= 0) continue;
        int n = PathCount(l);
        for (int k = 1; k <= n; ++k) {
            if (l.Points[k] == an.LineSearchKey) {
                lineIdx = static_cast<int16_t>(i);
                ptIdx = static_cast<int16_t>(k);
                line = l;
                an.LineSearchCursor = static_cast<int16_t>(i);
                return;
            }
        }
    }
}

} // namespace

// Rebuilds the sector lines of the colour that has just moved.
void SectorLineStep(AnalysisEngine& g) {
    BoardState& b = g.b;
    AnalysisState& an = g.an;
    const Colour s = b.SideToMove;
    const Colour o = b.Opponent;

    for (LineRec& l : an.SectorLines) l = LineRec{};

    // The stones with their coordinates, so that the pair loop below need
    // not unpack them again.
    int n = 0;
    std::array<int8_t, 363> sx{}, sy{};
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (b.BanMap(x, y) == o) {
                ++n; // at most 361 of the 362 entries
                an.StoneList[n] = Pack(x, y);
                sx[n] = static_cast<int8_t>(x);
                sy[n] = static_cast<int8_t>(y);
            }

    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) b.TempMap(x, y) = Empty;
    const LinkTable& links = s == Black ? an.BlackLinks : an.WhiteLinks;
    int linkCount = s == Black ? an.BlackLinkCountCopy : an.WhiteLinkCountCopy;
    if (linkCount > MaxLinks) linkCount = MaxLinks;
    for (int j = 1; j <= linkCount; ++j)
        for (int k = 1; k <= 4; ++k) {
            const PackedPoint& v = links[j].Vias[k];
            if (v.X == 'x') continue;
            int16_t vx, vy;
            UnpackPoint(v, vx, vy);
            b.TempMap(vx, vy) = MarkM;
        }

    // The walk of Calc_line between two points depends only on DX and DY:
    // the path of the first pair of each shape is kept, and later pairs of
    // that shape are looked at through it before their line is built.
    struct Walk {
        bool known = false;
        int8_t n = 0;
        std::array<int8_t, MaxLineLen> dx{}, dy{};
    };
    std::array<Walk, (MaxLineLen + 1) * (2 * MaxLineLen + 1)> walks{};

    int count = 0;
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            // Calc_line refuses a line longer than 10, and only lines longer
            // than 4 (or the diagonal (+2, +2)) are kept: pairs outside that
            // range are passed over without building their line.
            int dx = sx[j] - sx[i], dy = sy[j] - sy[i];
            if (dx > MaxLineLen) break; // the stones come in X order: the rest are further
            int dist = dx + (dy < 0 ? -dy : dy);
            if (dist > MaxLineLen || dist < 4 || (dist == 4 && dx != dy)) continue;
            Walk& w = walks[dx * (2 * MaxLineLen + 1) + dy + MaxLineLen];
            if (w.known) {
                bool open = true;
                for (int k = 0; k < w.n && open; ++k)
                    open = b.BanMap(sx[i] + w.dx[k], sy[i] + w.dy[k]) == Empty &&
                           b.TempMap(sx[i] + w.dx[k], sy[i] + w.dy[k]) == Empty;
                if (!open) continue;
            }
            LineRec line;
            bool empty = Calc_line(g, an.StoneList[i], an.StoneList[j], b.BanMap, line);
            int pathCount = PathCount(line);
            if (!w.known) {
                w.known = true;
                w.n = static_cast<int8_t>(pathCount);
                for (int k = 1; k <= pathCount; ++k) {
                    int16_t px, py;
                    UnpackPoint(line.Points[k], px, py);
                    w.dx[k - 1] = static_cast<int8_t>(px - sx[i]);
                    w.dy[k - 1] = static_cast<int8_t>(py - sy[i]);
                }
            }
            if (!empty) continue;
            if (!(line.Len > 4 || (line.Len == 4 && line.DX == line.DY))) continue;
            bool free = true;
            for (int k = 1; k <= pathCount && free; ++k) {
                int16_t px, py;
                UnpackPoint(line.Points[k], px, py);
                if (b.TempMap(px, py) != Empty) free = false;
            }
            if (!free) continue;
            if (g.DebugOn) {
                const int n = std::min(pathCount, MaxLineLen);
                for (int k = 1; k <= n; ++k) MarkPacked(g.trace(), line.Points[k], " s ", 7);
                g.trace().Pause();
                for (int k = 1; k <= n; ++k) UnmarkPacked(g.trace(), line.Points[k]);
            }
            if (count < MaxSectorLines) ++count; // the 51st and later lines replace entry 50
            line.Owner = o;
            an.SectorLines[count] = line;
        }
    }

    if (g.LogOn)
        g.trace().Log(std::string(o == Black ? "Black sector lines: " : "White sector lines: ") +
                      RightAlign(count, 3) + " found.");
}

// Marks the path points of the sector lines of the colour that has just moved
// in ScratchMap.
void MarkSectorLines(AnalysisEngine& g) {
    BoardState& b = g.b;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) b.ScratchMap(x, y) = Empty;
    for (int i = 1; i <= MaxSectorLines; ++i) {
        const LineRec& l = g.an.SectorLines[i];
        if (l.Owner != b.Opponent) continue;
        int n = PathCount(l);
        for (int k = 1; k <= n; ++k) {
            int16_t px, py;
            UnpackPoint(l.Points[k], px, py);
            b.ScratchMap(px, py) = MarkM;
        }
    }
}

// Finds the first sector line whose path holds p and remembers p for the
// following searches.
void FirstLineThrough(AnalysisEngine& g, const PackedPoint& p, int16_t& lineIdx, int16_t& ptIdx,
                      LineRec& line) {
    g.an.LineSearchKey = p;
    g.an.LineSearchCursor = 0;
    SearchLines(g, 1, lineIdx, ptIdx, line);
}

// Finds the next sector line through the remembered point after the last one
// found.
void NextLineThrough(AnalysisEngine& g, int16_t& lineIdx, int16_t& ptIdx, LineRec& line) {
    SearchLines(g, g.an.LineSearchCursor + 1, lineIdx, ptIdx, line);
}

} // namespace go
