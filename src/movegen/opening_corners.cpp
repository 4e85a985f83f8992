// The opening in the corners: each corner is turned into the lower-left
// frame, where an empty corner gets its standard first points and a corner
// with stones follows the joseki library.
#include <algorithm>

#include "board/bump.h"
#include "board/geometry.h"
#include "movegen/engine.h"
#include "movegen/joseki_library.h"
#include "movegen/opening.h"

namespace go {

namespace {
constexpr int JosekiBump = 20;
constexpr int CornerSquare = 9;     // stones are counted on the frame square 1..9
constexpr int MaxCornerStones = 15; // beyond this the library is not consulted
} // namespace

// Gives the board column of frame column x in corner c.
int CornerX(int c, int x) {
    return (c == 3 || c == 4) ? 20 - x : x;
}

// Gives the board row of frame row y in corner c.
int CornerY(int c, int y) {
    return (c == 2 || c == 3) ? 20 - y : y;
}

// Copies the board into the frame of corner c.
void ToCornerFrame(int c, const BoardMap& board, BoardMap& frame) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) frame(x, y) = board(CornerX(c, x), CornerY(c, y));
}

// Copies a merit map into the frame of corner c.
void ToCornerFrame(int c, const IntMap& board, IntMap& frame) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) frame(x, y) = board(CornerX(c, x), CornerY(c, y));
}

// Copies a merit map in the frame of corner c back onto the board.
void FromCornerFrame(int c, const IntMap& frame, IntMap& board) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) board(CornerX(c, x), CornerY(c, y)) = frame(x, y);
}

// Lists the lines numbered n among the continuations of the given line.
void JosekiChildren(const Engine& g, int n, int line, JosekiList& list) {
    list[0] = 0;
    for (int l = line + 1;; ++l) {
        const JosekiMove* m = JosekiMoveAt(g, l);
        if (m == nullptr || m->X == 0 || m->Rec.MoveNo < n) break;
        if (m->Rec.MoveNo != n) continue;
        if (list[0] < MaxJosekiChildren) ++list[0];
        list[list[0]] = static_cast<int16_t>(l);
    }
}

// Follows the library tree from line at move number depth, keeping the
// deepest line that the stones of the corner explain in BestMatch.
void JosekiMatch(Engine& g, CornerRec& state, int depth, int line) {
    JosekiList list{};
    JosekiChildren(g, depth, line, list);
    const BoardMap& cm = g.b.CornerMap;
    for (int i = 1; i <= list[0]; ++i) {
        const JosekiMove* m = JosekiMoveAt(g, list[i]);
        const int x = m ? m->X : 0, y = m ? m->Y : 0;
        if (x == 0 || !OnBoard(x, y) || !OnBoard(y, x) || m->Rec.Text.empty() ||
            m->Rec.Text[0] != 'J') {
            g.trace().Consistency("Something wrong with Joseki file");
            return;
        }
        const PosState s1 = cm(x, y), s2 = cm(y, x);
        if (depth == 1) {
            state.FirstColour = 0;
            state.Oriented = state.Transposed = false;
            state.MatchLine = state.MatchDepth = 0;
            const PosState first = s1 != Empty ? s1 : s2;
            state.FirstColour = first == White ? 1 : 0;
        }
        const bool odd = depth % 2 != 0;
        const PosState e =
            (odd && state.FirstColour == 0) || (!odd && state.FirstColour == 1) ? Black : White;
        if (!state.Oriented && x != y) {
            if ((s1 == Black || s1 == White) && s1 == e) {
                state.Oriented = true;
                state.Transposed = false;
            } else if (s1 == Empty && s2 == e) {
                state.Oriented = true;
                state.Transposed = true;
            }
        }
        const bool match = (!state.Oriented && (s1 == e || s2 == e)) ||
                           (state.Oriented && !state.Transposed && s1 == e) ||
                           (state.Oriented && state.Transposed && s2 == e);
        if (!match) continue;
        if (depth > g.op.BestMatch.MatchDepth) {
            g.op.BestMatch = state;
            g.op.BestMatch.MatchLine = list[i];
            g.op.BestMatch.MatchDepth = static_cast<int16_t>(depth);
        }
        JosekiMatch(g, state, depth + 1, list[i]);
    }
}

// Finds the deepest library line that the stones of corner c follow.
void JosekiSearch(Engine& g, int c) {
    CornerRec state;
    state.Corner = static_cast<int16_t>(c);
    g.op.BestMatch = state;
    JosekiMatch(g, state, 1, 0);
    g.op.CornerRecs[c] = g.op.BestMatch;
}

// Bumps one joseki point of the frame and logs it with its ending.
static void JosekiBumpAt(Engine& g, int c, int x, int y, IntMap& local, const char* ending,
                         int line) {
    Bump_temp(g, JosekiBump, x, y, g.b.CornerMap, local);
    if (g.LogOn)
        g.trace().Log("A_corner. Corner " + g.op.CornerNames[c] + " Bumping " +
                      ColLetters[CornerX(c, x)] + RightAlign(CornerY(c, y), 3) + " by " +
                      std::to_string(JosekiBump) + ending + std::to_string(line));
}

// Adds the merits of one corner, seen in its frame: the standard first
// points of an empty corner, or the library's continuations.
void A_corner(Engine& g, int c, IntMap& local) {
    const BoardMap& cm = g.b.CornerMap;
    int16_t total = 0, blacks = 0, whites = 0;
    CountStones(1, 1, CornerSquare, CornerSquare, cm, total, blacks, whites);
    if (total == 0 && !g.op.ShowJoseki) {
        Bump_temp(g, 25, 4, 3, cm, local);
        Bump_temp(g, 25, 3, 4, cm, local);
        Bump_temp(g, 23, 3, 3, cm, local);
        Bump_temp(g, 25, 4, 4, cm, local);
    }
    if (total < 1 || total > MaxCornerStones) return;
    JosekiSearch(g, c);
    const CornerRec r = g.op.CornerRecs[c];
    if (r.MatchDepth != total) return;
    if (r.MatchDepth % 2 != 0) {
        const Colour next = r.FirstColour == 0 ? White : Black;
        if (g.b.SideToMove != next) return;
    }
    JosekiList list{};
    JosekiChildren(g, r.MatchDepth + 1, r.MatchLine, list);
    if (list[0] == 0) return;
    const bool marking = g.op.ShowJoseki || g.DebugOn;
    for (int i = 1; i <= list[0]; ++i) {
        const JosekiMove* m = JosekiMoveAt(g, list[i]);
        const int x = m ? m->X : 0, y = m ? m->Y : 0;
        // A continuation off the board would mark or bump a point that does
        // not exist: it is passed over.
        if (!OnBoard(x, y)) continue;
        if (marking) {
            if (!r.Transposed) g.trace().MarkPoint(CornerX(c, x), CornerY(c, y), " j ", 4);
            if (r.Transposed || !r.Oriented)
                g.trace().MarkPoint(CornerX(c, y), CornerY(c, x), " j ", 4);
        } else if (r.Oriented && r.Transposed) {
            JosekiBumpAt(g, c, y, x, local, "  Jos_Move ", list[i]);
        } else if (r.Oriented) {
            JosekiBumpAt(g, c, x, y, local, ". Jos_move ", list[i]);
        } else {
            JosekiBumpAt(g, c, y, x, local, "  Jos_Move ", list[i]);
            if (x != y) JosekiBumpAt(g, c, x, y, local, ". Jos_move ", list[i]);
        }
    }
}

// Adds the merits of the four corners, SE, NE, NW and SW in that order.
void CornersStep(Engine& g, IntMap& merit) {
    for (int c = 4; c >= 1; --c) {
        IntMap local;
        ToCornerFrame(c, g.b.BanMap, g.b.CornerMap);
        ToCornerFrame(c, merit, local);
        A_corner(g, c, local);
        if (!g.op.ShowJoseki) FromCornerFrame(c, local, merit);
    }
}

// Adds the opening's merits between the two halves of a machine move; with
// ShowJoseki it only marks the joseki continuations.
void OpeningStep(Engine& g, int16_t& choiceCode) {
    g.trace().Progress("Corners ");
    if (g.DebugOn) g.trace().OpeningBegins();
    g.op.CornerNames = {"", "SW", "NW", "NE", "SE"};
    CornersStep(g, g.b.MeritMap);
    g.trace().StepDone(MoveStep::Corners, g.b.MeritMap);
    if (!g.op.ShowJoseki) {
        g.trace().Progress("Sides   ");
        Side(g, g.b.MeritMap);
    }
    g.trace().StepDone(MoveStep::Sides, g.b.MeritMap);
    choiceCode = 1;
}

} // namespace go
