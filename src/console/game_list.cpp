// The file selection menu over the list of stored games "GAME.LST".
#include "console/game_list.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"
#include "platform/text_file.h"
#include "records/file_report.h"
#include "records/record_text.h"

namespace go {

constexpr int PageLength = 12;
constexpr int FirstPageLine = 10;
constexpr int NormalColour = 15;
constexpr int HighlightColour = 7;
constexpr size_t ListedNameLength = 8;
constexpr int FindLine = 23;
constexpr int FindAnswerLength = 70;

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

// Reads "GAME.LST" into list (entries 1..count, entry 0 unused), each game
// line as the screen shows it, cut to the screen's width, and returns the
// number of entries the menu pages through: the count of the first line, but
// no more than the game lines read; all of them when the first line holds no
// number.
static int ReadGameList(TextFile& f, std::vector<std::string>& list) {
    list.assign(1, "");
    long n = 0;
    bool counted = ReadCount(f.ReadLine(80), n);
    f.ReadLine(80);
    f.ReadLine(80);
    while (!f.Eof() && list.size() <= MaxListedGames)
        list.push_back(ScreenText(f.ReadLine(80)).substr(0, ScreenCols));
    long read = static_cast<long>(list.size()) - 1;
    if (!counted) n = read;
    return static_cast<int>(std::clamp(n, 0L, read));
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
    {
        TextFile f;
        std::string why;
        if (!OpenGameList(g, f, why)) {
            s.WriteLn("Cant find list of available games.  ");
            s.WriteLn(" Run TABULOR to make a new list.    ");
            g.plat.Delay(2000);
            if (!why.empty()) ReportFileError(g, "Cannot read " + why);
            name = " ";
            return;
        }
        n = ReadGameList(f, list);
    }
    int top = 1;
    int bottom = std::min(top + PageLength - 1, n);
    int current = 1;
    ShowFilePage(g, list, top, bottom, current);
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
                ShowFilePage(g, list, top, bottom, current);
            } else {
                MoveFileHighlight(g, list, top, old, current);
            }
            break;
        case 3:
            if (top + PageLength <= n) top += PageLength;
            bottom = std::min(top + PageLength - 1, n);
            current = (top + bottom) / 2;
            ShowFilePage(g, list, top, bottom, current);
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
                ShowFilePage(g, list, top, bottom, current);
            } else {
                MoveFileHighlight(g, list, top, old, current);
            }
            break;
        case 9:
            top = std::max(top - PageLength, 1);
            bottom = std::min(top + PageLength - 1, n);
            current = (top + bottom) / 2;
            ShowFilePage(g, list, top, bottom, current);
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
            ShowFilePage(g, list, top, bottom, current);
            break;
        }
        default:
            break; // 6 names no item
        }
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
