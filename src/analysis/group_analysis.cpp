// The analysis of one group of the side to move: which points lie inside it
// and which on its border, the enemies and vacancies it holds, its safety,
// and the merit of its border points.
#include <string>

#include "analysis/analysis_engine.h"
#include "analysis/approaches.h"
#include "board/bump.h"
#include "board/geometry.h"
#include "board/stacks.h"

namespace go {

namespace {

// Border merit comes from this base, divided by the game stage, less 5.
constexpr int BorderBase = 1500;
constexpr int BorderLess = 5;
constexpr int MaxVacancyPts = 10;

// Returns the colour word of the side to move for the log.
const char* ColourWord(const AnalysisEngine& g) {
    return g.b.SideToMove == Black ? "Black" : "White";
}

// Rates a group from its enemies and vacancies inside, its regions and its
// elements; each later rule overrides the earlier.
int16_t GroupSafetyOf(const GroupRec& grp) {
    int16_t safety = 0;
    if (grp.Pnts / 10 <= grp.Enemies) return safety;
    // Ten vacancies are taken with the larger eye spaces.
    if (grp.Vacancies >= 10) safety = 70;
    if (grp.Vacancies >= 4 && grp.Vacancies <= 9) safety = 50;
    if (grp.Vacancies >= 0 && grp.Vacancies <= 3) safety = 10;
    if (grp.Regions > 1) safety = 95;
    if (grp.Elem < 2) safety = 10;
    return safety;
}

// Adds the border merit of the game stage to every border point of the
// group, the empty via points among them gaining it.
void BorderMerit(AnalysisEngine& g) {
    BoardState& b = g.b;
    const int stage = g.an.Game_stage;
    if (stage <= 0) return; // every point claimed: no stage to divide by
    const int amount = BorderBase / stage - BorderLess;
    if (amount <= 0) return;
    // The log lines are built only while logging is on.
    if (g.LogOn) g.trace().LogText(" Border bumping by " + RightAlign(amount, 4));
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            if (b.TempMap(x, y) != MarkB) continue;
            Bump(g, amount, x, y, b.MeritMap);
            if (g.LogOn) g.trace().LogText(std::string("  ") + ColLetters[x] + RightAlign(y, 2));
        }
    if (g.LogOn) g.trace().Log("");
}

} // namespace

// Works out the inside and border of one group, counts its enemies and
// vacancies, rates its safety, adds border merit and looks for approaches.
void GroupAnalysis(AnalysisEngine& g, GroupRec& grp) {
    BoardState& b = g.b;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) b.TempMap(x, y) = Empty;
    b.ScratchMap = b.TempMap;

    const int16_t n = OnBoard(grp.X, grp.Y) ? b.GroupNumMap(grp.X, grp.Y) : 0;
    OutsideFill(g, n, grp);
    MarkBorder(g);

    PointStack enemies{};
    PointRec none{};
    PointStackOp(g, 'Z', enemies, none);
    grp.Enemies = 0;
    grp.Vacancies = 0;
    for (int k = 1; k <= MaxVacancyPts; ++k) grp.VacancyPts[k] = PointRec{0, 0, 0};
    for (int16_t x = 1; x <= BoardSize; ++x)
        for (int16_t y = 1; y <= BoardSize; ++y) {
            PosState t = b.TempMap(x, y);
            if (t == MarkR || t == MarkB) continue;
            PointRec r{x, y, b.GroupNumMap(x, y)};
            if (b.BanMap(x, y) == b.Opponent) {
                PointStackOp(g, 'P', enemies, r);
                ++grp.Enemies;
            } else if (b.BanMap(x, y) == Empty) {
                ++grp.Vacancies;
                if (grp.Vacancies <= MaxVacancyPts) grp.VacancyPts[grp.Vacancies] = r;
            }
        }

    grp.GroupSafety = GroupSafetyOf(grp);

    if (g.LogOn) {
        const std::string where = std::string(ColourWord(g)) + " Group " + std::to_string(n) +
                                  " at " + ColLetters[OnBoard(grp.X, grp.Y) ? grp.X : 0] +
                                  RightAlign(grp.Y, 2);
        if (grp.Enemies > 0 || grp.Vacancies > 0) {
            g.trace().Log("Analysis: " + where + "  Group safety is " +
                          std::to_string(grp.GroupSafety));
            g.trace().Log(" Has " + RightAlign(grp.Enemies, 3) + " enemies inside, and " +
                          RightAlign(grp.Vacancies, 3) + " internal vacancies.");
        }
        if (grp.GroupSafety < 20) g.trace().Log("Analysis: " + where + " is weak.");
    }

    if (g.DebugOn && grp.Enemies > 0) {
        PointList list{};
        const int count = enemies[0].Y;
        for (int k = 1; k <= count && k < static_cast<int>(list.size()); ++k) list[k] = enemies[k];
        g.trace().ShowPointList("Internal enmies", static_cast<int16_t>(count), list);
    }

    BorderMerit(g);
    BoardMap map = b.TempMap;
    FindApproaches(g, map);
}

// Marks the group's points MarkM, and MarkR every point outside its extent
// or reachable from there without crossing the group; the rest stays Empty.
void OutsideFill(AnalysisEngine& g, int16_t n, const GroupRec& grp) {
    BoardState& b = g.b;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (b.GroupMap(x, y) == b.SideToMove && b.GroupNumMap(x, y) == n)
                b.TempMap(x, y) = MarkM;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            bool inside = grp.MinX <= x && x <= grp.MaxX && grp.MinY <= y && y <= grp.MaxY;
            b.ScratchMap(x, y) = inside ? MarkM : MarkR;
        }
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (b.ScratchMap(x, y) == MarkR) b.TempMap(x, y) = MarkR;

    // Every point is pushed once at most, so the stack holds a whole board.
    PointStack stack{};
    PointRec p{};
    PointStackOp(g, 'Z', stack, p);
    for (int16_t x = 1; x <= BoardSize; ++x)
        for (int16_t y = 1; y <= BoardSize; ++y)
            if (b.TempMap(x, y) == Empty && HasNeighbour(x, y, b.TempMap, MarkR)) {
                b.TempMap(x, y) = MarkR;
                PointRec r{x, y, 0};
                PointStackOp(g, 'P', stack, r);
            }
    for (;;) {
        PointStackOp(g, 'G', stack, p);
        if (p.X == 0) break;
        for (int d = 0; d < 4; ++d) {
            int nx = p.X + DirX[d], ny = p.Y + DirY[d];
            if (!OnBoard(nx, ny)) continue;
            PosState t = b.TempMap(nx, ny);
            if (t == MarkM || t == MarkR) continue;
            b.TempMap(nx, ny) = MarkR;
            PointRec r{static_cast<int16_t>(nx), static_cast<int16_t>(ny), 0};
            PointStackOp(g, 'P', stack, r);
        }
    }
}

// Turns every point of the group next to the outside into a border point.
void MarkBorder(AnalysisEngine& g) {
    BoardMap& t = g.b.TempMap;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (t(x, y) != MarkR && HasNeighbour(x, y, t, MarkR)) t(x, y) = MarkB;
}

} // namespace go
