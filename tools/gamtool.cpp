// gamtool: makes the list of stored games "GAME.LST" from the game record
// files of a directory.
//
//   gamtool list DIR   writes the list for the *.GAM files of DIR (any letter
//                      case) to standard output
//   gamtool --help     shows this usage
//
// Exit status 0; 2 on bad usage or a directory that cannot be read.  Files
// that cannot be listed are skipped with a warning on standard error.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text_file.h"
#include "records/game_list.h"
#include "records/record_file.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t NameField = 8;

struct ListedGame {
    std::string Name;
    std::string Title;
};

// Prints the usage to the given stream.
void Usage(std::FILE* out) {
    std::fputs("usage: gamtool list DIR\n"
               "       gamtool --help\n"
               "\n"
               "Writes to standard output a GAME.LST for the game record files (*.GAM,\n"
               "any letter case) in DIR: the number of games, two title lines, then one\n"
               "line per game sorted by name: the base name in 8 characters and the\n"
               "game's Event (or its Game Name when the event is empty).\n",
               out);
}

// Writes one warning line to standard error.
void Warn(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "gamtool: %s: skipped, %s\n", file.c_str(), why.c_str());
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

// Reads the header of one game file; false when it is no readable game record.
bool ReadTitle(const std::string& path, std::string& title) {
    go::TextFile f;
    if (!f.Reset(path)) return false;
    go::HeaderArray header{};
    for (int i = 1; i <= go::HeaderFieldCount; ++i) header[i].Key = go::HeaderKeys[i - 1];
    go::HeaderScan scan = go::ScanGameHeader(f, header);
    if (!scan.EndMark || scan.ValuesRead == 0) return false;
    const std::string& event = header[1].Value;
    const std::string& gameName = header[11].Value;
    title = !go::ValueEmpty(event) ? event : !go::ValueEmpty(gameName) ? gameName : "";
    return true;
}

// Lists the game files of dir on standard output; returns the exit status.
int ListGames(const std::string& dir) {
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
        if (!IsGameFileName(file) || !e.is_regular_file(ec)) continue;
        std::string name = file.substr(0, file.size() - 4);
        if (name.empty() || name[0] == ' ') {
            Warn(file, "the name is empty or begins with a blank");
            continue;
        }
        if (name.size() > NameField) {
            Warn(file, "the name is longer than 8 characters");
            continue;
        }
        std::string title;
        if (!ReadTitle(e.path().string(), title)) {
            Warn(file, "not a readable game record");
            continue;
        }
        games.push_back({name, title});
    }
    std::sort(games.begin(), games.end(), NameBefore);
    if (static_cast<int>(games.size()) > go::MaxListedGames)
        std::fprintf(stderr, "gamtool: %zu games listed; only the first %d can be chosen\n",
                     games.size(), go::MaxListedGames);
    std::printf("%zu\n", games.size());
    std::printf("Name     Event\n");
    std::printf("-------- ------------------------------\n");
    for (const ListedGame& g : games) {
        std::string line = g.Name + std::string(NameField - g.Name.size(), ' ');
        if (!g.Title.empty()) line += " " + g.Title;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

} // namespace

// Runs the command named by the arguments.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage(stdout);
        return 0;
    }
    if (args.size() == 2 && args[0] == "list") return ListGames(args[1]);
    Usage(stderr);
    return 2;
}
