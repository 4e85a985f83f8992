// Unit safety and capture flags, empty regions, groups of units joined by
// links, and the owners of the edge points.
#include "analysis/groups.h"

#include <algorithm>

#include "analysis/analysis_engine.h"
#include "board/geometry.h"
#include "board/rules.h"

namespace go {

namespace {

// Room for the unit numbers BuildGroups still has to visit: the first unit of
// a group plus one partner for every link it absorbs.
constexpr int GroupStackSize = MaxUnits + MaxLinks + 1;

// Returns the table index of the unit with that number, 0 when there is none.
int UnitIndex(const UnitTable& units, int count, int number) {
    // After a rebuild entry i holds number 2i - 1 (Black) or 2i (White).
    int guess = (number + 1) / 2;
    if (guess >= 1 && guess <= count && units[guess].Number == number) return guess;
    for (int i = 1; i <= count; ++i)
        if (units[i].Number == number) return i;
    return 0;
}

// Gives the safety a link adds to a unit whose partner has p liberties.
int LinkContribution(const LinkRec& l, int p) {
    switch (l.Kind) {
    case 'B':
    case 'C':
        return p - 2;
    case 'I':
        return p / 2;
    case 'H': {
        int16_t vx, vy;
        UnpackPoint(l.Vias[1], vx, vy);
        return EdgeDist(vx, vy) == 2 ? p - 2 : p / 3;
    }
    case 'K':
    case 'N':
        return p / 3;
    case 'O':
        return p / 4;
    default:
        return 0; // "E", "J", "S"
    }
}

// Returns the edge point of an edge link: the via on the first line.
bool EdgeLinkPoint(const LinkRec& l, PackedPoint& p) {
    switch (l.Kind) {
    case 'E':
        p = l.Vias[1];
        return true;
    case 'J':
        p = l.Vias[2];
        return true;
    case 'S':
        p = l.Vias[3];
        return true;
    default:
        return false;
    }
}

// Returns the edge index of an edge point; 0 for a point off the edge.
int EdgeNumber(const PackedPoint& p) {
    int16_t n = 0;
    EdgeIndex(p, n);
    return n >= 1 && n <= EdgePointCount ? n : 0;
}

// Marks every link of one colour's group on the edge it reaches.
void EdgeLinkOwners(AnalysisEngine& g, const LinkTable& links, int linkCount, int groupCount,
                    int offset) {
    // Groups are taken in number order and their links in table order, each
    // write replacing the last: the owner is the highest group number, and
    // among its links the last one in the table.
    std::array<int16_t, EdgePointCount + 1> best{};
    for (int j = 1; j <= linkCount; ++j) {
        const LinkRec& l = links[j];
        PackedPoint p;
        if (l.Group < 1 || l.Group > groupCount || !EdgeLinkPoint(l, p)) continue;
        int n = EdgeNumber(p);
        if (n == 0 || l.Group < best[n]) continue;
        best[n] = l.Group;
        g.an.EdgeOwner[n] = static_cast<int16_t>(l.Group + offset);
    }
}

} // namespace

// Scores the safety of every unit of one colour from its liberties and links,
// then sets the capture flags.
void UnitSafety(AnalysisEngine& g, UnitTable& units, int16_t unitCount, const LinkTable& links,
                int16_t linkCount) {
    const BoardMap& ban = g.b.BanMap;
    const int n = std::clamp<int>(unitCount, 0, MaxUnits);
    const int m = std::clamp<int>(linkCount, 0, MaxLinks);

    // Safety starts equal to Liberties; a lone stone in open space is safe.
    std::array<int, MaxUnits + 1> safety{};
    for (int i = 1; i <= n; ++i) {
        UnitRec& u = units[i];
        safety[i] = u.Safety;
        if (u.Liberties <= 1) continue;
        if (u.Size == 1 && u.Liberties == 4) {
            Colour enemy = (u.Number % 2 != 0) ? White : Black;
            int count = 0;
            for (int dx = -1; dx <= 1; dx += 2)
                for (int dy = -1; dy <= 1; dy += 2)
                    if (ban(u.Xu + dx, u.Yu + dy) == enemy) ++count;
            if (count == 0) safety[i] = 5;
        }
    }
    // Each link adds to both of its units according to the partner's
    // liberties; the sum does not depend on the order of the links.
    for (int j = 1; j <= m; ++j) {
        const LinkRec& l = links[j];
        int a = UnitIndex(units, n, l.UnitA);
        int b = l.UnitB > 0 ? UnitIndex(units, n, l.UnitB) : 0;
        if (a == 0 || b == 0 || a == b) continue; // edge links add nothing
        if (units[a].Liberties > 1) safety[a] += LinkContribution(l, units[b].Liberties);
        if (units[b].Liberties > 1) safety[b] += LinkContribution(l, units[a].Liberties);
    }
    for (int i = 1; i <= n; ++i) {
        if (units[i].Liberties <= 1) continue;
        units[i].Safety = static_cast<int16_t>(std::min(safety[i], 5));
    }
    for (int i = 1; i <= n; ++i) CaptureFlags(g, units[i]);
}

// Sets whether a unit can be captured or escape, and checks its liberty count
// against a fresh count.
void CaptureFlags(AnalysisEngine& g, UnitRec& u) {
    AnalysisState& an = g.an;
    u.Can_be_captured = false;
    u.Can_escape = true;
    if (u.Liberties == 1) {
        u.Can_be_captured = true;
        u.Can_escape = false;
        return;
    }
    int16_t stoneCount = 0, libCount = 0, nbrCount = 0;
    UnitList nbrs; // written by the fill up to nbrCount
    GetUnitByNum(g, u.Number, stoneCount, an.ScratchStones, libCount, an.ScratchLibs, nbrCount,
                 nbrs);
    if (libCount != u.Liberties) {
        g.trace().Consistency(
            "Something wrong in GOENVIR.\n  Liberties and DameNum do not agree\n");
    }
    if (u.Liberties == 2) {
        int count = std::clamp<int>(libCount, 0, MaxChainPoints);
        for (int k = 1; k <= count; ++k) {
            const PointRec& p = an.ScratchLibs[k];
            if (g.an.EmptyNbrMap(p.X, p.Y) < 2) u.Can_be_captured = true;
        }
    }
}

// Numbers the empty regions and lists those bordered by at most one colour.
void FindRegions(AnalysisEngine& g) {
    AnalysisState& an = g.an;
    BoardMap map = g.b.BanMap;
    an.EnclosedRegions[0] = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) an.RegionMap(x, y) = 0;

    // Every point enters the stack at most once, so a whole board fits.
    std::array<Point, BoardSize * BoardSize + 1> stack{};
    int r = 1;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            if (map(x, y) != Empty) continue;
            int nb = 0, nw = 0;
            map(x, y) = MarkM;
            an.RegionMap(x, y) = static_cast<int16_t>(r);
            int top = 0;
            stack[top++] = Point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            while (top > 0) {
                Point p = stack[--top];
                for (int d = 0; d < 4; ++d) {
                    int nx = p.X + DirX[d], ny = p.Y + DirY[d];
                    if (!OnBoard(nx, ny)) continue;
                    PosState v = map(nx, ny);
                    if (v == Empty) {
                        an.RegionMap(nx, ny) = static_cast<int16_t>(r);
                        map(nx, ny) = MarkM;
                        stack[top++] = Point{static_cast<int16_t>(nx), static_cast<int16_t>(ny)};
                    } else if (v == Black) {
                        ++nb;
                    } else if (v == White) {
                        ++nw;
                    }
                }
            }
            if (nb == 0 || nw == 0) {
                int k = an.EnclosedRegions[0] + 1; // regions never outnumber the points
                if (k <= MaxRegions) {
                    an.EnclosedRegions[0] = static_cast<int16_t>(k);
                    an.EnclosedRegions[k] = static_cast<int16_t>(r);
                }
            }
            ++r;
        }
    an.RegionCount = static_cast<int16_t>(r - 1);
}

// Joins the units of one colour through their links into groups, marking
// each group's stones and vias on GroupMap and GroupNumMap.
void BuildGroups(AnalysisEngine& g, Colour c, UnitTable& units, int16_t unitCount, LinkTable& links,
                 int16_t linkCount, GroupTable& groups, int16_t& groupCount) {
    AnalysisState& an = g.an;
    const int n = std::clamp<int>(unitCount, 0, MaxUnits);
    const int m = std::clamp<int>(linkCount, 0, MaxLinks);
    std::array<bool, MaxUnits + 1> unitDone{};
    std::array<bool, MaxLinks + 1> linkDone{};
    std::array<int16_t, GroupStackSize + 1> stack{};
    int top = 0;
    auto push = [&](int16_t v) {
        if (top < GroupStackSize) stack[++top] = v;
    };

    // The points of each unit number, gathered once from UnitMap, which the
    // group pass does not change: marking a unit then visits only its stones.
    constexpr int MaxNumber = 2 * MaxUnits;
    constexpr int Points = BoardSize * BoardSize;
    std::array<int16_t, MaxNumber + 1> head;
    head.fill(-1);
    std::array<int16_t, Points> next{};
    for (int p = Points - 1; p >= 0; --p) {
        int16_t u = g.b.UnitMap(p / BoardSize + 1, p % BoardSize + 1);
        if (u < 1 || u > MaxNumber) continue;
        next[p] = head[u];
        head[u] = static_cast<int16_t>(p);
    }
    auto markUnit = [&](int16_t u, int16_t group) {
        if (u < 1 || u > MaxNumber) {
            MarkUnit(g, u, group);
            return;
        }
        PosState colour = u % 2 != 0 ? Black : White;
        for (int p = head[u]; p >= 0; p = next[p]) {
            g.b.GroupMap(p / BoardSize + 1, p % BoardSize + 1) = colour;
            g.b.GroupNumMap(p / BoardSize + 1, p % BoardSize + 1) = group;
        }
    };

    int grp = 0;
    for (int i = 1; i <= n; ++i) {
        if (unitDone[i]) continue;
        top = 0;
        push(units[i].Number);
        bool odd = units[i].Number % 2 != 0;
        if (odd != (c == Black)) {
            g.trace().Consistency("Group colors wrong in GoEnvir  ");
        }
        if (grp < MaxGroups) ++grp; // a 101st group takes number 100 again
        if (grp > an.HighWater) an.HighWater = static_cast<int16_t>(grp);
        markUnit(units[i].Number, static_cast<int16_t>(grp));
        GroupRec& gr = groups[grp];
        gr.Owner = c;
        gr.Elem = 0;
        gr.X = units[i].Xu;
        gr.Y = units[i].Yu;
        auto absorb = [&]() {
            if (gr.Elem < 100) ++gr.Elem;
        };

        while (top > 0) {
            int16_t u = stack[top--];
            int j = UnitIndex(units, n, u);
            if (j == 0 || unitDone[j]) continue;
            units[j].GrpNum = static_cast<int16_t>(grp);
            unitDone[j] = true;
            absorb();
            markUnit(u, static_cast<int16_t>(grp));
            for (int k = 1; k <= m; ++k) {
                if (linkDone[k]) continue;
                LinkRec& l = links[k];
                if (l.UnitA == u) {
                    linkDone[k] = true;
                    l.Group = static_cast<int16_t>(grp);
                    MarkLink(g, c, static_cast<int16_t>(k), static_cast<int16_t>(grp));
                    if (l.UnitB != 0) push(l.UnitB);
                    absorb();
                } else if (l.UnitB == u) {
                    linkDone[k] = true;
                    l.Group = static_cast<int16_t>(grp);
                    MarkLink(g, c, static_cast<int16_t>(k), static_cast<int16_t>(grp));
                    push(l.UnitA);
                    absorb();
                }
            }
        }
        GroupExtent(g, groups, static_cast<int16_t>(grp));
        GroupRegions(g, groups, static_cast<int16_t>(grp));
        if (g.DebugOn)
            g.trace().ShowGroup(c, static_cast<int16_t>(grp), static_cast<int16_t>(m),
                                static_cast<int16_t>(n), g.an);
    }
    groupCount = static_cast<int16_t>(grp);
}

// Marks the stones of a unit with a group number.
void MarkUnit(AnalysisEngine& g, int16_t number, int16_t group) {
    BoardState& b = g.b;
    PosState colour = number % 2 != 0 ? Black : White;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (b.UnitMap(x, y) == number) {
                b.GroupMap(x, y) = colour;
                b.GroupNumMap(x, y) = group;
            }
}

// Marks the via points of one link of a colour with a group number.
void MarkLink(AnalysisEngine& g, Colour c, int16_t index, int16_t group) {
    if (index < 1 || index > MaxLinks) return;
    const LinkRec& l = c == Black ? g.an.BlackLinks[index] : g.an.WhiteLinks[index];
    for (int k = 1; k <= 4; ++k) {
        if (l.Vias[k].X == 'x') continue;
        int16_t x, y;
        UnpackPoint(l.Vias[k], x, y);
        g.b.GroupMap(x, y) = c;
        g.b.GroupNumMap(x, y) = group;
    }
}

// Counts the points of a group and measures its extent.
void GroupExtent(AnalysisEngine& g, GroupTable& groups, int16_t group) {
    if (group < 1 || group > MaxGroups) return;
    BoardState& b = g.b;
    GroupRec& gr = groups[group];
    gr.Pnts = 0;
    gr.MinX = 20;
    gr.MaxX = 0;
    gr.MaxY = 0;
    gr.MinY = 20;
    for (int16_t x = 1; x <= BoardSize; ++x)
        for (int16_t y = 1; y <= BoardSize; ++y) {
            if (b.GroupMap(x, y) != gr.Owner || b.GroupNumMap(x, y) != group) continue;
            gr.MinX = std::min(gr.MinX, x);
            gr.MaxX = std::max(gr.MaxX, x);
            gr.MaxY = std::max(gr.MaxY, y);
            gr.MinY = std::min(gr.MinY, y);
            ++gr.Pnts;
        }
}

// Counts the distinct enclosed regions that hold a point of a group.
void GroupRegions(AnalysisEngine& g, GroupTable& groups, int16_t group) {
    if (group < 1 || group > MaxGroups) return;
    const BoardState& b = g.b;
    const AnalysisState& an = g.an;
    GroupRec& gr = groups[group];
    gr.Regions = 0;
    const int enclosed = std::clamp<int>(an.EnclosedRegions[0], 0, MaxRegions);
    std::array<int16_t, MaxRegions + 1> seen{};
    int seenCount = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            if (b.GroupMap(x, y) != gr.Owner || b.GroupNumMap(x, y) != group) continue;
            int16_t r = an.RegionMap(x, y);
            if (r <= 0) continue;
            bool isEnclosed = false;
            for (int k = 1; k <= enclosed && !isEnclosed; ++k)
                isEnclosed = an.EnclosedRegions[k] == r;
            if (!isEnclosed) continue;
            bool known = false;
            for (int k = 1; k <= seenCount && !known; ++k) known = seen[k] == r;
            if (known || seenCount >= MaxRegions) continue;
            seen[++seenCount] = r;
            ++gr.Regions;
        }
}

// Finds the owner of each of the 72 edge points and closes the gaps between
// points of the same owner.
void EdgeOwners(AnalysisEngine& g) {
    AnalysisState& an = g.an;
    std::array<int16_t, 101>& owner = an.EdgeOwner;
    for (int i = 0; i <= EdgePointCount; ++i) owner[i] = 0;

    EdgeLinkOwners(g, an.BlackLinks, std::clamp<int>(an.BlackLinkCount, 0, MaxLinks),
                   an.BlackGroupCount, 0);
    EdgeLinkOwners(g, an.WhiteLinks, std::clamp<int>(an.WhiteLinkCount, 0, MaxLinks),
                   an.WhiteGroupCount, 100);

    for (int i = 1; i <= EdgePointCount; ++i) {
        if (owner[i] != 0) continue;
        PackedPoint p;
        EdgePoint(i, p);
        PosState state = Empty;
        int16_t grp = 0;
        FindPos(g, p, state, grp);
        if (state == Black)
            owner[i] = grp;
        else if (state == White)
            owner[i] = static_cast<int16_t>(grp + 100);
    }

    // Close the gaps between two indices of the same owner, once around.
    auto owned = [&](int i) { return i >= 1 && i <= EdgePointCount && owner[i] != 0; };
    int pos = 1;
    for (;;) {
        int a = pos;
        while (a <= EdgePointCount && !owned(a)) ++a;
        if (a > EdgePointCount) break;
        int s = a;
        while (s <= EdgePointCount && owned(s)) ++s;
        if (s > EdgePointCount) break;
        int16_t v = owner[s - 1];
        int t = s;
        while (t <= EdgePointCount && !owned(t)) ++t;
        if (owned(t) && owner[t] == v)
            for (int i = s; i < t; ++i) owner[i] = v;
        if (t >= EdgePointCount) break;
        pos = t;
    }

    // Wrap around the corner at A1, between the last owned index and the first.
    if (!owned(1)) {
        int f = 1;
        while (f <= EdgePointCount && !owned(f)) ++f;
        int l = EdgePointCount;
        while (l >= 1 && !owned(l)) --l;
        if (f <= EdgePointCount && owner[f] == owner[l]) {
            int16_t v = owner[f];
            for (int i = 1; i <= f; ++i) owner[i] = v;
            for (int i = l; i <= EdgePointCount; ++i) owner[i] = v;
        }
    }

    if (g.DebugOn) {
        for (int i = 1; i <= EdgePointCount; ++i) {
            PackedPoint p;
            EdgePoint(i, p);
            MarkPacked(g.trace(), p, RightAlign(owner[i], 3), 6);
        }
        g.trace().Pause();
        for (int i = 1; i <= EdgePointCount; ++i) {
            PackedPoint p;
            EdgePoint(i, p);
            UnmarkPacked(g.trace(), p);
        }
    }
}

// Gives the state of a point and, for a stone, the group of its unit.
void FindPos(AnalysisEngine& g, const PackedPoint& p, PosState& state, int16_t& groupNum) {
    int16_t x = 0, y = 0;
    UnpackPoint(p, x, y);
    state = g.b.BanMap(x, y);
    groupNum = 0;
    if (state == Empty || !OnBoard(x, y)) return;
    const int16_t u = g.b.UnitMap(x, y);
    const AnalysisState& an = g.an;
    const UnitTable& units = state == Black ? an.BlackUnits : an.WhiteUnits;
    const int count =
        std::min<int>(state == Black ? an.BlackUnitCount : an.WhiteUnitCount, MaxUnits);
    for (int i = 1; i <= count; ++i) {
        if (units[i].Number == u) {
            groupNum = units[i].GrpNum;
            return;
        }
    }
    g.trace().StoneWithoutUnit(x, y, state, u);
}

} // namespace go
