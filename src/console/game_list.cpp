// The file selection menu over the list of stored games "GAME.LST".
#include "console/game_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "records/file_report.h"
#include "records/game_dirs.h"
#include "records/game_list_file.h"
#include "records/record_text.h"

namespace go {

constexpr int PageLength = 12;
constexpr int FirstPageLine = 10;
constexpr int NormalColour = 15;
constexpr int HighlightColour = 7;
constexpr size_t ListedNameLength = 8;
constexpr int FindLine = 23;
constexpr int FindAnswerLength = 70;
// The line below the page, where a list made here is told of.
constexpr int NoteLine = 22;
// The line between the menu and the page, where the way to make a list
// that could not be written is told.
constexpr int HintLine = 7;
// The lines of the list file before its games, and the most read of a line.
constexpr size_t ListHeadLines = 3;
constexpr size_t ListLineLength = 80;
// The folder of the sample games among the program's data.
constexpr const char* SampleFolderName = "gam";

// Reads the count at the start of the first line; false when it is no number.
static bool ReadCount(const std::string& line, long& n) {
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    bool neg = i < line.size() && line[i] == '-';
    if (neg) ++i;
    if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    n = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        if (n < 100000) n = n * 10 + (line[i] - '0');
        ++i;
    }
    if (neg) n = -n;
    return true;
}

// Fills list (entries 1..count, entry 0 unused) from the lines of a list,
// each game line as the screen shows it, cut to the screen's width, and
// returns the number of entries the menu pages through: the count of the
// first line, but no more than the game lines read; all of them when the
// first line holds no number.
static int FillGameList(const std::vector<std::string>& lines, std::vector<std::string>& list) {
    list.assign(1, "");
    long n = 0;
    bool counted = !lines.empty() && ReadCount(lines[0], n);
    for (size_t i = ListHeadLines; i < lines.size() && list.size() <= MaxListedGames; ++i)
        list.push_back(ScreenText(lines[i]).substr(0, ScreenCols));
    long read = static_cast<long>(list.size()) - 1;
    if (!counted) n = read;
    return static_cast<int>(std::clamp(n, 0L, read));
}

// Reads "GAME.LST" into list as FillGameList does.
static int ReadGameList(TextFile& f, std::vector<std::string>& list) {
    std::vector<std::string> lines;
    while (!f.Eof() && lines.size() <= MaxListedGames + ListHeadLines)
        lines.push_back(f.ReadLine(ListLineLength));
    return FillGameList(lines, list);
}

// Splits a list made in memory into its lines, each cut as a read line is.
static std::vector<std::string> ListLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        lines.push_back(text.substr(at, std::min(nl - at, ListLineLength)));
        at = nl + 1;
    }
    return lines;
}

// Gives the folder of the shipped sample games as a game directory is
// typed, with its trailing "/"; empty when none is installed.
static std::string SampleGamesFolder() {
    const std::string found = ShippedDataPath(SampleFolderName);
    if (found.empty()) return "";
    std::error_code ec;
    std::string dir = std::filesystem::weakly_canonical(found, ec).string();
    if (ec) dir = found;
    return dir + "/";
}

// Tells whether the game directory is the folder of the shipped sample games.
static bool IsSampleFolder(Game& g) {
    const std::string samples = SampleGamesFolder();
    if (samples.empty()) return false;
    std::error_code ec;
    const auto dir = std::filesystem::weakly_canonical(
        g.plat.FilePath(g.sh.GameDir.empty() ? "." : g.sh.GameDir), ec);
    return !ec && std::filesystem::equivalent(dir, samples, ec);
}

// Writes the list made from the game directory's records as its GAME.LST;
// false with the reason when the directory cannot be written.
static bool WriteGameListFile(Game& g, const std::string& text, std::string& why) {
    const std::string path = g.plat.FilePath(g.sh.GameDir + GameListName);
    // Only a directory this program holds is written: not one that another
    // gogame writes in, nor one whose games can only be replayed.
    if (!HoldFolderOf(g, path, why)) return false;
    TextFile f;
    if (!f.RewriteAtomic(path) || !f.Write(text) || !f.Commit()) {
        why = f.Error();
        return false;
    }
    return true;
}

// Makes the list of the game directory from its records, when neither the
// game directory nor the current folder has one: written there as GAME.LST
// where the directory may be written, else read from memory alone, with a
// note on the line below the page saying which.  The list has no game when
// the directory holds no record (or cannot be read).
static std::string MakeGameList(Game& g, std::string& note) {
    const std::string shown = g.sh.GameDir.empty() ? std::string(".") : g.sh.GameDir;
    FolderGames found;
    std::string why;
    if (!ReadFolderGames(g.plat.FilePath(g.sh.GameDir.empty() ? "." : g.sh.GameDir), found, why)) {
        if (!FileIsMissing(why)) note = "Cannot read the game directory " + shown + ": " + why;
        return GameListText({});
    }
    for (const std::string& skipped : found.Notes) KeepFileError(g, skipped);
    const std::string text = GameListText(found.Games);
    if (found.Games.empty()) return text; // a list of nothing is not worth a file
    if (IsSampleFolder(g)) return text;   // the program's own data stay as shipped
    if (WriteGameListFile(g, text, why)) {
        note = "GAME.LST made in " + shown + " from its " + std::to_string(found.Games.size()) +
               " game records.";
    } else {
        // The way to make the list goes first; the reason, which may name a
        // long path, is kept whole for the end of the program.
        note = "No GAME.LST written in " + shown + "; make one with: gamtool list " +
               g.plat.FilePath(g.sh.GameDir.empty() ? "." : g.sh.GameDir) +
               " > GAME.LST\nWhy: " + why;
        KeepFileError(g, "No GAME.LST written in " + shown + ": " + why);
    }
    return text;
}

// Writes on the empty page that the game directory holds no record, and
// where the shipped sample games are.
static void ShowNoRecords(Game& g) {
    TextScreen& s = g.scr();
    const std::string shown = g.sh.GameDir.empty() ? std::string(".") : g.sh.GameDir;
    const std::string samples = SampleGamesFolder();
    std::vector<std::string> lines = {"No game records in the game directory " + shown + "."};
    if (samples.empty()) {
        lines.push_back("No sample games are installed with this program.");
    } else {
        lines.push_back("The sample games are in " + samples);
        lines.push_back("To see them: 0- Forget it, then in the initial menu 5- New game");
        lines.push_back("directory, and type that folder.");
    }
    int row = FirstPageLine;
    for (const std::string& l : lines) {
        s.GotoXY(1, row++);
        s.Write(EscapeControl(l).substr(0, ScreenCols - 1));
    }
}

// Opens the list of the game directory, "GAME.LST" beside its games, when
// there is one (so that a folder of games brings its own list), else the
// list in the current directory.
// A list that is there but cannot be read (a device, a file too large) is
// named with the reason in why.
static bool OpenGameList(Game& g, TextFile& f, std::string& why) {
    std::vector<std::string> names{GameListName};
    if (!g.sh.GameDir.empty()) names.insert(names.begin(), g.sh.GameDir + GameListName);
    for (const std::string& name : names) {
        const std::string path = g.plat.FilePath(name);
        if (f.Reset(path, MaxGameListBytes)) return true;
        if (why.empty() && !FileIsMissing(f.Error())) why = path + ": " + f.Error();
    }
    return false;
}

// Writes the menu lines of the file selection.
static void ShowSelectionMenu(Game& g) {
    TextScreen& s = g.scr();
    ClearLines(g, 1, 6);
    s.Write("File selection menu");
    s.GotoXY(1, 3);
    s.Write("7- Temp.gam              8- Up one file           9- Up one page");
    s.GotoXY(1, 4);
    s.Write("4- TempHist.gam          5- Find                  6- ");
    s.GotoXY(1, 5);
    s.Write("1-  Select this file     2- Down one file         3- Down one page");
    s.GotoXY(1, 6);
    s.Write("0- Forget it                   Choice? ");
    s.ClrEol();
}

// Gives the text with its letters in lower case.
static std::string Folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Asks for a text on the line below the page and returns the entry after
// current, wrapping round, whose line holds it in any letter case; current
// after "Not found" when no entry holds it.  An empty answer (or blanks)
// searches again for the last text of this run, and does nothing before
// the first search.
static int FindGame(Game& g, const std::vector<std::string>& list, int n, int current) {
    TextScreen& s = g.scr();
    s.GotoXY(1, FindLine);
    s.Write("Find: ");
    std::string wanted = Folded(g.plat.ReadLine(FindAnswerLength));
    ClearLines(g, FindLine, FindLine);
    if (wanted.find_first_not_of(' ') == std::string::npos)
        wanted = g.LastFind;
    else
        g.LastFind = wanted;
    if (wanted.empty() || n < 1) return current;
    for (int step = 1; step <= n; ++step) {
        const int i = (std::max(current, 0) + step - 1) % n + 1;
        if (Folded(list[i]).find(wanted) != std::string::npos) return i;
    }
    s.Write("Not found");
    return current;
}

void SelectGameFile(Game& g, std::string& name) {
    TextScreen& s = g.scr();
    s.ClrScr();
    s.TextColor(NormalColour);
    std::vector<std::string> list;
    int n = 0;
    std::string note; // the line below the page tells of a list made here
    bool noRecords = false;
    {
        TextFile f;
        std::string why;
        if (OpenGameList(g, f, why)) {
            n = ReadGameList(f, list);
        } else if (!why.empty()) {
            // A list that is there but cannot be read is not made again.
            s.WriteLn("Cant find list of available games.  ");
            s.WriteLn(" Make a new list with gamtool list.  ");
            g.plat.Delay(2000);
            ReportFileError(g, "Cannot read " + why);
            name = " ";
            return;
        } else {
            n = FillGameList(ListLines(MakeGameList(g, note)), list);
            noRecords = n == 0;
        }
    }
    // The page of a list made of no record says so and where games are.
    auto showPage = [&](int top, int bottom, int current) {
        ShowFilePage(g, list, top, bottom, current);
        if (noRecords) ShowNoRecords(g);
    };
    // A note of two lines stands above the page and below it.
    const size_t split = note.find('\n');
    s.GotoXY(1, split == std::string::npos ? NoteLine : HintLine);
    s.Write(EscapeControl(note.substr(0, split)).substr(0, ScreenCols - 1));
    if (split != std::string::npos) {
        s.GotoXY(1, NoteLine);
        s.Write(EscapeControl(note.substr(split + 1)).substr(0, ScreenCols - 1));
    }
    int top = 1;
    int bottom = std::min(top + PageLength - 1, n);
    int current = 1;
    showPage(top, bottom, current);
    for (;;) {
        ShowSelectionMenu(g);
        int old = current;
        const int16_t digit = ReadMenuDigit(g);
        ClearLines(g, FindLine, FindLine); // a note of the last search goes
        switch (digit) {
        case 0:
            name = " ";
            return;
        case 1:
            // An empty list has no entry to select: the choice gives up.
            name = current >= 1 && current <= n ? list[current].substr(0, ListedNameLength) : " ";
            return;
        case 2:
            if (current < n) ++current;
            if (current > bottom) {
                top = std::min(top + PageLength, n);
                bottom = std::min(top + PageLength - 1, n);
                showPage(top, bottom, current);
            } else {
                MoveFileHighlight(g, list, top, old, current);
            }
            break;
        case 3:
            if (top + PageLength <= n) top += PageLength;
            bottom = std::min(top + PageLength - 1, n);
            current = (top + bottom) / 2;
            showPage(top, bottom, current);
            break;
        case 4:
            name = "TEMPHIST";
            return;
        case 7:
            name = "TEMP";
            return;
        case 8:
            if (current > 1) --current;
            if (current < top) {
                top = std::max(top - PageLength, 1);
                bottom = std::min(top + PageLength - 1, n);
                showPage(top, bottom, current);
            } else {
                MoveFileHighlight(g, list, top, old, current);
            }
            break;
        case 9:
            top = std::max(top - PageLength, 1);
            bottom = std::min(top + PageLength - 1, n);
            current = (top + bottom) / 2;
            showPage(top, bottom, current);
            break;
        case 5: {
            const int found = FindGame(g, list, n, current);
            if (found == current) break;
            current = found;
            if (current >= top && current <= bottom) {
                MoveFileHighlight(g, list, top, old, current);
                break;
            }
            top = (current - 1) / PageLength * PageLength + 1;
            bottom = std::min(top + PageLength - 1, n);
            showPage(top, bottom, current);
            break;
        }
        default:
            break; // 6 names no item
        }
    }
}

void ListStoredGame(Game& g, const std::string& name) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.empty() || upper == "TEMP" || upper == "TEMPHIST") return;
    // The list "8- Old file" opens: the game directory's, else the current folder's.
    std::vector<std::string> names{GameListName};
    if (!g.sh.GameDir.empty()) names.insert(names.begin(), g.sh.GameDir + GameListName);
    for (const std::string& listName : names) {
        const std::string path = g.plat.FilePath(listName);
        TextFile f;
        if (!f.Reset(path, MaxGameListBytes)) {
            if (FileIsMissing(f.Error())) continue;
            ReportFileError(g, "Cannot read " + path + ": " + f.Error());
            return;
        }
        std::string text;
        for (int c = f.ReadChar(); c >= 0; c = f.ReadChar()) text.push_back(static_cast<char>(c));
        f.Close();
        bool added = false;
        const std::string longer = AddToGameList(text, {name, ListedTitle(g.sh.GameHeader)}, added);
        if (!added) return;
        std::string why;
        TextFile w;
        if (!HoldFolderOf(g, path, why))
            ReportFileError(g, "Cannot add " + name + " to " + path + ": " + why);
        else if (!w.RewriteAtomic(path) || !w.Write(longer) || !w.Commit())
            ReportFileError(g, "Cannot add " + name + " to " + path + ": " + w.Error());
        return;
    }
}

// Tells whether entry i of the list may be drawn on the page that begins at top.
static bool OnPage(const std::vector<std::string>& list, int top, int i) {
    return i >= 1 && i < static_cast<int>(list.size()) && i >= top && i < top + PageLength;
}

void ShowFilePage(Game& g, const std::vector<std::string>& list, int top, int bottom, int current) {
    TextScreen& s = g.scr();
    ClearLines(g, 8, 21);
    s.GotoXY(1, 8);
    s.WriteLn("File Name: e.g. HON41-1  41st Honinbo Series, game 1)");
    s.WriteLn();
    for (int i = top; i <= bottom; ++i) {
        if (!OnPage(list, top, i)) continue;
        s.GotoXY(1, FirstPageLine + i - top);
        s.TextColor(i == current ? HighlightColour : NormalColour);
        s.Write(list[i]);
    }
    s.TextColor(NormalColour);
}

void MoveFileHighlight(Game& g, const std::vector<std::string>& list, int top, int oldIdx,
                       int newIdx) {
    TextScreen& s = g.scr();
    if (OnPage(list, top, oldIdx)) {
        s.GotoXY(1, FirstPageLine - top + oldIdx);
        s.TextColor(NormalColour);
        s.Write(list[oldIdx]);
    }
    if (OnPage(list, top, newIdx)) {
        s.GotoXY(1, FirstPageLine - top + newIdx);
        s.TextColor(HighlightColour);
        s.Write(list[newIdx]);
    }
    s.TextColor(NormalColour);
}

} // namespace go
