// "gamtool import" and "gamtool export": SGF files to game records and back,
// every game checked through the rules on a board of its own.
#include "records/import_export.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "platform/headless_platform.h"
#include "platform/text_file.h"
#include "records/game_record.h"
#include "records/session.h"
#include "records/sgf_import.h"
#include "records/sgf_reader.h"
#include "records/sgf_writer.h"

namespace go {

namespace {

namespace fs = std::filesystem;

// Returns s in capitals.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Tells whether a file name ends in ".sgf" or ".mgt" in any letter case.
bool IsSgfFileName(const std::string& name) {
    std::string ext = Upper(fs::path(name).extension().string());
    return ext == ".SGF" || ext == ".MGT";
}

// Returns the file's name as messages show it, control bytes escaped.
std::string Shown(const std::string& path) {
    return EscapeControl(path);
}

// Returns the colour's word.
const char* ColourWord(char colourCh) {
    return colourCh == 'W' ? "White" : "Black";
}

// Plays a record through the rules on a board of its own; false with the
// index of the refused line and the reason.
bool CheckRecord(const GameRecord& r, int& refused, std::string& reason) {
    HeadlessPlatform plat({}, HeadlessOptions{});
    auto g = std::make_unique<Session>(plat);
    return PlayGameRecord(*g, r, -1, refused, reason);
}

// Returns the entry of dir whose name is name in any letter case; empty
// when there is none.
fs::path ExistingEntry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    std::string wanted = Upper(name);
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (Upper(e.path().filename().string()) == wanted) return e.path();
    return {};
}

// Lists the files an import works on: each file given, and the SGF files of
// each folder given, in the order of their names; false when a folder
// cannot be read.
bool ExpandInputs(const std::vector<std::string>& inputs, std::vector<std::string>& files,
                  std::FILE* err) {
    bool ok = true;
    for (const std::string& in : inputs) {
        std::error_code ec;
        if (!fs::is_directory(in, ec)) {
            files.push_back(in);
            continue;
        }
        std::vector<std::string> found;
        for (const fs::directory_entry& e : fs::directory_iterator(in, ec)) {
            std::error_code fec;
            if (e.is_regular_file(fec) && IsSgfFileName(e.path().filename().string()))
                found.push_back(e.path().string());
        }
        if (ec) {
            std::fprintf(err, "gamtool: %s: refused, the folder cannot be read: %s\n",
                         Shown(in).c_str(), ec.message().c_str());
            ok = false;
            continue;
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return ok;
}

// Imports one file as dir/name.GAM; false with the reason.
bool ImportOne(const std::string& file, const fs::path& dir, const std::string& name, bool force,
               std::string& written, int& moves, std::string& reason) {
    SgfGame sgf;
    if (!ReadSgfFile(file, sgf, reason)) return false;
    if (sgf.GameCount > 1) {
        reason = "it holds " + std::to_string(sgf.GameCount) +
                 " games; a game record holds one (split the file to import them)";
        return false;
    }
    GameRecord r;
    int setup = 0;
    GameRecordFromSgf(sgf, r, setup);
    int refused = 0;
    std::string why;
    if (!CheckRecord(r, refused, why)) {
        const RecordLine& l = r.Lines[static_cast<size_t>(refused)];
        if (refused < setup)
            reason = std::string("setup stone ") + std::to_string(refused + 1) + " (" +
                     ColourWord(l.Move.ColourCh) + "): " + why;
        else
            reason = "move " + std::to_string(refused - setup + 1) + " by " +
                     ColourWord(l.Move.ColourCh) + ": " + why;
        return false;
    }
    fs::path target = dir / (name + ".GAM");
    fs::path existing = ExistingEntry(dir, name + ".GAM");
    if (!existing.empty()) {
        if (!force) {
            reason = existing.string() + " exists; --force replaces it";
            return false;
        }
        target = existing; // one file, whatever the letter case of its name
    }
    if (!WriteGameRecord(target.string(), r, reason)) {
        reason = target.string() + ": " + reason;
        return false;
    }
    written = target.string();
    moves = static_cast<int>(sgf.Moves.size());
    return true;
}

} // namespace

int ImportGames(const ImportOptions& o, std::FILE* out, std::FILE* err) {
    std::vector<std::string> files;
    bool ok = ExpandInputs(o.Inputs, files, err);
    std::error_code ec;
    fs::path dir = o.OutDir.empty() ? fs::path(".") : fs::path(o.OutDir);
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec || !fs::is_directory(dir)) {
            std::fprintf(err, "gamtool: cannot make the folder %s: %s\n",
                         Shown(dir.string()).c_str(),
                         ec ? ec.message().c_str() : "it is no folder");
            return 1;
        }
    }
    // Names are given in the order of the files, whether or not each one is
    // imported, so that the name of a file never depends on another's fate.
    std::vector<std::string> names;
    for (const std::string& f : files)
        names.push_back(FreeGameName(StoredGameName(fs::path(f).filename().string()), names));
    int imported = 0, refusedCount = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        std::string written, reason;
        int moves = 0;
        bool done = false;
        // A file too large for the memory there is is refused like any other,
        // and the others go on.
        try {
            done = ImportOne(files[i], dir, names[i], o.Force, written, moves, reason);
        } catch (const std::bad_alloc&) {
            reason = NoMemoryForSgf;
        }
        if (done) {
            std::fprintf(out, "%s: imported as %s, %d moves\n", Shown(files[i]).c_str(),
                         Shown(written).c_str(), moves);
            ++imported;
        } else {
            std::fprintf(err, "gamtool: %s: refused, %s\n", Shown(files[i]).c_str(),
                         Shown(reason).c_str());
            ++refusedCount;
        }
    }
    std::fprintf(out, "%d imported, %d refused\n", imported, refusedCount);
    return ok && refusedCount == 0 ? 0 : 1;
}

int ExportGame(const std::string& file, const std::string& outPath, bool force, std::FILE* out,
               std::FILE* err) {
    GameRecord r;
    std::string reason;
    if (!ReadGameRecord(file, r, reason)) {
        std::fprintf(err, "gamtool: %s: %s\n", Shown(file).c_str(), Shown(reason).c_str());
        return 1;
    }
    int refused = 0;
    if (!CheckRecord(r, refused, reason)) {
        const RecordLine& l = r.Lines[static_cast<size_t>(refused)];
        std::fprintf(err, "gamtool: %s: move line %d \"%s\" is refused: %s\n", Shown(file).c_str(),
                     refused + 1, Shown(l.Move.Text).c_str(), Shown(reason).c_str());
        return 1;
    }
    std::string text = SgfText(r);
    if (outPath == "-") {
        std::fwrite(text.data(), 1, text.size(), out);
        return 0;
    }
    std::string target = outPath;
    if (target.empty()) target = fs::path(file).stem().string() + ".sgf";
    std::error_code ec;
    if (!force && fs::exists(target, ec)) {
        std::fprintf(err, "gamtool: %s exists; --force replaces it\n", Shown(target).c_str());
        return 1;
    }
    TextFile f;
    if (!f.RewriteAtomic(target) || !f.Write(text) || !f.Commit()) {
        std::fprintf(err, "gamtool: %s: cannot be written: %s\n", Shown(target).c_str(),
                     f.Error().c_str());
        return 1;
    }
    std::fprintf(out, "%s: exported as %s\n", Shown(file).c_str(), Shown(target).c_str());
    return 0;
}

} // namespace go
