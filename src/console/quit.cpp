// Quitting: the save file closed with its end mark, the history file and
// the log.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "console/initial_menu.h"
#include "console/stages.h"
#include "display/game.h"
#include "records/file_report.h"
#include "records/game_log.h"
#include "records/record_file.h"

namespace go {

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
        DecodeRecordLine(line, r, x, y, comment);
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
    g.fileRec.SavePath = g.sh.GameDir + HistoryGameName;
    // After a loaded position the move list no longer replays to the board:
    // the history of the last game is kept instead.
    if (b.LoadedPosition) {
        ReportFileError(g, "Position loaded: " + g.fileRec.SavePath + " is left as it was");
        return;
    }
    const std::string path = g.plat.FilePath(g.fileRec.SavePath);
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
