// The GTP engine's procedures: moves through the console's commit step and
// bookkeeping, the machine move, take-back, handicap, the area count and the
// queries that must leave the game as it was.
#include "gtp/gtp_engine.h"
#include "analysis/analysis_text.h"
#include "movegen/engine.h"
#include "records/record_player.h"

#include <array>
#include <cstdio>

#include "board/rules.h"
#include "movegen/influence.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_move.h"
#include "play/clocks.h"
#include "play/move_making.h"
#include "records/joseki_file.h"

namespace go {

namespace {

// The comment buffer of a move made outside replay: blanks.
const std::string BlankComment(HeaderValueLength, ' ');

// Makes colour the side to move.
void SetSides(BoardState& b, Colour colour) {
    b.SideToMove = colour;
    b.Opponent = OtherColour(colour);
}

} // namespace

// Starts a session with a new game, the machine's settings and the engine's
// generator seeded, once for the whole session.
GtpSession::GtpSession(uint32_t seed, const MachineSettings& settings)
    : Seed(seed), game(std::make_unique<Session>(plat)) {
    NewGtpGame(*this);
    game->Settings = settings;
    game->Random.Seed(seed);
}

// The state a command may change, slice by slice: because each slice is
// copied whole, a field added to any of them is put back without being named
// here.  The engine's scratch tables are not carried (ScratchTable): no
// command reads them before it writes them.
struct GtpSnapshot {
    Engine engine;
    SessionState sh;
    FileRec fileRec;
    GtpState gtp;
};

GtpSession::~GtpSession() = default;

// Copies the state a command may change into the session's one buffer.
void TakeSnapshot(GtpSession& s) {
    Session& g = s.g();
    if (!s.snapshot) {
        // Built in place, each slice copied into its member.
        s.snapshot.reset(new GtpSnapshot{g, g.sh, g.fileRec, s.gtp});
        return;
    }
    GtpSnapshot& snap = *s.snapshot;
    snap.engine = g;
    snap.sh = g.sh;
    snap.fileRec = g.fileRec;
    snap.gtp = s.gtp;
}

// Puts back the state of the last snapshot; the engine keeps reporting to
// the session's own trace.
void RestoreSnapshot(GtpSession& s) {
    if (!s.snapshot) return;
    Session& g = s.g();
    const GtpSnapshot& snap = *s.snapshot;
    EngineTrace* const trace = g.tracer;
    static_cast<Engine&>(g) = snap.engine;
    g.tracer = trace;
    g.sh = snap.sh;
    g.fileRec = snap.fileRec;
    s.gtp = snap.gtp;
}

// Makes the game new in place, as a fresh start of the program has it; the
// machine's settings, the engine's generator and the joseki library read
// once stay.
void NewGtpGame(GtpSession& s) {
    Session& g = s.g();
    const bool josekiLoaded = g.op.JosekiLoaded;
    NewGameInPlace(g);
    // The engine's traces are quiet; a consistency message is told on
    // standard error after the command.
    g.quiet.StopOnConsistency = false;
    NewAnalysisGame(g);
    g.op.JosekiLoaded = josekiLoaded;
    g.fileRec.LogDate = s.plat.Today();
    g.sh.MoveX = 1;
    g.sh.MoveY = 0;
    ReadClock(g, g.sh.MoveStart);
    s.gtp.SetupEntries = 0;
}

// Tells whether every point of the board is empty.
bool BoardEmpty(const Session& g) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (g.b.BanMap(x, y) != Empty) return false;
    return true;
}

// Plays a move of colour through the commit step and the bookkeeping.
bool GtpPlay(GtpSession& s, Colour colour, int x, int y, bool countLead) {
    Session& g = s.g();
    BoardState& b = g.b;
    SessionState& sh = g.sh;
    const Colour side = b.SideToMove, opponent = b.Opponent;
    const int16_t moveX = sh.MoveX, moveY = sh.MoveY;
    SetSides(b, colour);
    sh.MoveX = static_cast<int16_t>(x);
    sh.MoveY = static_cast<int16_t>(y);
    if (!CommitStep(g, s.view)) {
        b.SideToMove = side;
        b.Opponent = opponent;
        sh.MoveX = moveX;
        sh.MoveY = moveY;
        return false;
    }
    Bookkeeping(g, s.view, BlankComment, countLead);
    return true;
}

namespace {

// Runs the machine move for colour as the turn loop hands a move to the
// machine; the point is left in LastMove.
Point MachineMoveFor(GtpSession& s, Colour colour) {
    Session& g = s.g();
    SetSides(g.b, colour);
    g.sh.ReplayCount = 0;
    if (!g.op.JosekiLoaded) LoadJoseki(g);
    g.sh.MachineMovePending = true;
    const Point p = ChooseMachineMove(g);
    g.sh.MachineMovePending = false;
    return p;
}

} // namespace

// Reads the joseki library into the game once, quietly, unless it is loaded.
void GtpLoadJoseki(GtpSession& s) {
    Session& g = s.g();
    if (!g.op.JosekiLoaded) ReadJosekiLibrary(g, g.plat.DataFilePath(JosekiFileName));
}

// Copies the engine for a machine move of colour that changes nothing of the
// game: the copy reports to the quiet trace, draws from its own copy of the
// generator and shares the joseki library the session read once.
Engine GtpMoveCopy(GtpSession& s, Colour colour) {
    GtpLoadJoseki(s);
    Engine e = s.g().EngineCopy();
    SetSides(e.b, colour);
    return e;
}

// Runs the machine move for colour, as the turn loop hands a move to the
// machine and commits the point it leaves in LastMove.
Point GtpGenMove(GtpSession& s, Colour colour, bool commit) {
    if (!commit) {
        Engine e = GtpMoveCopy(s, colour);
        return ChooseMachineMove(e);
    }
    Session& g = s.g();
    Point p = MachineMoveFor(s, colour);
    g.sh.MoveX = p.X;
    g.sh.MoveY = p.Y;
    if (!CommitStep(g, s.view)) {
        // The console would stop play here; the engine passes instead.
        std::fprintf(stderr, "gogame: the machine chose the illegal point %c%d; passing\n",
                     OnBoard(p.X, p.Y) ? ColLetters[p.X] : '?', p.Y);
        p = Point{};
        g.sh.MoveX = 0;
        g.sh.MoveY = 0;
    }
    Bookkeeping(g, s.view, BlankComment);
    return p;
}

// Takes back the last move unless only the set-up is left.
bool GtpUndo(GtpSession& s) {
    Session& g = s.g();
    BoardState& b = g.b;
    const int last = b.MoveListNext - 1;
    if (last <= s.gtp.SetupEntries || last >= static_cast<int>(b.MoveColours.size())) return false;
    // The captured stones come back in the colour of the side to move, which
    // is the other side of the move taken back.
    SetSides(b, b.MoveColours[static_cast<size_t>(last)] == 'W' ? Black : White);
    TakeBack(g, s.view);
    return true;
}

// Places the handicap stones as "9- Assign Handicap" does, on an empty board.
void GtpPlaceHandicap(GtpSession& s, const std::vector<Point>& points) {
    if (s.g().b.MoveListNext > 1) NewGtpGame(s); // passes only: start afresh
    Session& g = s.g();
    BoardState& b = g.b;
    b.MoveNum = 1;
    b.BlackMoveNo = 1;
    b.WhiteMoveNo = 0;
    b.Opponent = Black;
    for (const Point& p : points) PlaceHandicapStone(g, p.X, p.Y);
    CheckBoardSound(g, "the handicap stones");
    b.MoveListNext -= 1; // the pass after the last stone
    b.LastMove.MoveNo = 1;
    b.LastMove.ColourCh = 'B';
    // White moves next, as the turn loop works it out from the move numbers.
    b.SideToMove = White;
    g.sh.Handicap = static_cast<int16_t>(points.size());
    s.gtp.SetupEntries = b.MoveListNext - 1;
}

// Places set-up stones of both colours, Black's first.
bool GtpPlaceSetup(GtpSession& s, const std::vector<Point>& black,
                   const std::vector<Point>& white) {
    // Black stones alone always keep a liberty while one point is empty.
    if (white.empty() && black.size() < static_cast<size_t>(BoardSize * BoardSize)) {
        GtpPlaceHandicap(s, black);
        return true;
    }
    NewGtpGame(s);
    Session& g = s.g();
    BoardState& b = g.b;
    b.MoveNum = 1;
    b.BlackMoveNo = 1;
    b.WhiteMoveNo = 0;
    for (const Point& p : black) PlaceHandicapStone(g, p.X, p.Y);
    for (const Point& p : white) {
        b.BanMap(p.X, p.Y) = White;
        RecordMove(b, p.X, p.Y, 'W');
        RecordMove(b, 0, 0, 'B');
    }
    b.MoveListNext -= 1; // the pass after the last stone
    if (!BoardProblem(b).empty()) return false;
    SetSides(b, Black);
    b.LastMove.MoveNo = 1;
    b.LastMove.ColourCh = 'W';
    s.gtp.SetupEntries = b.MoveListNext - 1;
    return true;
}

// Lists the points of colour's stones.
std::vector<Point> StonesOf(const Session& g, Colour colour) {
    std::vector<Point> out;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (g.b.BanMap(x, y) == colour)
                out.push_back(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return out;
}

// Counts stones and the empty regions bordered by one colour only.
double AreaScore(const Session& g, double komi) {
    const BoardMap& ban = g.b.BanMap;
    BoardMap seen{};
    std::array<int, 3> area{0, 0, 0};
    std::vector<Point> stack;
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            const PosState c = ban(x, y);
            if (c == Black || c == White) {
                ++area[c];
                continue;
            }
            if (seen(x, y) != Empty) continue;
            // Fill the empty region and note the colours around it.
            int size = 0;
            bool touches[3] = {false, false, false};
            seen(x, y) = MarkM;
            stack.assign(1, Point{static_cast<int16_t>(x), static_cast<int16_t>(y)});
            while (!stack.empty()) {
                const Point p = stack.back();
                stack.pop_back();
                ++size;
                for (int d = 0; d < 4; ++d) {
                    const int nx = p.X + DirX[d], ny = p.Y + DirY[d];
                    if (!OnBoard(nx, ny)) continue;
                    const PosState n = ban(nx, ny);
                    if (n == Black || n == White) {
                        touches[n] = true;
                    } else if (seen(nx, ny) == Empty) {
                        seen(nx, ny) = MarkM;
                        stack.push_back(Point{static_cast<int16_t>(nx), static_cast<int16_t>(ny)});
                    }
                }
            }
            if (touches[Black] != touches[White]) area[touches[Black] ? Black : White] += size;
        }
    }
    return area[Black] - area[White] - komi;
}

// Counts the influence of the position as the lead after a move is counted.
int InfluenceLead(const Session& g) {
    IntMap infl;
    int16_t net = 0;
    ComputeInfluence(g.b.BanMap, infl);
    CountInfluence(infl, net);
    return net;
}

// Runs the analysis pass on a copy of the position and returns its tables as
// text.
std::string AnalyseText(GtpSession& s) {
    AnalysisEngine e = s.g(); // the pass runs on a copy: the game stays as it was
    AnalysePosition(e);
    return AnalysisReport(e);
}

} // namespace go
