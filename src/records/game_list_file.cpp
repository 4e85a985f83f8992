// The list of stored games "GAME.LST": made from the record files of a folder,
// and a line added for a game stored.
#include "records/game_list_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/text_file.h"
#include "records/record_text.h"

namespace go {

namespace {
namespace fs = std::filesystem;
// What follows the name and a blank on a line of the list, at most.
constexpr size_t TitleLength = 70;
// The lines of the list before its first game.
constexpr int ListHeadLines = 3;
} // namespace

// Gives the text with its letters in lower case.
static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tells whether the file name ends in ".GAM" in any letter case.
static bool IsGameFileName(const std::string& f) {
    return f.size() >= 4 && Lower(f.substr(f.size() - 4)) == ".gam";
}

// Orders names without regard to letter case, then by their bytes.
static bool NameBefore(const ListedGame& a, const ListedGame& b) {
    const std::string la = Lower(a.Name), lb = Lower(b.Name);
    return la != lb ? la < lb : a.Name < b.Name;
}

// Tells whether the text holds a control character (a line break among them).
static bool HasControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char ch) {
        unsigned char c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f;
    });
}

// Cuts UTF-8 text (or text of single bytes) to at most max characters.
static std::string CutToCharacters(const std::string& text, size_t max) {
    const bool utf8 = IsUtf8(text);
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool starts = !utf8 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++chars > max) return text.substr(0, i);
    }
    return text;
}

// Gives the title as the header has it, control characters and all.
static std::string RawTitle(const HeaderArray& header) {
    const std::string& event = header[1].Value;
    const std::string& date = header[2].Value;
    const std::string& white = header[3].Value;
    const std::string& black = header[4].Value;
    const std::string& gameName = header[11].Value;
    std::vector<std::string> parts;
    auto player = [](const std::string& v) { return ValueEmpty(v) ? std::string("?") : v; };
    if (!ValueEmpty(black) || !ValueEmpty(white))
        parts.push_back(player(black) + " - " + player(white));
    if (!ValueEmpty(date)) parts.push_back(date);
    if (!ValueEmpty(event))
        parts.push_back(event);
    else if (!ValueEmpty(gameName))
        parts.push_back(gameName);
    std::string title;
    for (const std::string& p : parts) title += (title.empty() ? "" : ", ") + p;
    title = CutToCharacters(title, TitleLength);
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
}

// Writes the control characters of a title as blanks, so that it stays on one line.
static std::string Blanked(std::string title) {
    for (char& c : title)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return title;
}

std::string ListedTitle(const HeaderArray& header) {
    return Blanked(RawTitle(header));
}

// Reads the header of one game file; false with the reason when it cannot be
// opened or is no readable game record.
static bool ReadHeaderOf(const std::string& path, HeaderArray& header, std::string& why) {
    TextFile f;
    if (!f.Reset(path, MaxRecordBytes)) {
        why = "cannot be opened: " + f.Error();
        return false;
    }
    for (int i = 1; i <= HeaderFieldCount; ++i) header[i].Key = HeaderKeys[i - 1];
    if (!ReadRecordHeader(f, header)) {
        why = "not a readable game record";
        return false;
    }
    return true;
}

bool ReadFolderGames(const std::string& dir, FolderGames& found, std::string& why) {
    found = FolderGames{};
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    auto skip = [&](const std::string& file, const std::string& reason) {
        found.Notes.push_back(EscapeControl(file) + ": skipped, " + EscapeControl(reason));
    };
    for (const fs::directory_entry& e : it) {
        const std::string file = e.path().filename().string();
        if (!IsGameFileName(file) || e.is_directory(ec)) continue;
        if (!e.is_regular_file(ec)) {
            // A link to nothing, or a device or pipe that must not be read.
            std::error_code reason;
            (void)fs::status(e.path(), reason);
            skip(file, reason ? "cannot be opened: " + reason.message() : "not a regular file");
            continue;
        }
        const std::string name = file.substr(0, file.size() - 4);
        if (HasControl(name)) {
            skip(file, "the name holds a control character or a line break");
            continue;
        }
        if (name.empty() || name[0] == ' ') {
            skip(file, "the name is empty or begins with a blank");
            continue;
        }
        if (name.size() > ListedNameField) {
            skip(file, "the name is longer than 8 characters");
            continue;
        }
        HeaderArray header{};
        std::string reason;
        if (!ReadHeaderOf(e.path().string(), header, reason)) {
            skip(file, reason);
            continue;
        }
        const std::string title = RawTitle(header);
        if (HasControl(title))
            found.Notes.push_back(EscapeControl(file) +
                                  ": control characters of the title written as blanks");
        found.Games.push_back({name, Blanked(title)});
    }
    std::sort(found.Games.begin(), found.Games.end(), NameBefore);
    return true;
}

std::string GameListLine(const ListedGame& game) {
    std::string line = game.Name;
    if (line.size() < ListedNameField) line.resize(ListedNameField, ' ');
    if (!game.Title.empty()) line += " " + game.Title;
    return line;
}

std::string GameListText(const std::vector<ListedGame>& games) {
    std::string text = std::to_string(games.size()) + "\n";
    text += "Name     Black - White, date, event\n";
    text += "-------- ------------------------------\n";
    for (const ListedGame& g : games) text += GameListLine(g) + "\n";
    return text;
}

// Gives the base name a game line of the list holds: its first 8
// characters without the blanks after them.
static std::string NameOfLine(const std::string& line) {
    std::string name = line.substr(0, std::min(line.size(), ListedNameField));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
    return name;
}

// Raises a count written alone on a line (blanks around it allowed) by one;
// false when the line holds anything else.
static bool RaiseCount(std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    size_t end = first;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    if (end == first || end - first > 9 || line.find_first_not_of(' ', end) != std::string::npos)
        return false;
    const long n = std::stol(line.substr(first, end - first));
    line.replace(first, end - first, std::to_string(n + 1));
    return true;
}

std::string AddToGameList(const std::string& text, const ListedGame& game, bool& added) {
    added = false;
    // The lines, each without its line end; the line end the file uses.
    std::vector<std::string> lines;
    std::vector<std::string> ends;
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find_first_of("\r\n", at);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(at));
            ends.push_back("");
            break;
        }
        size_t len = text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n' ? 2 : 1;
        lines.push_back(text.substr(at, nl - at));
        ends.push_back(text.substr(nl, len));
        at = nl + len;
    }
    const std::string lineEnd = ends.empty() || ends[0].empty() ? "\n" : ends[0];
    for (size_t i = ListHeadLines; i < lines.size(); ++i)
        if (Lower(NameOfLine(lines[i])) == Lower(game.Name)) return text;
    if (!lines.empty()) RaiseCount(lines[0]);
    // The game goes after the title lines, which a short list gets empty.
    while (lines.size() < static_cast<size_t>(ListHeadLines)) {
        lines.push_back(lines.empty() ? "1" : "");
        ends.push_back(lineEnd);
    }
    if (ends.back().empty()) ends.back() = lineEnd;
    lines.push_back(GameListLine(game));
    ends.push_back(lineEnd);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + ends[i];
    added = true;
    return out;
}

} // namespace go
