// The commit step, the bookkeeping after every move, take-back, the atari
// warning, the end of a replayed game and the handicap stones.
#include "play/move_making.h"

#include "analysis/analysis_state.h"
#include "board/rules.h"
#include "movegen/influence.h"
#include "movegen/movegen_state.h"
#include "play/clocks.h"
#include "play/play_observer.h"
#include "play/save_file.h"
#include "records/game_log.h"
#include "records/record_file.h"
#include "records/record_text.h"
#include "records/session.h"

namespace go {

namespace {
constexpr int LogPositionEvery = 20;
} // namespace

// Tells whether either colour replays a stored game.
bool InReplayMode(const Session& g) {
    return g.sh.BlackPlayer == OldFile || g.sh.WhitePlayer == OldFile;
}

// Stops the program with a fatal error when the position is unsound.
void CheckBoardSound(const Session& g, const char* after) {
#ifndef NDEBUG
    std::string problem = BoardProblem(g.b);
    if (!problem.empty())
        throw FatalError(std::string("unsound position after ") + after + ": " + problem);
#else
    (void)g;
    (void)after;
#endif
}

// Stops the program with a fatal error when the position after a take-back
// is unsound or is not the one the move list leads to (builds without NDEBUG).
static void CheckTakeBack(const Session& g) {
    CheckBoardSound(g, "a take-back");
#ifndef NDEBUG
    std::string problem = ReplayProblem(g.b);
    if (!problem.empty()) throw FatalError("after a take-back " + problem);
#endif
}

// Recomputes the influence map and the lead from the position.
void CountLead(Session& g) {
    ComputeInfluence(g.b.BanMap, g.mv.InfluenceMap);
    CountInfluence(g.mv.InfluenceMap, g.sh.Lead);
}

// Checks the point of the move; refuses an illegal one with its location.
bool CommitStep(Session& g, PlayObserver& view) {
    SessionState& sh = g.sh;
    view.CommitBegins();
    // A replayed move reaches this step only when it is no pass, so a point
    // without a column there is a stored line that could not be read.
    if (sh.MoveX == 0 && !InReplayMode(g)) return true;
    if (sh.MoveX != 0 && LegalMove(g, sh.MoveX, sh.MoveY)) return true;
    // A replay stops here: the lead shown is counted for the board as it is,
    // since a batch of moves counts it only at every fourth move.
    if (InReplayMode(g)) {
        CountLead(g);
        view.Panel(sh.Lead);
    }
    view.MoveRefused(sh.MoveX, sh.MoveY);
    return false;
}

// Warns of each enemy unit next to the new stone that has one liberty left.
void AtariCheck(Session& g, PlayObserver& view, int x, int y) {
    int units = 0;
    for (int d = 0; d < 4; ++d) {
        int nx = x + DirX[d], ny = y + DirY[d];
        if (!OnBoard(nx, ny) || g.b.BanMap(nx, ny) != g.b.Opponent) continue;
        int16_t stoneCount = 0, libCount = 0, nbrCount = 0;
        PointList stones{}, libs{};
        UnitList nbrs{};
        PointRec p{static_cast<int16_t>(nx), static_cast<int16_t>(ny), 0};
        GetUnit(g, p, stoneCount, stones, libCount, libs, nbrCount, nbrs);
        if (libCount == 1) ++units;
    }
    view.Atari(units);
}

// Writes the move just made to the game log.
static void LogMove(Session& g, bool replay, const std::string& comment) {
    LogLine(g, "   HighWater is " + std::to_string(g.an.HighWater));
    TimeRec now;
    ReadClock(g, now);
    LogLine(g, " - - - - - Move made: " + g.b.LastMove.Text + "    " +
                   "Time: " + RightAlign(now.Hour, 3) + RightAlign(now.Minute, 3) +
                   RightAlign(now.Second, 3) + " - -");
    if (replay && !ValueEmpty(comment)) LogLine(g, "Comment: " + comment);
    LogLine(g, "");
}

// Makes the move and does everything that follows it, in order.
bool Bookkeeping(Session& g, PlayObserver& view, const std::string& comment, bool countLead) {
    BoardState& b = g.b;
    SessionState& sh = g.sh;
    const bool replay = InReplayMode(g);
    const int x = sh.MoveX, y = sh.MoveY;
    const Colour mover = b.SideToMove;

    if (x == 0) {
        if (countLead) CountLead(g);
        view.Panel(sh.Lead);
    }
    PlaceStone(g, x, y);
    // The program counts the moves itself, in replay too: captures are tagged
    // with this count, and a stored file may repeat or skip its numbers.
    b.MoveNum = static_cast<int16_t>(b.MoveNum + 1);
    if (x != 0) {
        RemoveCaptures(g, x, y, true);
        CheckBoardSound(g, "a move");
        view.StonePlaced(x, y);
        view.StoneTone();
        AtariCheck(g, view, x, y);
    }
    RecordMove(b, x, y, mover == White ? 'W' : 'B');
    // A replayed move is stored as read, with its number and comment.
    if (sh.Saving && replay && !WriteMoveLine(g, b.LastMove, comment)) StopSaving(g);
    if (g.LogOn && b.MoveNum % LogPositionEvery == 0) LogText(g, PositionDiagram(b.BanMap));

    ReadClock(g, sh.ClockNow);
    SubtractTime(sh.ClockNow, sh.MoveStart);
    AddTime(mover == Black ? sh.BlackTime : sh.WhiteTime, sh.ClockNow);
    ReadClock(g, sh.MoveStart);

    ChangeSides(b, mover);
    MakeMoveRec(b, x, y, b.Opponent, b.LastMove);
    if (sh.Saving && !replay && !WriteMoveLine(g, b.LastMove, " ")) StopSaving(g);

    if (countLead && (sh.ReplayCount <= 0 || sh.ReplayCount % 4 == 0)) CountLead(g);
    view.Panel(sh.Lead);
    if (replay) view.Comment(comment);
    view.MovePause(replay || g.DebugOn);
    if (g.LogOn) LogMove(g, replay, comment);
    if (x != 0) view.PointDrawn(x, y);
    if (replay && GameFileAtEnd(g)) {
        EndOfFileExit(g, view);
        return true;
    }
    return false;
}

// Takes the last recorded move back off the board and the move list.
void TakeBack(Session& g, PlayObserver& view) {
    BoardState& b = g.b;
    SessionState& sh = g.sh;
    int16_t x = 0, y = 0;
    std::string c;
    const int handicapBefore = sh.Handicap;
    if (!UnrecordMove(b, x, y, c)) return;
    sh.MoveX = x;
    sh.MoveY = y;
    // A pass has no point on the board to clear or to draw.
    if (OnBoard(x, y)) {
        b.BanMap(x, y) = Empty;
        view.PointDrawn(x, y);
    }
    RestoreCaptures(g);
    b.MoveNum = static_cast<int16_t>(b.MoveNum - 1);
    // Once a handicap stone is taken back the game has no handicap: the
    // stones still on the board are moves of the move list like any other.
    if (sh.Handicap > 0 && b.MoveListNext <= 2 * sh.Handicap - 1) sh.Handicap = 0;
    // Once the handicap stones are moves like any other, the history numbers
    // them one by one, passes counted: the counters follow, so that the next
    // move is saved with the number the history gives it.
    if (handicapBefore > 0 && sh.Handicap == 0) NumberMovesAsPlayed(g);
    if (c == "B") {
        b.Opponent = White;
        b.SideToMove = Black;
        if (b.WhiteMoveNo >= 1) b.BlackMoveNo = static_cast<int16_t>(b.WhiteMoveNo - 1);
    } else {
        b.Opponent = Black;
        b.SideToMove = White;
        if (b.BlackMoveNo >= 1) b.WhiteMoveNo = static_cast<int16_t>(b.BlackMoveNo - 1);
    }
    CheckTakeBack(g);
    // The save file is written again without the move taken back, so that it
    // replays the game on the board.
    SaveAfterTakeBack(g, handicapBefore);
    CountLead(g);
    view.Panel(sh.Lead);
}

// Closes the stored game and tells its end, which waits for Enter.
void EndOfFileExit(Session& g, PlayObserver& view) {
    g.files.GameFile.Close();
    // The replay stops: the lead is counted for the board as it is.
    CountLead(g);
    view.Panel(g.sh.Lead);
    view.StoredGameEnded();
}

// Puts a handicap stone on the board and records it with a White pass.
void PlaceHandicapStone(Session& g, int x, int y) {
    g.b.BanMap(x, y) = Black;
    RecordMove(g.b, x, y, 'B');
    RecordMove(g.b, 0, 0, 'W');
}

} // namespace go
