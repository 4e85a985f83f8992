// Turning an SGF game into a game record, and the names of imported games.
#include "records/sgf_import.h"

#include <algorithm>
#include <cctype>

#include "records/record_text.h"

namespace go {

namespace {

// Returns a header value that the header reader reads back unchanged.
std::string HeaderText(const std::string& text) {
    std::string v = text;
    for (char& c : v) {
        if (c == '"') c = '\'';
        if (c == '(') c = '[';
        if (c == ')') c = ']';
    }
    return OneLineText(v, HeaderValueReadLength);
}

// Joins the parts that are not empty with sep.
std::string Join(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

// The bytes of a text made one line that are kept for a header value joined
// from it: more than a header value holds, so that the value is the same as
// from the whole text.
constexpr size_t JoinedTextBytes = 4 * HeaderValueReadLength;

// Returns the value of an information property made one line, long enough
// for any header value made from it.
std::string Info(const SgfGame& sgf, const char* id) {
    return OneLineText(sgf.InfoValue(id), JoinedTextBytes);
}

} // namespace

void GameRecordFromSgf(const SgfGame& sgf, GameRecord& r, int& setupLines) {
    r = GameRecord{};
    setupLines = 0;
    std::string event = Info(sgf, "EV");
    std::string round = Info(sgf, "RO");
    const std::string values[HeaderFieldCount + 1] = {
        "",
        Join({event, event.empty() || round.empty() ? "" : "round " + round}, ", "),
        Join({Info(sgf, "DT"), Info(sgf, "PC")}, ", "),
        Info(sgf, "PW"),
        Info(sgf, "PB"),
        Info(sgf, "KM"),
        Info(sgf, "TM"),
        Info(sgf, "RE"),
        Info(sgf, "SO"),
        Info(sgf, "AN"),
        Info(sgf, "US"),
        Info(sgf, "GN"),
        Join({Info(sgf, "GC"), OneLineText(sgf.SetupComment, JoinedTextBytes)}, " ")};
    for (int i = 1; i <= HeaderFieldCount; ++i) r.Header[i].Value = HeaderText(values[i]);

    size_t setup = sgf.BlackSetup.size() + sgf.WhiteSetup.size();
    for (const Point& p : sgf.BlackSetup)
        r.Lines.push_back(MakeRecordLine(1, Black, p.X, p.Y, " "));
    for (const Point& p : sgf.WhiteSetup)
        r.Lines.push_back(MakeRecordLine(1, White, p.X, p.Y, " "));
    setupLines = static_cast<int>(setup);
    int number = setup > 0 ? 2 : 1;
    for (const SgfMove& m : sgf.Moves) {
        std::string comment = OneLineText(m.Comment, MoveCommentLength);
        r.Lines.push_back(MakeRecordLine(number++ % StoredMoveNumbers, m.Side, m.X, m.Y,
                                         comment.empty() ? " " : comment));
    }
}

std::string StoredGameName(const std::string& fileName) {
    size_t dot = fileName.find_last_of('.');
    std::string base = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
    std::string kept;
    for (unsigned char c : base)
        if (std::isalnum(c) && c < 0x80)
            kept.push_back(static_cast<char>(std::toupper(c)));
        else if (c == '-' || c == '_' || c == '~')
            kept.push_back(static_cast<char>(c));
    std::string name;
    for (size_t i = 0; i < kept.size(); ++i) {
        bool joiner = kept[i] == '-' || kept[i] == '_';
        if (joiner && i > 0 && i + 1 < kept.size() &&
            std::isalpha(static_cast<unsigned char>(kept[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(kept[i + 1])))
            continue;
        name.push_back(kept[i]);
    }
    name = name.substr(0, 8);
    return name.empty() ? "GAME" : name;
}

std::string FreeGameName(const std::string& name, const std::vector<std::string>& taken) {
    auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    auto isFree = [&](const std::string& n) {
        std::string u = upper(n);
        if (u == "TEMP" || u == "TEMPHIST") return false;
        return std::none_of(taken.begin(), taken.end(),
                            [&](const std::string& t) { return upper(t) == u; });
    };
    if (isFree(name)) return name;
    for (int k = 2;; ++k) {
        std::string tail = "~" + std::to_string(k);
        std::string n = name.substr(0, tail.size() < 8 ? 8 - tail.size() : 0) + tail;
        if (isFree(n)) return n;
    }
}

} // namespace go
