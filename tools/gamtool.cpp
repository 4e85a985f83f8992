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
#include <cstdio>
#include <string>
#include <vector>

#include "platform/output_check.h"
#include "platform/signals.h"
#include "records/game_list_file.h"
#include "records/import_export.h"

namespace {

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

// Lists the game files of dir on standard output; returns the exit status.
int ListGames(const std::string& dir, std::FILE* out) {
    go::FolderGames found;
    std::string why;
    if (!go::ReadFolderGames(dir, found, why)) {
        std::fprintf(stderr, "gamtool: cannot read directory %s: %s\n", dir.c_str(), why.c_str());
        return 2;
    }
    for (const std::string& note : found.Notes) std::fprintf(stderr, "gamtool: %s\n", note.c_str());
    std::fputs(go::GameListText(found.Games).c_str(), out);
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
