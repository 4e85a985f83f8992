// Quitting: the save file closed with its end mark, the history file, the
// log; and the rewrite of a save file that keeps the moves already played.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "display/game.h"
#include "records/file_report.h"
#include "records/game_log.h"
#include "records/record_file.h"
#include "console/initial_menu.h"
#include "console/stages.h"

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

// One stone of a game as the history file holds it: colour and point.
struct StoredStone {
    char Colour;
    int16_t X, Y;
    bool operator==(const StoredStone&) const = default;
};

// Returns the stones of the move list in order, passes left out.
static std::vector<StoredStone> StonesPlayed(const Game& g) {
    std::vector<StoredStone> stones;
    for (int i = 1; i < g.b.MoveListNext; ++i) {
        const PackedPoint p = g.b.MoveList[i];
        if (p.X == 'x' || p.Y == 'x') continue;
        int16_t x = 0, y = 0;
        UnpackPoint(p, x, y);
        stones.push_back({g.b.MoveColours[i] == 'W' ? 'W' : 'B', x, y});
    }
    return stones;
}

// Returns the stones of a stored game file in order, up to its end mark or
// its first line that is no move; empty when the file cannot be read.
static std::vector<StoredStone> StonesStored(const std::string& path) {
    std::vector<StoredStone> stones;
    TextFile f;
    if (!f.Reset(path, MaxRecordBytes)) return stones;
    HeaderArray header{};
    ScanGameHeader(f, header);
    for (;;) {
        f.SkipBlankLines();
        if (f.Eof()) break;
        std::string line = f.ReadLine(80);
        if (line[0] == ')') break;
        MoveRec r;
        int16_t x = 0, y = 0;
        std::string comment;
        DecodeMoveLine(line, r, x, y, comment);
        if (r.ColCh == UnreadableColumn) break;
        if (r.ColCh != 'X') stones.push_back({r.ColourCh == 'W' ? 'W' : 'B', x, y});
    }
    return stones;
}

// Returns a header value as the header reader reads it back from a file.
static std::string ValueAsStored(const std::string& value) {
    std::string v;
    for (char c : HeaderSafe(value))
        if (c != '\r' && c != '\n') v.push_back(c);
    return v.substr(0, std::min(v.size(), HeaderValueReadLength));
}

// Tells whether the header is the one every start-up gives: both players
// "Machine", every other value empty.
static bool StartUpHeader(const Game& g) {
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        const HeaderField& h = g.sh.GameHeader[i];
        const bool player = h.Key == 'W' || h.Key == 'B';
        if (h.Value != (player ? "Machine" : "")) return false;
    }
    return true;
}

// Tells whether the stored game file has the header of the game, value for
// value as it reads back.
static bool HeaderStored(const Game& g, const std::string& path) {
    // A device or a pipe in the history's place holds no game to keep.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    TextFile f;
    if (!f.Reset(path)) return false;
    HeaderArray header{};
    ScanGameHeader(f, header);
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (header[i].Value != ValueAsStored(g.sh.GameHeader[i].Value)) return false;
    return true;
}

// Tells whether the history file already holds this game: a game with
// nothing in it (no stone, the header of a start-up), or the replayed
// beginning of the stored game itself (the same header, and its first
// stones).  A game that differs in a header value is a game of its own.
static bool HistoryHoldsGame(Game& g, const std::string& path) {
    const std::vector<StoredStone> played = StonesPlayed(g);
    if (played.empty() && StartUpHeader(g)) return true;
    if (!HeaderStored(g, path)) return false;
    const std::vector<StoredStone> stored = StonesStored(path);
    return played.size() <= stored.size() &&
           std::equal(played.begin(), played.end(), stored.begin());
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
    const std::string path = g.plat.FilePath(g.files.SavePath);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && HistoryHoldsGame(g, path)) return;
    b.Opponent = Black;
    b.MoveNum = 1;
    b.BlackMoveNo = 1;
    b.WhiteMoveNo = 0;
    if (!WriteGameHeader(g)) return;
    WritePlayedMoves(g, false, g.DebugOn);
    g.files.SaveFile.WriteLn(")");
    CommitSaveFile(g);
    g.files.SaveFile.Close();
}

// Rewrites the save file with the header and every move so far.
bool RewriteSaveFile(Game& g, const std::string& outcome) {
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

void SaveAfterTakeBack(Game& g, int handicapBefore) {
    FileState& files = g.files;
    if (g.sh.Saving) {
        const std::string stopped = "; saving stopped";
        if (RewriteSaveFile(g, stopped)) return;
        // A new file that could not be made at all was told without it.
        const std::vector<std::string>& told = files.Errors;
        if (told.empty() || told.back().size() < stopped.size() ||
            told.back().compare(told.back().size() - stopped.size(), stopped.size(), stopped) != 0)
            ReportFileError(g, "Saving stopped: " + g.plat.FilePath(files.SavePath));
        // The old file still holds the moves taken back: it is cut back to
        // the moves on the board, which a full disk allows.
        g.sh.Saving = false;
        files.StoppedSavePath = files.SavePath;
        files.StoppedSaveHandicap = handicapBefore;
    }
    CutStoppedSaveFile(g);
}

// Closes the save file with its end mark, writes the history, closes the log.
void CloseFilesForQuit(Game& g) {
    SessionState& sh = g.sh;
    if (sh.Saving) {
        sh.Saving = false;
        TextFile& f = g.files.SaveFile;
        if (f.IsOpen()) {
            f.Write(")");
            f.Close();
            if (f.Failed()) ReportFileError(g, "Cannot write " + f.Path() + ": " + f.Error());
        }
        g.scr().Write("Game archived.  ");
    }
    // Before the first start-up has set up the header (a signal during the
    // first sign-on) there is no game, and the last history is kept.
    if (g.sh.GameHeader[1].Key == HeaderKeys[0]) WriteHistoryFile(g);
    CloseGameLog(g);
}

} // namespace go
