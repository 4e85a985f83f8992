// "gamtool import" and "gamtool export": SGF files to game records and back,
// every game checked through the rules on a board of its own.
#include "records/import_export.h"

#include "platform/folder_lock.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <system_error>

#include "platform/folder_lock.h"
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

// Lists the entries of a folder once, by their names in capitals; of two
// names that differ only in letter case the first listed is kept.
std::map<std::string, fs::path> FolderEntries(const fs::path& dir) {
    std::map<std::string, fs::path> entries;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        entries.emplace(Upper(e.path().filename().string()), e.path());
    return entries;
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

// What became of one file of an import: imported as a path with its number
// of moves, or refused with the reason.
struct ImportOutcome {
    bool imported = false;
    std::string text;
    int moves = 0;
};

// A record written to its new file, which waits to be synced and renamed
// over the game file.
struct PendingRecord {
    size_t index = 0; // of the file it comes from
    std::unique_ptr<TextFile> file;
    int moves = 0;
};

// Reads one SGF file and checks its game through the rules; false with the
// reason.
bool ReadImportedGame(const std::string& file, GameRecord& r, int& moves, std::string& reason) {
    SgfGame sgf;
    if (!ReadSgfFile(file, sgf, reason)) return false;
    if (sgf.GameCount > 1) {
        reason = "it holds " + std::to_string(sgf.GameCount) +
                 " games; a game record holds one (split the file to import them)";
        return false;
    }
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
    moves = static_cast<int>(sgf.Moves.size());
    return true;
}

// Writes the game of one file to the new file of dir/name.GAM (the existing
// entry of that name in any letter case, with force), which is neither
// synced nor renamed yet; false with the reason.
bool WriteImportedGame(const std::string& file, const fs::path& dir, const std::string& name,
                       bool force, const std::map<std::string, fs::path>& entries,
                       PendingRecord& pending, std::string& reason) {
    GameRecord r;
    if (!ReadImportedGame(file, r, pending.moves, reason)) return false;
    fs::path target = dir / (name + ".GAM");
    if (const auto e = entries.find(Upper(name + ".GAM")); e != entries.end()) {
        if (!force) {
            reason = e->second.string() + " exists; --force replaces it";
            return false;
        }
        target = e->second; // one file, whatever the letter case of its name
    }
    pending.file = std::make_unique<TextFile>();
    TextFile& f = *pending.file;
    if (!f.RewriteAtomic(target.string(), true)) {
        reason = target.string() + ": it cannot be created" +
                 (f.Error().empty() ? "" : ": " + f.Error());
        return false;
    }
    if (!WriteGameRecordText(f, r)) {
        reason = target.string() + ": it cannot be written: " + f.Error();
        return false;
    }
    return true;
}

// Tells the outcome of a file on out or err.
void TellOutcome(const std::string& file, const ImportOutcome& o, std::FILE* out, std::FILE* err) {
    if (o.imported)
        std::fprintf(out, "%s: imported as %s, %d moves\n", Shown(file).c_str(),
                     Shown(o.text).c_str(), o.moves);
    else
        std::fprintf(err, "gamtool: %s: refused, %s\n", Shown(file).c_str(), Shown(o.text).c_str());
}

// The new files of an import held open at once: each stays open, and so
// locked against a program that cleans the folder, until its rename.
constexpr size_t ImportBatchFiles = 128;

// Returns the folder of a file's path, as a path that can be opened.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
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
    // The folder is held as a game directory is, so that no program playing
    // there writes it at the same time.
    FolderLocks locks;
    std::string why;
    const LockResult held = locks.Take(dir.string(), why);
    if (held == LockResult::Busy || held == LockResult::Refused) {
        std::fprintf(err, "gamtool: %s: refused, %s\n", Shown(dir.string()).c_str(),
                     Shown(held == LockResult::Busy ? "another gogame writes in it" : why).c_str());
        return 1;
    }
    // Names are given in the order of the files, whether or not each one is
    // imported, so that the name of a file never depends on another's fate.
    std::vector<std::string> names;
    for (const std::string& f : files)
        names.push_back(FreeGameName(StoredGameName(fs::path(f).filename().string()), names));
    const std::map<std::string, fs::path> entries = FolderEntries(dir);
    std::vector<ImportOutcome> outcomes(files.size());
    std::set<std::string> folders; // of the renamed files, each synced once at the end
    int imported = 0, refusedCount = 0;
    // Every record of a batch is written to its new file, then each new file
    // is synced, then each is renamed over its game file: after a crash every
    // game file is the old one or the whole new one.
    for (size_t start = 0; start < files.size(); start += ImportBatchFiles) {
        const size_t end = std::min(files.size(), start + ImportBatchFiles);
        std::vector<PendingRecord> pending;
        for (size_t i = start; i < end; ++i) {
            PendingRecord p;
            p.index = i;
            std::string reason;
            bool written = false;
            // A file too large for the memory there is is refused like any
            // other, and the others go on.
            try {
                written = WriteImportedGame(files[i], dir, names[i], o.Force, entries, p, reason);
            } catch (const std::bad_alloc&) {
                reason = NoMemoryForSgf;
            }
            if (written)
                pending.push_back(std::move(p));
            else
                outcomes[i].text = reason;
        }
        for (PendingRecord& p : pending) {
            if (p.file->Sync()) continue;
            outcomes[p.index].text = p.file->Path() + ": it cannot be written: " + p.file->Error();
            p.file.reset(); // the new file is removed
        }
        for (PendingRecord& p : pending) {
            if (!p.file) continue;
            ImportOutcome& done = outcomes[p.index];
            const std::string path = p.file->Path(), target = p.file->TargetPath();
            if (p.file->Commit(TextFile::FolderSync::Later)) {
                done.imported = true;
                done.text = path;
                done.moves = p.moves;
                folders.insert(FolderOf(target));
            } else {
                done.text = path + ": it cannot be written: " + p.file->Error();
            }
            p.file.reset();
        }
        for (size_t i = start; i < end; ++i) {
            TellOutcome(files[i], outcomes[i], out, err);
            ++(outcomes[i].imported ? imported : refusedCount);
        }
    }
    for (const std::string& folder : folders) {
        std::string why;
        if (SyncFolder(folder, why)) continue;
        std::fprintf(err, "gamtool: %s: the new game files may not survive a crash: %s\n",
                     Shown(folder).c_str(), why.c_str());
        ok = false;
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
