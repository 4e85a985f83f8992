// Links: the seven shapes between stones of two units of one colour, the
// three edge links from a stone to the board edge, and the contested pairs
// of a Black and a White link that share a via point.
#include "analysis/links.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>

#include "analysis/analysis_engine.h"
#include "board/rules.h"

namespace go {

namespace {

// The knight and large-knight steps (p, q) in the order their vias are kept.
struct Step {
    int p, q;
};
constexpr std::array<Step, 2> KnightSteps{{{1, 0}, {1, 1}}};
constexpr std::array<Step, 4> LargeKnightSteps{{{1, 0}, {1, 1}, {2, 0}, {2, 1}}};

// Tells whether a link record is the blank one.
bool IsBlank(const LinkRec& l) {
    if (l.Kind != 'X' || l.UnitA != 0 || l.UnitB != 0 || l.Group != 0) return false;
    if (!(l.StoneA == NoPoint) || !(l.StoneB == NoPoint)) return false;
    for (const PackedPoint& v : l.Vias)
        if (!(v == NoPoint)) return false;
    return true;
}

// Blanks a link table: its valid entries and any entries left beyond the
// count (the tables are filled from 1, so the first blank one ends them).
void ClearTable(LinkTable& t, int count) {
    for (int i = 1; i <= MaxLinks; ++i) {
        if (i > count && IsBlank(t[i])) break;
        t[i] = EmptyLinkRec;
    }
}

// Tells whether a via slot holds a point.
bool UsedVia(const PackedPoint& v) {
    return v.X != 'x';
}

// The stone pair a shape test looks at, and the work map it reads.
struct ShapeTest {
    const BoardMap& map;
    int ax, ay, bx, by;
    PosState own;

    // Tells whether the point is empty in the work map (a used via is not).
    bool IsEmpty(int x, int y) const { return map(x, y) == Empty; }
    // Tells whether the point holds a stone of the link's colour.
    bool IsOwn(int x, int y) const { return map(x, y) == own; }
    // Swaps the stones unless the condition holds.
    void OrderBy(bool keep) {
        if (keep) return;
        std::swap(ax, bx);
        std::swap(ay, by);
    }
};

// Stores the via points of a link from slot 1.
void SetVias(LinkRec& l, std::initializer_list<PackedPoint> vias) {
    int k = 1;
    for (const PackedPoint& v : vias) l.Vias[k++] = v;
}

// Recognises a bamboo joint: two stones two apart on a line and a side pair
// beside them, both middle points empty (the later variant wins).
bool BambooShape(ShapeTest t, LinkRec& l) {
    bool found = false;
    if (t.ax == t.bx && std::abs(t.by - t.ay) == 2) {
        t.OrderBy(t.ay < t.by);
        const int x = t.ax, y = t.ay;
        if (t.IsEmpty(x, y + 1) && t.IsEmpty(x + 1, y + 1) && t.IsOwn(x + 1, y + 2) &&
            t.IsOwn(x + 1, y)) {
            SetVias(l, {Pack(x, y + 1), Pack(x + 1, y + 1)});
            found = true;
        }
        if (t.IsEmpty(x, y + 1) && t.IsEmpty(x - 1, y + 1) && t.IsOwn(x - 1, y + 2) &&
            t.IsOwn(x - 1, y)) {
            SetVias(l, {Pack(x, y + 1), Pack(x - 1, y + 1)});
            found = true;
        }
    } else if (t.ay == t.by && std::abs(t.bx - t.ax) == 2) {
        t.OrderBy(t.ax < t.bx);
        const int x = t.ax, y = t.ay;
        if (t.IsEmpty(x + 1, y) && t.IsEmpty(x + 1, y + 1) && t.IsOwn(x + 2, y + 1) &&
            t.IsOwn(x, y + 1)) {
            SetVias(l, {Pack(x + 1, y), Pack(x + 1, y + 1)});
            found = true;
        }
        if (t.IsEmpty(x + 1, y) && t.IsEmpty(x + 1, y - 1) && t.IsOwn(x + 2, y - 1) &&
            t.IsOwn(x, y - 1)) {
            SetVias(l, {Pack(x + 1, y), Pack(x + 1, y - 1)});
            found = true;
        }
    }
    if (found) l.Kind = 'B';
    return found;
}

// Recognises diagonal neighbours: "C" with both crossing points empty, "H"
// with exactly one.
bool DiagonalShape(const ShapeTest& t, LinkRec& l) {
    if (std::abs(t.bx - t.ax) != 1 || std::abs(t.by - t.ay) != 1) return false;
    const bool e1 = t.IsEmpty(t.ax, t.by);
    const bool e2 = t.IsEmpty(t.bx, t.ay);
    if (e1 && e2) {
        l.Kind = 'C';
        SetVias(l, {Pack(t.ax, t.by), Pack(t.bx, t.ay)});
        return true;
    }
    if (e1 || e2) {
        l.Kind = 'H';
        SetVias(l, {e1 ? Pack(t.ax, t.by) : Pack(t.bx, t.ay)});
        return true;
    }
    return false;
}

// Recognises a one-point jump with its middle point empty.
bool JumpShape(ShapeTest t, LinkRec& l) {
    if (t.ax == t.bx && std::abs(t.by - t.ay) == 2) {
        t.OrderBy(t.ay < t.by);
        if (!t.IsEmpty(t.ax, t.ay + 1)) return false;
        SetVias(l, {Pack(t.ax, t.ay + 1)});
    } else if (t.ay == t.by && std::abs(t.bx - t.ax) == 2) {
        t.OrderBy(t.ax < t.bx);
        if (!t.IsEmpty(t.ax + 1, t.ay)) return false;
        SetVias(l, {Pack(t.ax + 1, t.ay)});
    } else {
        return false;
    }
    l.Kind = 'I';
    return true;
}

// Checks the points of a knight-like shape, stepping along the long side of
// its box with sign s, and keeps them as vias when all are empty.
template <size_t N>
bool SteppedShape(const ShapeTest& t, const std::array<Step, N>& steps, bool alongX, int s,
                  char kind, LinkRec& l) {
    std::array<PackedPoint, N> vias;
    for (size_t k = 0; k < N; ++k) {
        const int x = alongX ? t.ax + steps[k].p * s : t.ax + steps[k].q;
        const int y = alongX ? t.ay + steps[k].q : t.ay + steps[k].p * s;
        if (!t.IsEmpty(x, y)) return false;
        vias[k] = Pack(x, y);
    }
    for (size_t k = 0; k < N; ++k) l.Vias[k + 1] = vias[k];
    l.Kind = kind;
    return true;
}

// Recognises a knight's move ("K", long side 2) or a large knight's move
// ("O", long side 3) with the points of its box between the stones empty.
template <size_t N>
bool KnightShape(ShapeTest t, const std::array<Step, N>& steps, int longSide, char kind,
                 LinkRec& l) {
    if (std::abs(t.bx - t.ax) == longSide && std::abs(t.by - t.ay) == 1) {
        t.OrderBy(t.ay < t.by);
        return SteppedShape(t, steps, true, t.bx > t.ax ? 1 : -1, kind, l);
    }
    if (std::abs(t.bx - t.ax) == 1 && std::abs(t.by - t.ay) == longSide) {
        t.OrderBy(t.ax < t.bx);
        return SteppedShape(t, steps, false, t.by > t.ay ? 1 : -1, kind, l);
    }
    return false;
}

// Recognises a two-point jump with both points between the stones empty.
bool TwoJumpShape(ShapeTest t, LinkRec& l) {
    if (t.ax == t.bx && std::abs(t.by - t.ay) == 3) {
        t.OrderBy(t.ay < t.by);
        if (!t.IsEmpty(t.ax, t.ay + 1) || !t.IsEmpty(t.ax, t.ay + 2)) return false;
        SetVias(l, {Pack(t.ax, t.ay + 1), Pack(t.ax, t.ay + 2)});
    } else if (t.ay == t.by && std::abs(t.bx - t.ax) == 3) {
        t.OrderBy(t.ax < t.bx);
        if (!t.IsEmpty(t.ax + 1, t.ay) || !t.IsEmpty(t.ax + 2, t.ay)) return false;
        SetVias(l, {Pack(t.ax + 1, t.ay), Pack(t.ax + 2, t.ay)});
    } else {
        return false;
    }
    l.Kind = 'N';
    return true;
}

// Tries the shapes of one distance on stones a and b of colour c.
bool MatchShape(const BoardMap& map, Colour c, int dist, const PointRec& a, const PointRec& b,
                LinkRec& l) {
    const ShapeTest t{map, a.X, a.Y, b.X, b.Y, c};
    switch (dist) {
    case 2:
        return BambooShape(t, l) || DiagonalShape(t, l) || JumpShape(t, l);
    case 3:
        return KnightShape(t, KnightSteps, 2, 'K', l) || TwoJumpShape(t, l);
    case 4:
        return KnightShape(t, LargeKnightSteps, 3, 'O', l);
    default:
        return false;
    }
}

// The stones of one unit, as GetUnitByNum lists them.
struct UnitStones {
    const PointRec* stones = nullptr;
    int count = 0;
};

// A point of a work list, left unset until written.
struct XY {
    int16_t x, y;
};

// The work copy of the board for one pair of units, kept in TempMap and
// made afresh for every pair.  After the first pair, putting back the
// points the previous pair marked gives the same fresh copy without
// copying the whole board (the position does not change meanwhile).
class PairMap {
  public:
    explicit PairMap(AnalysisEngine& g) : g_(g) {}

    // Makes TempMap a fresh copy of the board.
    void Begin() {
        BoardMap& work = g_.b.TempMap;
        if (!copied_) {
            work = g_.b.BanMap;
            copied_ = true;
        } else {
            for (int k = 0; k < marked_; ++k)
                work(marks_[k].x, marks_[k].y) = g_.b.BanMap(marks_[k].x, marks_[k].y);
        }
        marked_ = 0;
    }
    // Marks a via point as used for the rest of the pair.
    void Mark(int x, int y) {
        g_.b.TempMap(x, y) = MarkM;
        if (marked_ < static_cast<int>(marks_.size()))
            marks_[marked_++] = XY{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        else
            copied_ = false; // too many to put back: copy the board next time
    }
    // Forgets the marks after TempMap was written elsewhere.
    void Forget() { copied_ = false; }
    // Gives the work map the shape tests read.
    const BoardMap& Map() const { return g_.b.TempMap; }

  private:
    AnalysisEngine& g_;
    bool copied_ = false;
    int marked_ = 0;
    // Only empty points become vias, each once per pair.
    std::array<XY, BoardSize * BoardSize> marks_;
};

// Tries the shapes of one distance on stones sta and stb of units a and b;
// a link found is added and its vias marked in the pair's work map.
void TryStonePair(AnalysisEngine& g, PairMap& work, Colour c, int dist, int16_t a,
                  const PointRec& sta, int16_t b, const PointRec& stb) {
    LinkRec l = EmptyLinkRec;
    if (!MatchShape(work.Map(), c, dist, sta, stb, l)) return;
    l.UnitA = a;
    l.UnitB = b;
    PackRec(sta, l.StoneA);
    PackRec(stb, l.StoneB);
    AddLink(g, c, l);
    for (int k = 1; k <= 4; ++k) {
        if (!UsedVia(l.Vias[k])) continue;
        int16_t vx = 0, vy = 0;
        UnpackPoint(l.Vias[k], vx, vy);
        work.Mark(vx, vy);
    }
}

// Two stones of a pair of units, by their places in the units' lists.
struct StonePair {
    int16_t i, j;
};
// A stone has 4 * d points at distance d, and a unit's list holds each of
// its points once: room for the pairs at distance d of two lists of any
// length, and where they start in one array for distances 2, 3 and 4.
constexpr int PairsAt(int dist) {
    return 4 * dist * MaxChainPoints;
}
constexpr int PairStart(int dist) {
    return dist <= 2 ? 0 : PairStart(dist - 1) + PairsAt(dist - 1);
}
constexpr int StonePairRoom = PairStart(4) + PairsAt(4);

// Finds the links between the stones of units a and b: all distance-2 links
// first, then distance 3, then 4, each pass over the stones of a (outer) and
// of b (inner); a via once used is not empty for the rest of the pair.
void LinkStones(AnalysisEngine& g, PairMap& work, Colour c, int16_t a, UnitStones sa, int16_t b,
                UnitStones sb) {
    work.Begin();
    // The pairs at each distance, gathered in one pass in the order the three
    // passes over distances 2, 3 and 4 meet them: the marks a link leaves
    // change the shapes found, not which pairs are tried.
    std::array<StonePair, StonePairRoom> pairs; // set up to the counts
    std::array<int, 3> counts{};
    for (int i = 1; i <= sa.count; ++i) {
        const PointRec& sta = sa.stones[i];
        for (int j = 1; j <= sb.count; ++j) {
            const PointRec& stb = sb.stones[j];
            const int dist = std::abs(stb.X - sta.X) + std::abs(stb.Y - sta.Y);
            if (dist < 2 || dist > 4) continue;
            int& n = counts[static_cast<size_t>(dist - 2)];
            if (n >= PairsAt(dist)) IndexFault("StonePairs", n);
            pairs[static_cast<size_t>(PairStart(dist) + n)] =
                StonePair{static_cast<int16_t>(i), static_cast<int16_t>(j)};
            ++n;
        }
    }
    for (int dist = 2; dist <= 4; ++dist)
        for (int k = 0; k < counts[static_cast<size_t>(dist - 2)]; ++k) {
            const StonePair& p = pairs[static_cast<size_t>(PairStart(dist) + k)];
            TryStonePair(g, work, c, dist, a, sa.stones[p.i], b, sb.stones[p.j]);
        }
}

// Stone lists of the units of one colour, made once per unit while the
// links of that colour are built (the position does not change meanwhile).
// Each list is the one GetUnitByNum gives: the flood fill over stones of the
// number's colour from the first point (X outer, Y inner) holding the
// number, in the same direction and stack order; only the stones are kept.
class StoneCache {
  public:
    explicit StoneCache(AnalysisEngine& g) : g_(g) {
        offset_.fill(-1);
        first_.fill(Point{0, 0});
        const IntMap& um = g.b.UnitMap;
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y) {
                const int16_t v = um(x, y);
                if (v >= 1 && v <= MaxNumber && first_[v].X == 0)
                    first_[v] = Point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            }
    }

    // Gives the stones of the unit at index i of the table, number u; false
    // when they cannot be kept here (the caller then fetches them itself).
    bool Get(int i, int16_t u, UnitStones& out) {
        if (i < 1 || i > MaxUnits || u < 1 || u > MaxNumber || offset_[i] == Uncached) return false;
        if (offset_[i] < 0) {
            const Point start = first_[u];
            int count = 0;
            if (used_ >= static_cast<int>(store_.size()) ||
                (start.X != 0 && !Fill(i, start, (u % 2 != 0) ? Black : White, count))) {
                offset_[i] = Uncached; // a second fill with the same stamp would go wrong
                return false;
            }
            offset_[i] = used_;
            size_[i] = count;
            used_ += count + 1;
        }
        out = UnitStones{&store_[offset_[i]], size_[i]};
        return true;
    }

  private:
    static constexpr int MaxNumber = 2 * MaxUnits;
    static constexpr int Uncached = -2;

    // Fills the stones of colour c from start into the store after used_,
    // marking visited points with the stamp i.
    bool Fill(int i, Point start, Colour c, int& count) {
        const BoardMap& ban = g_.b.BanMap;
        const int base = used_; // store_[base] plays the unused entry 0
        int top = 0;
        count = 0;
        auto add = [&](int x, int y) {
            if (base + count + 1 >= static_cast<int>(store_.size())) return false;
            ++count;
            store_[base + count] = PointRec{static_cast<int16_t>(x), static_cast<int16_t>(y), 0};
            seen_[x * BoardMap::Side + y] = static_cast<int16_t>(i);
            stack_[top++] = XY{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            return true;
        };
        if (!add(start.X, start.Y)) return false;
        while (top > 0) {
            const XY p = stack_[--top];
            for (int d = 0; d < 4; ++d) {
                const int nx = p.x + DirX[d];
                const int ny = p.y + DirY[d];
                if (!OnBoard(nx, ny) || seen_[nx * BoardMap::Side + ny] == i || ban(nx, ny) != c)
                    continue;
                if (!add(nx, ny)) return false;
            }
        }
        return true;
    }

    AnalysisEngine& g_;
    std::array<Point, MaxNumber + 1> first_;
    std::array<int, MaxUnits + 1> offset_;
    std::array<int, MaxUnits + 1> size_{};
    // Each stone is in one unit: the stones and one header per unit fit.
    std::array<PointRec, 2 * (MaxChainPoints + 1)> store_;
    std::array<int16_t, BoardMap::Side * BoardMap::Side> seen_{};
    std::array<XY, BoardSize * BoardSize> stack_; // each stone is pushed once
    int used_ = 0;
};

// Returns the largest of 0 and the four differences between two extents.
inline int Gap(const UnitRec& u1, const UnitRec& u2) {
    int gap = 0;
    gap = std::max(gap, u2.MinX - u1.MaxX);
    gap = std::max(gap, u1.MinX - u2.MaxX);
    gap = std::max(gap, u1.MinY - u2.MaxY);
    gap = std::max(gap, u2.MinY - u1.MaxY);
    return gap;
}

// Returns the board index of a via written in packed letters a..s, or -1
// for a free slot or a letter outside that range.
int ViaIndex(const PackedPoint& v) {
    if (v.X < 'a' || v.X > 's' || v.Y < 'a' || v.Y > 's') return -1;
    return (v.X - 'a' + 1) * BoardMap::Side + (v.Y - 'a' + 1);
}

// Returns the first White link with a used via equal to v, 0 when none.
int FirstWhiteWith(const AnalysisState& an, const PackedPoint& v) {
    for (int j = 1; j <= an.WhiteLinkCount; ++j)
        for (int m = 1; m <= 4; ++m)
            if (UsedVia(an.WhiteLinks[j].Vias[m]) && an.WhiteLinks[j].Vias[m] == v) return j;
    return 0;
}

// Builds the edge link from (x, y) toward the edge, l points long, when the
// stone is of colour c and nothing stands between it and the edge.
void EdgeLink(AnalysisEngine& g, Colour c, int x, int y, int dx, int dy, int l, char kind) {
    const IntMap& um = g.b.UnitMap;
    const int16_t u = um(x, y);
    if (u <= 0 || (u % 2 != 0) != (c == Black)) return;
    for (int k = 1; k <= l; ++k)
        if (um(x + k * dx, y + k * dy) > 0) return;
    LinkRec link = EmptyLinkRec;
    link.Kind = kind;
    link.UnitA = u;
    link.UnitB = 0;
    PackPoint(x, y, link.StoneA);
    for (int k = 1; k <= l; ++k) PackPoint(x + k * dx, y + k * dy, link.Vias[k]);
    AddLink(g, c, link);
}

} // namespace

// Rebuilds both colours' link tables and then the contested pairs.
void LinksStep(AnalysisEngine& g) {
    AnalysisState& an = g.an;
    ClearTable(an.BlackLinks, an.BlackLinkCount);
    ClearTable(an.WhiteLinks, an.WhiteLinkCount);
    an.BlackLinkCount = 0;
    an.WhiteLinkCount = 0;
    BuildLinks(g, Black);
    BuildLinks(g, White);
    FindContested(g);
}

// Finds all links of colour c: between every two units whose extents lie
// within 4 of each other (the earlier unit of the scan as UnitA), then to
// the edges; then takes the count copy.
void BuildLinks(AnalysisEngine& g, Colour c) {
    AnalysisState& an = g.an;
    const UnitTable& units = c == Black ? an.BlackUnits : an.WhiteUnits;
    const int n = std::clamp<int>(c == Black ? an.BlackUnitCount : an.WhiteUnitCount, 0, MaxUnits);
    StoneCache cache(g);
    PairMap work(g);
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (Gap(units[i], units[j]) > 4) continue;
            UnitStones sa, sb;
            if (!cache.Get(i, units[i].Number, sa) || !cache.Get(j, units[j].Number, sb)) {
                LinkUnits(g, c, units[i].Number, units[j].Number);
                work.Forget();
                continue;
            }
            if (sa.count > 0 && sb.count > 0)
                LinkStones(g, work, c, units[i].Number, sa, units[j].Number, sb);
        }
    }
    EdgeLinks(g, c);
    if (c == Black)
        an.BlackLinkCountCopy = an.BlackLinkCount;
    else
        an.WhiteLinkCountCopy = an.WhiteLinkCount;
}

// Finds the links between the stones of units a and b of colour c.
void LinkUnits(AnalysisEngine& g, Colour c, int16_t a, int16_t b) {
    PointList stonesA, stonesB, libs;
    UnitList nbrs;
    int16_t ca = 0, cb = 0, lc = 0, nc = 0;
    GetUnitByNum(g, a, ca, stonesA, lc, libs, nc, nbrs);
    GetUnitByNum(g, b, cb, stonesB, lc, libs, nc, nbrs);
    if (ca <= 0 || cb <= 0) return;
    PairMap work(g);
    LinkStones(g, work, c, a, UnitStones{stonesA.data(), std::min<int>(ca, MaxChainPoints)}, b,
               UnitStones{stonesB.data(), std::min<int>(cb, MaxChainPoints)});
}

// Returns the gap between the extents of two units (0 when they overlap or
// touch in both directions).
int BoxGap(const UnitRec& u1, const UnitRec& u2) {
    return std::max(
        {0, u2.MinX - u1.MaxX, u1.MinX - u2.MaxX, u1.MinY - u2.MaxY, u2.MinY - u1.MaxY});
}

// Appends a link to colour c's table; a full table keeps what it holds.
void AddLink(AnalysisEngine& g, Colour c, const LinkRec& l) {
    LinkTable& t = c == Black ? g.an.BlackLinks : g.an.WhiteLinks;
    int16_t& count = c == Black ? g.an.BlackLinkCount : g.an.WhiteLinkCount;
    if (count < 0 || count >= MaxLinks) return;
    ++count;
    t[count] = l;
}

// Finds the edge links of colour c: from stones on the 2nd, 3rd and 4th
// lines ("E", "J", "S") with nothing between them and the edge, side by
// side (south, north, west, east), one link per stone and side.
void EdgeLinks(AnalysisEngine& g, Colour c) {
    static constexpr char Kinds[] = {' ', 'E', 'J', 'S'};
    for (int l = 1; l <= 3; ++l) {
        const char kind = Kinds[l];
        for (int x = l + 1; x <= 19 - l; ++x) EdgeLink(g, c, x, l + 1, 0, -1, l, kind);
        for (int x = l + 1; x <= 19 - l; ++x) EdgeLink(g, c, x, 19 - l, 0, 1, l, kind);
        for (int y = l + 1; y <= 19 - l; ++y) EdgeLink(g, c, l + 1, y, -1, 0, l, kind);
        for (int y = l + 1; y <= 19 - l; ++y) EdgeLink(g, c, 19 - l, y, 1, 0, l, kind);
    }
}

// Finds the contested pairs: for each via of each Black link, the first
// White link that has the same via; at most MaxContested pairs.
void FindContested(AnalysisEngine& g) {
    AnalysisState& an = g.an;
    for (int i = 1; i <= MaxContested; ++i) {
        an.ContestedBlack[i] = EmptyLinkRec;
        an.ContestedWhite[i] = EmptyLinkRec;
    }
    an.ContestedCount = 0;
    const int nb = an.BlackLinkCount;
    const int nw = an.WhiteLinkCount;
    if (nb <= 0 || nb > MaxLinks || nw <= 0 || nw > MaxLinks) return;
    // The first White link through each point, so that a search over the
    // White links is one look-up.
    std::array<int16_t, BoardMap::Side * BoardMap::Side> firstWhite{};
    for (int j = nw; j >= 1; --j)
        for (int m = 1; m <= 4; ++m) {
            const int at = ViaIndex(an.WhiteLinks[j].Vias[m]);
            if (at >= 0) firstWhite[at] = static_cast<int16_t>(j);
        }
    for (int i = 1; i <= nb; ++i) {
        const LinkRec& bl = an.BlackLinks[i];
        for (int k = 1; k <= 4; ++k) {
            const PackedPoint& via = bl.Vias[k];
            if (!UsedVia(via)) continue;
            const int at = ViaIndex(via);
            const int j = at >= 0 ? firstWhite[at] : FirstWhiteWith(an, via);
            if (j == 0) continue;
            const LinkRec& wl = an.WhiteLinks[j];
            for (int m = 1; m <= 4; ++m) {
                if (!UsedVia(wl.Vias[m]) || !(wl.Vias[m] == via)) continue;
                ++an.ContestedCount;
                an.ContestedBlack[an.ContestedCount] = bl;
                an.ContestedWhite[an.ContestedCount] = wl;
                if (an.ContestedCount >= MaxContested) return;
            }
        }
    }
}

// Sets a link record to the blank one.
void ClearLink(LinkRec& l) {
    l = EmptyLinkRec;
}

} // namespace go
