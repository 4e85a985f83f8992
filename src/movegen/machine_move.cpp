// The machine move: base merits, the analysis, the generators in their fixed
// order, five candidates tried by a one-move look-ahead, and the comparison
// with passing.  The chosen point goes into LastMove.
#include "movegen/machine_move.h"

#include <algorithm>
#include <cmath>

#include "analysis/approaches.h"
#include "analysis/goenvir.h"
#include "board/rules.h"
#include "movegen/engine.h"
#include "movegen/influence.h"
#include "movegen/link_moves.h"
#include "movegen/opening.h"
#include "movegen/unit_moves.h"

namespace go {

namespace {
constexpr int16_t IllegalMerit = -30000;
} // namespace

// Gives every point its base merit: 1 on the edge, 6 on lines 2 to 4, 3 in
// the centre square, 0 where a stone stands.
void InitMerit(Engine& g, IntMap& merit) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            int16_t m = 6;
            if (x == 1 || x == BoardSize || y == 1 || y == BoardSize) m = 1;
            if (x >= 5 && x <= 15 && y >= 5 && y <= 15) m = 3;
            if (g.b.BanMap(x, y) != Empty) m = 0;
            merit(x, y) = m;
        }
}

// Keeps the five points of highest merit, each perturbed by a little noise.
void PickCandidates(Engine& g, const IntMap& merit) {
    MoveGenState& mv = g.mv;
    IntMap noiseMap;
    for (int k = 1; k <= CandidateCount; ++k) mv.CandScore[k] = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            const int noise = static_cast<int>(std::round(3.0 * g.Random.Uniform() - 1.0));
            noiseMap(x, y) = static_cast<int16_t>(noise);
            const int16_t v = static_cast<int16_t>(merit(x, y) + noise);
            int slot = 1;
            for (int k = 2; k <= CandidateCount; ++k)
                if (mv.CandScore[k] < mv.CandScore[slot]) slot = k;
            if (mv.CandScore[slot] < v) {
                mv.CandX[slot] = static_cast<int16_t>(x);
                mv.CandY[slot] = static_cast<int16_t>(y);
                mv.CandScore[slot] = v;
            }
        }
    g.trace().NoiseDrawn(noiseMap);
}

// Copies the position the look-ahead changes into the snapshot.
void SavePosition(Engine& g) {
    PositionSnapshot& s = g.mv.Snapshot;
    const BoardState& b = g.b;
    s.BanMap = b.BanMap;
    s.UnitMap = b.UnitMap;
    s.WhiteMoveNo = b.WhiteMoveNo;
    s.BlackMoveNo = b.BlackMoveNo;
    s.CapByBlack = b.CapByBlack;
    s.CapByWhite = b.CapByWhite;
    s.CapCount = b.CapCount;
    s.Captures = b.Captures;
}

// Puts the snapshot back.
void RestorePosition(Engine& g) {
    const PositionSnapshot& s = g.mv.Snapshot;
    BoardState& b = g.b;
    b.BanMap = s.BanMap;
    b.UnitMap = s.UnitMap;
    b.WhiteMoveNo = s.WhiteMoveNo;
    b.BlackMoveNo = s.BlackMoveNo;
    b.CapByBlack = s.CapByBlack;
    b.CapByWhite = s.CapByWhite;
    b.CapCount = s.CapCount;
    b.Captures = s.Captures;
}

// Turns the net influence in InfluenceMap into the score of side: the
// influence count (a tenth of it during the opening) and the difference in
// unit counts.
static int16_t ScoreInfluence(Engine& g, Colour side) {
    CountInfluence(g.mv.InfluenceMap, g.mv.NetInfluence);
    int16_t t = side == Black ? g.mv.NetInfluence : static_cast<int16_t>(-g.mv.NetInfluence);
    if (!g.op.Sides_done) t = static_cast<int16_t>(t / 10);
    int16_t u = static_cast<int16_t>(g.an.BlackUnitCount - g.an.WhiteUnitCount);
    if (side == White) u = static_cast<int16_t>(-u);
    return static_cast<int16_t>(u + t);
}

// Scores the position on the board for side: the influence count (a tenth
// of it during the opening) and the difference in unit counts.
int16_t Evaluate(Engine& g, Colour side) {
    ComputeInfluence(g.b.BanMap, g.mv.InfluenceMap);
    return ScoreInfluence(g, side);
}

// Scores a trial move at (x, y) made on the snapshot's position, from the
// snapshot's influence map: the new stone's kernel added, and the kernels of
// the stones it captured (the store's entries after the snapshot's) taken
// away.  InfluenceMap ends as a whole recount of the board would leave it.
static int16_t EvaluateTrial(Engine& g, Colour side, const IntMap& base, int x, int y) {
    BoardState& b = g.b;
    IntMap& infl = g.mv.InfluenceMap;
    infl = base;
    if (OnBoard(x, y)) AddKernel(x, y, b.BanMap(x, y) == Black, infl);
    const int last = std::min<int>(b.CapCount, static_cast<int>(b.Captures.size()) - 1);
    for (int i = std::max(g.mv.Snapshot.CapCount, 0) + 1; i <= last; ++i) {
        int16_t cx = 0, cy = 0;
        UnpackPoint(b.Captures[static_cast<size_t>(i)].Pos, cx, cy);
        // A captured stone was the opponent's: its kernel goes with the
        // other sign.
        if (OnBoard(cx, cy)) AddKernel(cx, cy, b.Opponent != Black, infl);
    }
    return ScoreInfluence(g, side);
}

// Tries each candidate on the board and scores the position after it; the
// host is asked for its request between trials.  The snapshot's influence
// map is made once, into base, and each trial changes a copy of it.
static void TryCandidatesFrom(Engine& g, IntMap& base) {
    MoveGenState& mv = g.mv;
    const Colour side = g.b.SideToMove;
    mv.CandMerit[0] = Evaluate(g, side);
    base = mv.InfluenceMap;
    if (!(g.b.BanMap == mv.Snapshot.BanMap)) ComputeInfluence(mv.Snapshot.BanMap, base);
    for (int k = 1; k <= CandidateCount; ++k) {
        RestorePosition(g);
        const int x = mv.CandX[k], y = mv.CandY[k];
        if (LegalMove(g, x, y)) {
            PlaceStone(g, x, y);
            RemoveCaptures(g, x, y, false);
            // With the debug traces on, a trace's pause may open the debug
            // menu, which can change the board: the board is then counted
            // whole.
            const int16_t e = g.DebugOn ? Evaluate(g, side) : EvaluateTrial(g, side, base, x, y);
            mv.CandMerit[k] = static_cast<int16_t>(e + mv.CandScore[k] / 5);
        } else {
            mv.CandMerit[k] = IllegalMerit;
        }
        const LookAheadRequest request = g.trace().Request();
        if (request == LookAheadRequest::ToggleDebug) g.DebugOn = !g.DebugOn;
        if (request == LookAheadRequest::Stop) {
            // The untried candidates keep merit 0, but one that could not be
            // played must never win the choice.
            for (int j = k + 1; j <= CandidateCount; ++j) {
                RestorePosition(g);
                mv.CandMerit[j] = LegalMove(g, mv.CandX[j], mv.CandY[j]) ? 0 : IllegalMerit;
            }
            break;
        }
    }
}

// Tries each candidate on the board and scores the position after it; the
// host is asked for its request between trials.
void TryCandidates(Engine& g) {
    IntMap base;
    TryCandidatesFrom(g, base);
}

// Gives the slot of the candidate whose merit is strictly above passing and
// every lower slot; 0 (passing) when none is.
int BestCandidate(const Engine& g) {
    int best = 0;
    int16_t bestMerit = g.mv.CandMerit[0];
    for (int k = 1; k <= CandidateCount; ++k)
        if (g.mv.CandMerit[k] > bestMerit) {
            best = k;
            bestMerit = g.mv.CandMerit[k];
        }
    return best;
}

// Runs the analysis and the move generators, in their fixed order; each
// step reports its end, also when it does not run.
static void RunGenerators(Engine& g) {
    AnalysisState& an = g.an;
    BoardState& b = g.b;
    auto done = [&](MoveStep step) { g.trace().StepDone(step, b.MeritMap); };
    g.trace().Progress("Environ ");
    GoEnvir(g);
    done(MoveStep::AnalysisPass);
    g.trace().Progress("Analyze ");
    Analyze(g);
    done(MoveStep::Analyze);
    g.trace().Progress("        ");
    if (g.DebugOn) {
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y) {
                const PointRec p{static_cast<int16_t>(x), static_cast<int16_t>(y), 0};
                if (b.BanMap(x, y) == Empty && SelfAtari(g, p)) g.trace().MarkPoint(x, y, " S ", 4);
            }
        g.trace().Pause();
    }
    g.trace().Progress("Suicide?");
    CheckSuicide(g, g.mv.LastX, g.mv.LastY);
    done(MoveStep::Suicide);
    g.trace().Progress("Def link");
    if (b.MoveListNext > 1) DefendLink(g);
    done(MoveStep::DefendLink);
    g.trace().Progress("Att link");
    ContestedLinks(g);
    done(MoveStep::ContestedLinks);
    if (an.Game_stage < 150) AttackLinks(g);
    done(MoveStep::AttackLinks);
    g.trace().Progress("Att unts");
    AttackWeakUnits(g, b.MeritMap);
    done(MoveStep::AttackWeakUnits);
    g.trace().Progress("Defend  ");
    Three_in_row(g);
    done(MoveStep::ThreeInRow);
    DefendUnits(g, b.MeritMap);
    done(MoveStep::DefendUnits);
    g.trace().Progress("Infl    ");
    if (an.Game_stage > 50) BoostInfluence(g, b.MeritMap);
    done(MoveStep::BoostInfluence);
    g.trace().Progress("Str link");
    if (b.SideToMove == Black)
        StrengthenLinks(g, an.BlackLinks, an.BlackLinkCount);
    else
        StrengthenLinks(g, an.WhiteLinks, an.WhiteLinkCount);
    done(MoveStep::StrengthenLinks);
}

// One half or the whole of a machine move: 2 asks for the opening step
// first, 1 reports the point chosen in LastMove.
void MachineMove(Engine& g, int16_t& choiceCode) {
    BoardState& b = g.b;
    OpeningState& op = g.op;
    MoveGenState& mv = g.mv;
    g.trace().MachineMoveBegins(op.Beginning, op.Sides_done);
    if (op.Beginning) {
        op.Beginning = false;
    } else {
        SavePosition(g);
        ReadMoveRec(b, b.LastMove, mv.LastX, mv.LastY, mv.LastColour);
        if (b.MoveListNext > 1) FindAttackedLink(g);
        InitMerit(g, b.MeritMap);
        g.trace().StepDone(MoveStep::Base, b.MeritMap);
        if (!op.Sides_done) {
            op.Beginning = true;
            choiceCode = 2;
            return;
        }
        // The opening is over: its two steps leave the base merits.
        g.trace().StepDone(MoveStep::Corners, b.MeritMap);
        g.trace().StepDone(MoveStep::Sides, b.MeritMap);
    }

    RunGenerators(g);

    g.trace().Progress("Move    ");
    for (int k = 0; k <= CandidateCount; ++k)
        mv.CandX[k] = mv.CandY[k] = mv.CandScore[k] = mv.CandMerit[k] = 0;
    PickCandidates(g, b.MeritMap);
    IntMap base;
    TryCandidatesFrom(g, base);
    if (g.DebugOn) g.trace().ShowMerits(mv, b.MeritMap);

    const int best = BestCandidate(g);
    if (g.LogOn)
        g.trace().Log(" Pass merit: " + std::to_string(mv.CandMerit[0]) +
                      "   Move merit: " + std::to_string(mv.CandMerit[best]));
    MakeMoveRec(b, mv.CandX[best], mv.CandY[best], mv.LastColour, b.LastMove);

    g.trace().Progress("Tidy up ");
    RestorePosition(g);
    // The restored board is the snapshot's, whose map the look-ahead made.
    mv.InfluenceMap = base;
    CountInfluence(mv.InfluenceMap, mv.NetInfluence);
    g.trace().Progress("        ");
    choiceCode = 1;
}

// Runs the two calls of a machine move around the opening step, as the main
// cycle does.
Point ChooseMachineMove(Engine& g) {
    int16_t code = 0;
    MachineMove(g, code);
    if (code == 2) {
        OpeningStep(g, code);
        MachineMove(g, code);
    }
    return MovePoint(g.b.LastMove);
}

} // namespace go
