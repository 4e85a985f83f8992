// gamtool: makes the list of stored games "GAME.LST" from the game record
// files of a directory, and imports and exports games as SGF.
//
//   gamtool list DIR   writes the list for the *.GAM files of DIR (any letter
//                      case) to standard output
//   gamtool import FILE... [-o DIR] [--force]
//                      stores SGF files (or the *.sgf and *.mgt files of a
//                      folder) as game records NAME.GAM in DIR
//   gamtool export FILE.GAM [-o OUT.sgf] [--force]
//                      writes a game record as SGF
//   gamtool --help     shows this usage
//
// Exit status 0; 1 when a file was refused by import or export; 2 on bad
// usage or a directory that cannot be listed.  Files that cannot be listed
// are skipped with a warning on standard error.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/output_check.h"
#include "platform/signals.h"
#include "platform/text_file.h"
#include "records/import_export.h"
#include "records/record_file.h"
#include "records/record_text.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t NameField = 8;
// What follows the name and a blank on a line of the list, at most.
constexpr size_t TitleLength = 70;

struct ListedGame {
    std::string Name;
    std::string Title;
};

// Prints the usage to the given stream.
void Usage(std::FILE* out) {
    std::fputs("usage: gamtool list DIR\n"
               "       gamtool import FILE... [-o DIR] [--force]\n"
               "       gamtool export FILE.GAM [-o OUT.sgf] [--force]\n"
               "       gamtool --help\n"
               "\n"
               "list writes to standard output a GAME.LST for the game record files (*.GAM,\n"
               "any letter case) in DIR: the number of games, two title lines, then one\n"
               "line per game sorted by name: the base name in 8 characters, a blank and\n"
               "at most 70 characters of the game's Black - White, date, Event (or Game\n"
               "Name), the parts its header has.\n"
               "\n"
               "import stores each SGF file (FF[1] to FF[4], .sgf or .mgt; a folder gives\n"
               "all of its .sgf and .mgt files) as DIR/NAME.GAM (DIR defaults to the\n"
               "current folder).  NAME is the file's name in capitals without its\n"
               "extension, letters, digits, -, _ and ~ only, a - or _ between a letter and a\n"
               "digit dropped, cut to 8 characters (Hon-41-1.mgt gives HON41-1); a name\n"
               "taken by an earlier file ends in ~2, ~3, ... instead.  A file is refused,\n"
               "with nothing written, when it is no SGF, holds more than one game, is\n"
               "for another board than 19 x 19, or has a move the rules refuse.  An\n"
               "existing NAME.GAM is replaced only with --force.\n"
               "\n"
               "export writes the game record as SGF FF[4] to OUT.sgf (default NAME.sgf\n"
               "in the current folder; - for standard output); an existing file is\n"
               "replaced only with --force.\n",
               out);
}

// Writes one warning line to standard error, control characters escaped.
void Warn(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "gamtool: %s: skipped, %s\n", go::EscapeControl(file).c_str(),
                 go::EscapeControl(why).c_str());
}

// Tells whether the file name ends in ".GAM" in any letter case.
bool IsGameFileName(const std::string& f) {
    if (f.size() < 4) return false;
    std::string ext = f.substr(f.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".GAM";
}

// Orders names without regard to letter case, then by their bytes.
bool NameBefore(const ListedGame& a, const ListedGame& b) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string la = lower(a.Name), lb = lower(b.Name);
    return la != lb ? la < lb : a.Name < b.Name;
}

// Tells whether the text holds a control character (a line break among them).
bool HasControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char ch) {
        unsigned char c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f;
    });
}

// Cuts UTF-8 text (or text of single bytes) to at most max characters.
std::string CutToCharacters(const std::string& text, size_t max) {
    const bool utf8 = go::IsUtf8(text);
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool starts = !utf8 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++chars > max) return text.substr(0, i);
    }
    return text;
}

// Gives what the list shows of a game beside its name: Black - White, date,
// event (or game name), the parts the header has, cut to TitleLength.
std::string ListedTitle(const go::HeaderArray& header) {
    const std::string& event = header[1].Value;
    const std::string& date = header[2].Value;
    const std::string& white = header[3].Value;
    const std::string& black = header[4].Value;
    const std::string& gameName = header[11].Value;
    std::vector<std::string> parts;
    auto player = [](const std::string& v) { return go::ValueEmpty(v) ? std::string("?") : v; };
    if (!go::ValueEmpty(black) || !go::ValueEmpty(white))
        parts.push_back(player(black) + " - " + player(white));
    if (!go::ValueEmpty(date)) parts.push_back(date);
    if (!go::ValueEmpty(event))
        parts.push_back(event);
    else if (!go::ValueEmpty(gameName))
        parts.push_back(gameName);
    std::string title;
    for (const std::string& p : parts) title += (title.empty() ? "" : ", ") + p;
    title = CutToCharacters(title, TitleLength);
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
}

// Reads the header of one game file; false with the reason when it cannot be
// opened or is no readable game record.
bool ReadTitle(const std::string& path, std::string& title, std::string& why) {
    go::TextFile f;
    if (!f.Reset(path, go::MaxRecordBytes)) {
        why = "cannot be opened: " + f.Error();
        return false;
    }
    go::HeaderArray header{};
    for (int i = 1; i <= go::HeaderFieldCount; ++i) header[i].Key = go::HeaderKeys[i - 1];
    if (!go::ReadRecordHeader(f, header)) {
        why = "not a readable game record";
        return false;
    }
    title = ListedTitle(header);
    return true;
}

// Lists the game files of dir on standard output; returns the exit status.
int ListGames(const std::string& dir, std::FILE* out) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        std::fprintf(stderr, "gamtool: cannot read directory %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    std::vector<ListedGame> games;
    for (const fs::directory_entry& e : it) {
        std::string file = e.path().filename().string();
        if (!IsGameFileName(file) || e.is_directory(ec)) continue;
        if (!e.is_regular_file(ec)) {
            // A link to nothing, or a device or pipe that must not be read.
            std::error_code why;
            (void)fs::status(e.path(), why);
            Warn(file, why ? "cannot be opened: " + why.message() : "not a regular file");
            continue;
        }
        std::string name = file.substr(0, file.size() - 4);
        if (HasControl(name)) {
            Warn(file, "the name holds a control character or a line break");
            continue;
        }
        if (name.empty() || name[0] == ' ') {
            Warn(file, "the name is empty or begins with a blank");
            continue;
        }
        if (name.size() > NameField) {
            Warn(file, "the name is longer than 8 characters");
            continue;
        }
        std::string title, why;
        if (!ReadTitle(e.path().string(), title, why)) {
            Warn(file, why);
            continue;
        }
        if (HasControl(title)) {
            for (char& c : title)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
            std::fprintf(stderr, "gamtool: %s: control characters of the title written as blanks\n",
                         go::EscapeControl(file).c_str());
        }
        games.push_back({name, title});
    }
    std::sort(games.begin(), games.end(), NameBefore);
    std::fprintf(out, "%zu\n", games.size());
    std::fprintf(out, "Name     Black - White, date, event\n");
    std::fprintf(out, "-------- ------------------------------\n");
    for (const ListedGame& g : games) {
        std::string line = g.Name + std::string(NameField - g.Name.size(), ' ');
        if (!g.Title.empty()) line += " " + g.Title;
        std::fprintf(out, "%s\n", line.c_str());
    }
    return 0;
}

} // namespace

// Runs the command named by the arguments.
static int Run(const std::vector<std::string>& args, std::FILE* out) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage(out);
        return 0;
    }
    if (args.size() == 2 && args[0] == "list") return ListGames(args[1], out);
    if (!args.empty() && (args[0] == "import" || args[0] == "export")) {
        std::vector<std::string> files;
        std::string outPath;
        bool force = false, outGiven = false, bad = false;
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--force") {
                force = true;
            } else if (args[i] == "-o" && i + 1 < args.size() && !outGiven) {
                outPath = args[++i];
                outGiven = true;
            } else if (args[i] == "--" && i + 1 < args.size()) {
                files.insert(files.end(), args.begin() + static_cast<long>(i) + 1, args.end());
                break;
            } else if (!args[i].empty() && args[i][0] == '-') {
                bad = true;
            } else {
                files.push_back(args[i]);
            }
        }
        if (!bad && args[0] == "import" && !files.empty()) {
            go::ImportOptions o;
            o.Inputs = files;
            if (outGiven) o.OutDir = outPath;
            o.Force = force;
            return go::ImportGames(o, out, stderr);
        }
        if (!bad && args[0] == "export" && files.size() == 1)
            return go::ExportGame(files[0], outPath, force, out, stderr);
    }
    Usage(stderr);
    return 2;
}

// Runs the command, then checks that all it wrote reached standard output.
int main(int argc, char** argv) {
    go::IgnoreFileSizeSignal();
    // Whole lines, so that the report and the refusals on standard error,
    // sent to one file, never cut into each other's lines.
    go::OutputCheck out(stdout);
    std::FILE* report = out.Stream();
    std::setvbuf(report, nullptr, _IOLBF, BUFSIZ);
    const int code = Run(std::vector<std::string>(argv + 1, argv + argc), report);
    return out.Finish("gamtool", code);
}
