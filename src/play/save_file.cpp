// The rewrite of the save file with the moves already played, and the save
// file after a take-back.
#include "play/save_file.h"

#include "records/file_report.h"
#include "records/game_log.h"
#include "records/record_file.h"
#include "records/session.h"

namespace go {

// Returns the first move list entry after the handicap stones and their passes.
static int FirstPlayedEntry(const Session& g) {
    return g.sh.Handicap > 0 ? 2 * g.sh.Handicap : 1;
}

// Writes the entries from the first played one to the last as move lines,
// numbering them as they were played from the counters as the header left
// them; passes are written only when asked for.
void WritePlayedMoves(Session& g, bool withPasses, bool echo) {
    BoardState& b = g.b;
    const int n = b.MoveListNext - 1;
    for (int i = FirstPlayedEntry(g); i <= n; ++i) {
        Colour colour;
        if (b.MoveColours[i] == 'W') {
            colour = White;
            b.WhiteMoveNo = static_cast<int16_t>(b.BlackMoveNo + 1);
        } else {
            colour = Black;
            b.BlackMoveNo = static_cast<int16_t>(b.WhiteMoveNo + 1);
        }
        const PackedPoint p = b.MoveList[i];
        const bool pass = p.X == 'x' || p.Y == 'x';
        if (pass && !withPasses) continue;
        int16_t x = 0, y = 0;
        if (!pass) UnpackPoint(p, x, y);
        MoveRec r;
        MakeMoveRec(b, x, y, colour, r);
        if (echo) g.scr().WriteLn(r.Text);
        WriteMoveLine(g, r, " ");
    }
}

// Sets the move counters as the history writer numbers the moves of the
// move list: the handicap stones 1, then each move one more than the last of
// the other colour, passes counted.
void NumberMovesAsPlayed(Session& g) {
    BoardState& b = g.b;
    b.BlackMoveNo = g.sh.Handicap > 0 ? 1 : 0;
    b.WhiteMoveNo = 0;
    const int n = b.MoveListNext - 1;
    for (int i = FirstPlayedEntry(g); i <= n; ++i) {
        if (b.MoveColours[i] == 'W')
            b.WhiteMoveNo = static_cast<int16_t>(b.BlackMoveNo + 1);
        else
            b.BlackMoveNo = static_cast<int16_t>(b.WhiteMoveNo + 1);
    }
}

// Rewrites the save file with the header and every move so far.
bool RewriteSaveFile(Session& g, const std::string& outcome) {
    BoardState& b = g.b;
    const int16_t moveNum = b.MoveNum, blackNo = b.BlackMoveNo, whiteNo = b.WhiteMoveNo;
    const Colour side = b.SideToMove, opponent = b.Opponent;
    const MoveRec last = b.LastMove;
    // The stones and moves are numbered again from the start, as they were
    // played: the handicap stones 1, the first move after them 2.
    b.BlackMoveNo = g.sh.Handicap > 0 ? 1 : 0;
    b.WhiteMoveNo = 0;
    bool ok = WriteGameHeader(g);
    if (ok) {
        WritePlayedMoves(g, true, false);
        ok = CommitSaveFile(g, outcome);
    }
    b.MoveNum = moveNum;
    b.BlackMoveNo = blackNo;
    b.WhiteMoveNo = whiteNo;
    b.SideToMove = side;
    b.Opponent = opponent;
    b.LastMove = last;
    return ok;
}

void SaveAfterTakeBack(Session& g, int handicapBefore) {
    FileRec& rec = g.fileRec;
    if (g.sh.Saving) {
        const std::string stopped = "; saving stopped";
        if (RewriteSaveFile(g, stopped)) return;
        // A new file that could not be made at all was told without it.
        const std::vector<std::string>& told = rec.Errors;
        if (told.empty() || told.back().size() < stopped.size() ||
            told.back().compare(told.back().size() - stopped.size(), stopped.size(), stopped) != 0)
            ReportFileError(g, "Saving stopped: " + g.plat.FilePath(rec.SavePath));
        // The old file still holds the moves taken back: it is cut back to
        // the moves on the board, which a full disk allows.
        g.sh.Saving = false;
        rec.StoppedSavePath = rec.SavePath;
        rec.StoppedSaveHandicap = handicapBefore;
    }
    CutStoppedSaveFile(g);
}

} // namespace go
