// The unit move generators: they read the units and groups of the last
// analysis pass and add merit to MeritMap through Bump.
#include "movegen/unit_moves.h"

#include <algorithm>

#include "analysis/units.h"
#include "board/bump.h"
#include "board/geometry.h"
#include "board/rules.h"
#include "movegen/engine.h"
#include "movegen/influence.h"

namespace go {

namespace {

// State holds this value beside the BanMap colours, so it must differ from Empty, Black and White.
// The neighbour counts in SelfAtari then pass over the edge without a test of their own.
constexpr uint8_t OffBoard = 3;

// The unit table of a colour and its count.
const UnitTable& UnitsOf(const Engine& g, Colour c) {
    // Any colour other than Black selects the White table, so callers pass one of the two stone
    // colours.
    return c == Black ? g.an.BlackUnits : g.an.WhiteUnits;
}
int UnitCountOf(const Engine& g, Colour c) {
    const int n = c == Black ? g.an.BlackUnitCount : g.an.WhiteUnitCount;
    // The clamp keeps loops that run from 1 to the count inside the table, even when the stored
    // count is negative or too large.
    return std::clamp(n, 0, MaxUnits);
}

// One unit as GetUnitByNum finds it, in lists of its own.
struct UnitInfo {
    // The lists are filled from entry 1, and only the entries up to the matching count belong to
    // the unit.
    int16_t stones = 0, libCount = 0, nbrCount = 0;
    PointList stoneList{}, libs{};
    UnitList nbrs{};
};
void FetchUnit(Engine& g, int16_t number, UnitInfo& u) {
    // The counts are cleared but the lists are not, so a reused record may still hold points of an
    // earlier unit beyond its counts. Readers must stop at the counts.
    u.stones = u.libCount = u.nbrCount = 0;
    GetUnitByNum(g, number, u.stones, u.stoneList, u.libCount, u.libs, u.nbrCount, u.nbrs);
}

std::string PointName(int x, int y, int width) {
    // The column is checked before it indexes ColLetters, and one outside 0..BoardSize prints as
    // '?'. The row is printed as it comes.
    const char letter = (x >= 0 && x <= BoardSize) ? ColLetters[x] : '?';
    return std::string(1, letter) + RightAlign(y, width);
}

// Tells whether the map value at p lies in lo..hi.
bool InRange(const IntMap& m, const PointRec& p, int lo, int hi) {
    const int v = m(p.X, p.Y);
    return v >= lo && v <= hi;
}

} // namespace

// Describes the four neighbours of p: their states, units and liberties.
void NeighbourInfo(Engine& g, const PointRec& p, NeighbourRec& n) {
    for (int d = 0; d < 4; ++d) {
        const int nx = p.X + DirX[d], ny = p.Y + DirY[d];
        // All three fields get their off-board values before the test below can skip the
        // direction, so a reused record keeps nothing from its last point. DirX and DirY count
        // from 0 and the record from 1, hence d + 1.
        n.State[d + 1] = OffBoard;
        n.Unit[d + 1] = 0;
        n.Libs[d + 1] = 0;
        if (!OnBoard(nx, ny)) continue;
        const PosState s = g.b.BanMap(nx, ny);
        n.State[d + 1] = s;
        if (s == Black || s == White) {
            n.Unit[d + 1] = g.b.UnitMap(nx, ny);
            // The liberties are counted on BanMap at the time of the call, while the unit number
            // is read from UnitMap.
            n.Libs[d + 1] = static_cast<int16_t>(CountLiberties(nx, ny, g.b.BanMap));
        }
    }
}

// Tells whether an own stone at p would be left with at most one liberty.
bool SelfAtari(Engine& g, const PointRec& p) {
    // The test is made for the side to move. The point p must be empty, because the sums below
    // treat it as a liberty of each own chain beside it.
    const Colour own = g.b.SideToMove, opp = g.b.Opponent;
    NeighbourRec n;
    NeighbourInfo(g, p, n);
    int e = 0, o = 0, h = 0;
    for (int d = 1; d <= 4; ++d) {
        if (n.State[d] == Empty) ++e;
        if (n.State[d] == own) ++o;
        if (n.State[d] == opp) ++h;
    }
    // Two empty neighbours are already two liberties, so the chains need no look.
    if (e >= 2) return false;
    int l = 0;
    if (o > 0) {
        // Each own neighbour brings its liberties less p itself, which the move fills. This first
        // sum may count a point twice, when two neighbours belong to one chain or their chains
        // share a liberty.
        for (int d = 1; d <= 4; ++d)
            if (n.State[d] == own) l += n.Libs[d] - 1;
        if (l + e > 1) {
            if (o == 1) return false;
            // Several own chains: their liberties counted once each.
            std::array<Point, BoardSize * BoardSize + 1> seen{};
            // Two neighbours of one chain with 2 liberties first give l = 1 + 1 = 2, which looks
            // like enough. The list of distinct points holds 2, and less p that leaves l = 1, so
            // with e = 0 the test goes on.
            int count = 0;
            for (int d = 1; d <= 4; ++d) {
                if (n.State[d] != own) continue;
                int16_t lc = 0;
                PointList libs{};
                UnitLibertyList(g, n.Unit[d], lc, libs);
                for (int i = 1; i <= std::min<int>(lc, MaxChainPoints); ++i) {
                    bool known = false;
                    for (int j = 0; j < count && !known; ++j)
                        known = seen[j].X == libs[i].X && seen[j].Y == libs[i].Y;
                    if (!known && count < static_cast<int>(seen.size()))
                        seen[count++] = Point{libs[i].X, libs[i].Y};
                }
            }
            // One is taken off for p, which is in the collected list as a liberty of the chains
            // beside it.
            l = count - 1;
            if (l + e > 1) return false;
        }
    }
    // This case must come before the general capture test below, which would answer false for the
    // same position.
    if (h == 1)
        for (int d = 1; d <= 4; ++d)
            if (n.State[d] == opp && n.Libs[d] == 1 && l == 0) return true;
    // An enemy chain with a single liberty has it at p, so the move captures it and is not counted
    // as self-atari.
    if (h > 0)
        for (int d = 1; d <= 4; ++d)
            if (n.State[d] == opp && n.Libs[d] == 1) return false;
    return true;
}

// Rewards capturing a lone stone that the opponent's last move left with one
// liberty.
void CheckSuicide(Engine& g, int x, int y) {
    // The stone at x, y is taken to be the opponent's: its colour is not checked, only that the
    // point is occupied.
    if (!OnBoard(x, y) || g.b.BanMap(x, y) == Empty) return;
    int e = 0, m = 0, ex = 0, ey = 0;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + DirX[d], ny = y + DirY[d];
        if (!OnBoard(nx, ny)) continue;
        if (g.b.BanMap(nx, ny) == Empty) {
            ++e;
            ex = nx;
            ey = ny;
        }
        if (g.b.BanMap(nx, ny) == g.b.Opponent) ++m;
    }
    // A neighbour of the opponent's colour means that the stone is part of a larger chain, which
    // this check leaves alone.
    if (m > 0) return;
    if (e == 0) g.trace().Remark("Cant legally get here");
    // ex and ey keep the last empty neighbour found, so they name the stone's only liberty just
    // when e is 1.
    if (e == 1) {
        Bump(g, 20, ex, ey, g.b.MeritMap);
        if (g.LogOn)
            g.trace().Log("Check suicide. Found one at: " + PointName(ex, ey, 3) + "Bumped by 20.");
    }
}

// Adds merit at the liberties of the opponent's weak units.
void AttackWeakUnits(Engine& g, IntMap& merit) {
    const Colour opp = g.b.Opponent;
    const int count = std::clamp(UnitCountOf(g, opp), 0, MaxUnits);
    // Only the entries in use are copied; nothing reads the scratch beyond.
    const UnitTable& units = UnitsOf(g, opp);
    // FindUnit writes to the same scratch table. Calling it in the loop below for a unit of the
    // other colour would replace the entries still to be visited.
    std::copy(units.begin(), units.begin() + 1 + count, g.mv.UnitScratch.begin());
    UnitInfo u;
    for (int i = 1; i <= count; ++i) {
        const UnitRec& r = g.mv.UnitScratch[i];
        // The limit on Safety rises with size: 2 for one stone, 3 for two and 4 for more. A Safety
        // of 0 or less never counts as weak.
        const bool weak = (r.Size == 1 && r.Safety >= 1 && r.Safety <= 2) ||
                          (r.Size == 2 && r.Safety >= 1 && r.Safety <= 3) ||
                          (r.Size >= 3 && r.Safety >= 1 && r.Safety <= 4);
        if (!weak) continue;
        if (g.LogOn)
            g.trace().Log("Attack weak unit at " + PointName(r.Xu, r.Yu, 3) + "  Safety is " +
                          std::to_string(r.Safety));
        FetchUnit(g, r.Number, u);
        const int s = u.stones, l = std::min<int>(u.libCount, MaxChainPoints);
        // The last liberty takes the whole weight without a self-atari test, while several
        // liberties share it. Three stones give 21 at a single liberty, but 21 / 3 + 2 = 9 at each
        // of three.
        if (l == 1) Bump(g, 7 * s, u.libs[1].X, u.libs[1].Y, merit);
        if (l > 1)
            for (int k = 1; k <= l; ++k)
                if (!SelfAtari(g, u.libs[k]))
                    Bump(g, (7 * s) / l + 2, u.libs[k].X, u.libs[k].Y, merit);
    }
}

// Adds merit where the own weak units can counter-attack, connect or extend.
void DefendUnits(Engine& g, IntMap& merit) {
    const Colour own = g.b.SideToMove;
    const int count = UnitCountOf(g, own);
    const UnitTable& units = UnitsOf(g, own);
    const AnalysisState& an = g.an;
    // The weak unit stays in u while e and v are refilled for its neighbours, so they cannot share
    // one record.
    UnitInfo u, e, v;
    for (int i = 1; i <= count; ++i) {
        const UnitRec& r = units[i];
        const bool weak = (r.Size == 1 && r.Safety >= 1 && r.Safety <= 3) ||
                          (r.Size >= 2 && r.Safety >= 1 && r.Safety <= 4);
        if (!weak) continue;
        FetchUnit(g, r.Number, u);
        const int sU = u.stones;
        int lU = std::min<int>(u.libCount, MaxChainPoints);

        // Counter-attack the enemy units that touch the unit.
        for (int k = 1; k <= std::min<int>(u.nbrCount, MaxChainPoints); ++k) {
            FetchUnit(g, u.nbrs[k], e);
            const int sE = e.stones, lE = std::min<int>(e.libCount, MaxChainPoints);
            // The division for t below needs at least one liberty, so a unit without any is
            // skipped whether or not the remark is written.
            if (lE == 0) {
                if (g.DebugOn) g.trace().Remark("Dividing by zero");
                continue;
            }
            const int t = (7 * sE) / lE;
            // Capturing counts the stones taken and the stones relieved: one enemy stone beside a
            // unit of two gives 10 * (1 + 2) = 30.
            if (lE == 1) Bump(g, 10 * (sE + sU), e.libs[1].X, e.libs[1].Y, merit);
            // An own unit in atari has no time for this slower attack, so it needs a second
            // liberty of its own.
            if (lU > 1 && lE >= 2 && lE <= 4)
                for (int j = 1; j <= lE; ++j) {
                    const PointRec& p = e.libs[j];
                    if (SelfAtari(g, p) || !InRange(an.SideToMoveNbrMap, p, 1, 2)) continue;
                    if (an.EmptyNbrMap(p.X, p.Y) == 1) Bump(g, t, p.X, p.Y, merit);
                    if (InRange(an.EmptyNbrMap, p, 2, 3)) Bump(g, t + 2, p.X, p.Y, merit);
                }
        }

        // Connect to the own units that share a liberty.
        for (int k = 1; k <= lU; ++k) {
            // A unit that also touches p can be joined by playing there. It must have more than
            // one liberty, since the joining move fills p.
            const PointRec p = u.libs[k];
            const int n = an.OpponentNbrMap(p.X, p.Y);
            NeighbourRec nb;
            NeighbourInfo(g, p, nb);
            for (int d = 1; d <= 4; ++d) {
                if (nb.State[d] != own || nb.Unit[d] == r.Number) continue;
                FetchUnit(g, nb.Unit[d], v);
                const int sV = v.stones, lV = v.libCount;
                // Saving a unit from atari weighs most: one stone joined to three gives 9 * 4 =
                // 36. With two liberties the same join gives 28 / 2 = 14, and only where
                // OpponentNbrMap is above 0.
                if (lV > 1 && lU == 1) Bump(g, 9 * (sV + sU), p.X, p.Y, merit);
                if (lV > 1 && lU > 1 && n > 0) Bump(g, (7 * (sV + sU)) / lU, p.X, p.Y, merit);
            }
        }

        // Extend from the unit's liberties.
        int16_t lc = 0;
        PointList libs{};
        UnitLibertyList(g, r.Number, lc, libs);
        // From here lU bounds the newly fetched libs and no longer u.libs.
        lU = std::min<int>(lc, MaxChainPoints);
        if (sU == 1 && lU == 1) {
            const PointRec& p = libs[1];
            if (an.EmptyNbrMap(p.X, p.Y) == 2) Bump(g, 16, p.X, p.Y, merit);
            if (an.EmptyNbrMap(p.X, p.Y) == 3) Bump(g, 17, p.X, p.Y, merit);
        }
        if (sU > 1 && lU > 0) {
            // The weight is shared among the liberties in whole numbers: four stones with three
            // liberties give 28 / 3 = 9, or 11 where EmptyNbrMap is 3.
            const int t = (7 * sU) / lU;
            for (int k = 1; k <= lU; ++k) {
                const PointRec& p = libs[k];
                if (an.OpponentNbrMap(p.X, p.Y) != 0 || !InRange(an.SideToMoveNbrMap, p, 1, 2))
                    continue;
                if (an.EmptyNbrMap(p.X, p.Y) == 2) Bump(g, t, p.X, p.Y, merit);
                if (an.EmptyNbrMap(p.X, p.Y) == 3) Bump(g, t + 2, p.X, p.Y, merit);
            }
        }
    }
}

// Adds merit at the vital point of each own group's three-point inside.
void Three_in_row(Engine& g) {
    const bool black = g.b.SideToMove == Black;
    const int count =
        std::clamp<int>(black ? g.an.BlackGroupCount : g.an.WhiteGroupCount, 0, MaxGroups);
    // A side with a single group gets no merit here, whatever the shape of its inside.
    if (count <= 1) return;
    const GroupTable& groups = black ? g.an.BlackGroups : g.an.WhiteGroups;
    for (int i = 1; i <= count; ++i) {
        const GroupRec& grp = groups[i];
        if (grp.Vacancies != 3) continue;
        if (grp.Regions >= 2) continue;
        // Regions is 1 or less by now. With one region a group of 12 points gives 62; with none
        // the amount is a flat 25.
        const int amount = grp.Regions == 1 ? grp.Pnts + 50 : 25;
        const PointRec &a = grp.VacancyPts[1], &b = grp.VacancyPts[2], &c = grp.VacancyPts[3];
        int16_t d12 = 0, d13 = 0, d23 = 0, dx = 0, dy = 0;
        Separation(a, b, d12, dx, dy);
        Separation(a, c, d13, dx, dy);
        Separation(b, c, d23, dx, dy);
        // Three points of the grid cannot all adjoin one another, so this is reported as an
        // inconsistency. The run still goes on to the bumps.
        if (d12 == 1 && d13 == 1 && d23 == 1) {
            g.trace().Consistency("Something wrong in Three_in_row\n");
        }
        // The vital point is the one at distance 1 from both others. If fewer than two of the
        // distances are 1, no point is bumped.
        if (d12 == 1 && d13 == 1) BumpRec(g, amount, a, g.b.MeritMap);
        if (d13 == 1 && d23 == 1) BumpRec(g, amount, c, g.b.MeritMap);
        if (d12 == 1 && d23 == 1) BumpRec(g, amount, b, g.b.MeritMap);
        if (g.LogOn)
            g.trace().Log("Three_vacant. Group at " + PointName(grp.X, grp.Y, 3) + ". Size " +
                          RightAlign(grp.Pnts, 3) + ". Distances: " + RightAlign(d12, 3) +
                          RightAlign(d13, 3) + RightAlign(d23, 3) + "  Bump by " +
                          std::to_string(amount));
        if (g.DebugOn) g.trace().ThreeInRow(d12, d13, d23);
    }
}

// Adds merit where the own influence is still weak and an opponent stone
// stands within four lines.
void BoostInfluence(Engine& g, IntMap& merit) {
    // The column tracks the width of the log line, starting after the heading. Each point adds 5,
    // so the first line breaks after 11 points and later ones, which restart at 1, after 15.
    int column = 20;
    if (g.LogOn) g.trace().LogText("Boosting influence: ");
    ComputeInfluence(g.b.BanMap, g.mv.InfluenceMap);
    const bool black = g.b.SideToMove == Black;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            if (g.b.BanMap(x, y) != Empty) continue;
            const int v = g.mv.InfluenceMap(x, y);
            // Black looks for values 1 to 3 and White for -3 to -1; a point with no influence at
            // all is left out for both.
            if (!(black ? (v > 0 && v < 4) : (v > -4 && v < 0))) continue;
            const int line = EdgeDist(x, y);
            if (line == 10) continue;
            int16_t total = 0, blacks = 0, whites = 0;
            // The window reaches four lines each way and is not clipped here, so near the edge
            // CountStones receives corners that lie off the board.
            CountStones(x - 4, y - 4, x + 4, y + 4, g.b.BanMap, total, blacks, whites);
            if ((black ? whites : blacks) > 0)
                Bump(g, line == 1 ? 2 : line == 2 ? 4 : 8, x, y, merit);
            // The log names each point that passed the tests above, including those that got no
            // merit because no enemy stone was near.
            if (g.LogOn) {
                g.trace().LogText("  " + PointName(x, y, 2));
                column += 5;
                if (column >= 75) {
                    g.trace().Log("");
                    column = 1;
                }
            }
        }
    if (g.LogOn) g.trace().Log("");
}

} // namespace go
