// Quitting: the save file closed with its end mark, the history file, the
// log; and the rewrite of a save file that keeps the moves already played.
#include "records/game_log.h"
#include "records/record_file.h"
#include "shell/game.h"
#include "shell/initial_menu.h"
#include "shell/stages.h"

namespace go {

// Returns the first move list entry after the handicap stones and their passes.
static int FirstPlayedEntry(const Game& g) {
    return g.sh.Handicap > 0 ? 2 * g.sh.Handicap : 1;
}

// Writes the entries from the first played one to the last as move lines,
// numbering them as they were played from the counters as the header left
// them; passes are written only when asked for.
static void WritePlayedMoves(Game& g, bool withPasses, bool echo) {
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

// Writes the whole game, passes left out, to the history file.
void WriteHistoryFile(Game& g) {
    BoardState& b = g.b;
    TextScreen& s = g.scr();
    // The list itself is left whole, so that writing the history again (a
    // signal during quit) writes the same file.
    const int n = b.MoveListNext - 1;
    if (g.DebugOn) {
        s.WriteLn("History has " + RightAlign(n, 3) + " moves in it.");
        s.WriteLn(" Handicap was: " + std::to_string(g.sh.Handicap));
    }
    g.files.SavePath = g.sh.GameDir + HistoryGameName;
    b.Opponent = Black;
    b.MoveNum = 1;
    b.BlackMoveNo = 1;
    b.WhiteMoveNo = 0;
    if (!WriteGameHeader(g)) return;
    WritePlayedMoves(g, false, g.DebugOn);
    g.files.SaveFile.WriteLn(")");
    g.files.SaveFile.Close();
}

// Rewrites the save file with the header and every move so far.
bool RewriteSaveFile(Game& g) {
    BoardState& b = g.b;
    const int16_t moveNum = b.MoveNum, blackNo = b.BlackMoveNo, whiteNo = b.WhiteMoveNo;
    const Colour side = b.SideToMove, opponent = b.Opponent;
    const MoveRec last = b.LastMove;
    // The stones and moves are numbered again from the start, as they were
    // played: the handicap stones 1, the first move after them 2.
    b.BlackMoveNo = g.sh.Handicap > 0 ? 1 : 0;
    b.WhiteMoveNo = 0;
    bool ok = WriteGameHeader(g);
    if (ok) WritePlayedMoves(g, true, false);
    b.MoveNum = moveNum;
    b.BlackMoveNo = blackNo;
    b.WhiteMoveNo = whiteNo;
    b.SideToMove = side;
    b.Opponent = opponent;
    b.LastMove = last;
    return ok;
}

// Closes the save file with its end mark, writes the history, closes the log.
void CloseFilesForQuit(Game& g) {
    ShellState& sh = g.sh;
    if (sh.Saving) {
        sh.Saving = false;
        TextFile& f = g.files.SaveFile;
        if (f.IsOpen()) {
            f.Write(")");
            f.Close();
        }
        g.scr().Write("Game archived.  ");
    }
    // Before the first start-up has set up the header (a signal during the
    // first sign-on) there is no game, and the last history is kept.
    if (g.sh.GameHeader[1].Key == HeaderKeys[0]) WriteHistoryFile(g);
    CloseGameLog(g);
}

} // namespace go
