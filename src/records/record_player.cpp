// Playing a stored game onto the board: a new game's state, the moves of a
// record played through the rules as the replay plays them, random games,
// and the shipped sample games.
#include "records/record_player.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "board/rules.h"
#include "movegen/engine.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "records/game_record.h"
#include "records/session.h"

namespace go {

// Sets the state of a new game as a start-up does.
void ResetState(Session& g) {
    ResetEngine(g);
    SessionState& sh = g.sh;
    sh.WhitePlayer = Machine;
    sh.BlackPlayer = Machine;
    sh.GameDir = StartUpGameDir;
    sh.Handicap = 0;
    g.fileRec.StoppedSavePath.clear();
    sh.WhiteTime = TimeRec{};
    sh.BlackTime = TimeRec{};
    sh.Saving = sh.MachineMovePending = false;
    sh.Lead = 0; // the lead of the game before is no lead on an empty board
}

// Makes the game as a new session has it, keeping what a session keeps.
void NewGameInPlace(Session& g) {
    RenewEngine(g);
    g.sh = SessionState{};
    g.files.GameLog.Close();
    g.files.SaveFile.Close();
    g.files.GameFile.Close();
    g.fileRec = FileRec{};
}

// Gives the shipped sample games, the gam/ folder beside the program or in
// the install's data folder (never the current folder's), sorted by name.
std::vector<std::filesystem::path> SampleGameFiles() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = ShippedDataPath("gam");
    if (!fs::is_directory(dir, ec)) return {};
    return GameFilesIn(dir.string());
}

// Gives the game records (.GAM in any letter case) of a folder, sorted by name.
std::vector<std::filesystem::path> GameFilesIn(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        if (e.is_regular_file(ec) && ext == ".GAM") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Sets up a game as a new game starts: empty board, Black to move.
void NewAnalysisGame(Session& g) {
    ResetState(g);
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Key = HeaderKeys[i - 1];
    g.an.Game_stage = 0;
}

// Reads the record at path and gives its header values to g.
bool StoredGameReplay::Open(Session& g, const std::string& path, std::string& error) {
    path_ = path;
    next_ = 0;
    std::string reason;
    if (!ReadGameRecord(path, record_, reason)) {
        record_ = GameRecord{};
        error = path + ": " + reason;
        return false;
    }
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Value = record_.Header[i].Value;
    return true;
}

// Plays the next stored move onto the board of g.
bool StoredGameReplay::Next(Session& g, std::string& error) {
    if (next_ >= record_.Lines.size()) return false;
    const RecordLine& l = record_.Lines[next_];
    std::string reason;
    if (!PlayRecordLine(g, l, reason)) {
        error = path_ + ": stored move " + std::to_string(next_ + 1) + " \"" +
                EscapeControl(l.Move.Text) + "\" is not legal: " + reason;
        next_ = record_.Lines.size(); // the replay ends at a refused move
        return false;
    }
    ++next_;
    return true;
}

// Replays the first moves of a stored game as the turn loop replays them.
bool PlayStoredGame(Session& g, const std::string& path, int moves, int& played,
                    std::string& error) {
    played = 0;
    StoredGameReplay replay;
    if (!replay.Open(g, path, error)) return false;
    while (moves < 0 || played < moves) {
        std::string refused;
        if (!replay.Next(g, refused)) {
            if (refused.empty()) break;
            error = refused;
            return false;
        }
        ++played;
    }
    return true;
}

// Plays one random legal move for the side to move, or passes.
bool PlayRandomMove(Session& g, std::mt19937& rng, bool fillEyes) {
    BoardState& b = g.b;
    auto acceptable = [&](int x, int y) {
        if (b.BanMap(x, y) != Empty) return false;
        if (!fillEyes) {
            bool eye = true;
            for (int d = 0; d < 4 && eye; ++d) {
                int nx = x + DirX[d], ny = y + DirY[d];
                if (OnBoard(nx, ny) && b.BanMap(nx, ny) != b.SideToMove) eye = false;
            }
            if (eye) return false;
        }
        return LegalMove(g, x, y);
    };
    std::uniform_int_distribution<int> coord(1, BoardSize);
    int mx = 0, my = 0;
    for (int tries = 0; tries < 40 && mx == 0; ++tries) {
        int x = coord(rng), y = coord(rng);
        if (acceptable(x, y)) mx = x, my = y;
    }
    if (mx == 0) {
        std::vector<Point> points;
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y)
                if (acceptable(x, y))
                    points.push_back(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)});
        if (!points.empty()) {
            std::uniform_int_distribution<size_t> pick(0, points.size() - 1);
            Point p = points[pick(rng)];
            mx = p.X;
            my = p.Y;
        }
    }
    MakeStoredMove(g, mx, my, static_cast<int16_t>(b.MoveNum + 1));
    return mx != 0;
}

} // namespace go
