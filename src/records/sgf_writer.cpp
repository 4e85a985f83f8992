// Writing a game record as SGF (FF[4]).
#include "records/sgf_writer.h"

#include <algorithm>

#include "records/record_text.h"

#ifndef GOGAME_VERSION
#define GOGAME_VERSION "0"
#endif

namespace go {

namespace {

// The moves written on one line of the file.
constexpr int NodesPerLine = 10;

// Returns a text value with "\" and "]" escaped.
std::string Escaped(const std::string& v) {
    std::string out;
    for (char c : v) {
        if (c == '\\' || c == ']') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// Returns the two letters of a point, "" for a pass.
std::string PointValue(int x, int y) {
    if (!OnBoard(x, y)) return "";
    return std::string{static_cast<char>('a' + x - 1), static_cast<char>('a' + BoardSize - y)};
}

// Returns the header value of the entry with key k, "" when empty.
std::string Value(const GameRecord& r, char key) {
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (r.Header[i].Key == key) return ValueEmpty(r.Header[i].Value) ? "" : r.Header[i].Value;
    return "";
}

// Tells whether any header value or comment holds a byte beyond ASCII.
bool HasEightBitText(const GameRecord& r) {
    auto eight = [](const std::string& s) {
        return std::any_of(s.begin(), s.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (eight(r.Header[i].Value)) return true;
    return std::any_of(r.Lines.begin(), r.Lines.end(),
                       [&](const RecordLine& l) { return eight(l.Comment); });
}

// Tells whether every header value and comment is valid UTF-8.
bool AllUtf8(const GameRecord& r) {
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (!IsUtf8(r.Header[i].Value)) return false;
    return std::all_of(r.Lines.begin(), r.Lines.end(),
                       [&](const RecordLine& l) { return IsUtf8(l.Comment); });
}

// Returns the number of leading lines that are setup stones: the lines
// numbered 1 at the start, when there are two or more.
size_t SetupLineCount(const GameRecord& r) {
    size_t n = 0;
    while (n < r.Lines.size() && r.Lines[n].Move.MoveNo == 1) ++n;
    return n >= 2 ? n : 0;
}

// Returns how many moves a stored move number lies after the one before it
// (lastNo, counted on past 999).  Numbers are stored modulo 1000, so a number
// far below the last one (by more than half of that) has passed 999; an equal
// number, or one a little below, is no step forward (0 or less).
int StepAfter(int lastNo, int moveNo) {
    int step = moveNo - lastNo % StoredMoveNumbers;
    if (step < -StoredMoveNumbers / 2) step += StoredMoveNumbers;
    return step;
}

// Appends one property with its value.
void Put(std::string& out, const char* id, const std::string& v) {
    if (!v.empty()) out += std::string(id) + "[" + Escaped(v) + "]";
}

} // namespace

std::string SgfText(const GameRecord& r) {
    std::string out = "(;FF[4]GM[1]SZ[19]";
    if (HasEightBitText(r) && AllUtf8(r)) out += "CA[UTF-8]";
    out += "AP[gogame:" GOGAME_VERSION "]\n";

    std::string info;
    Put(info, "EV", Value(r, 'E'));
    // The date and place share one field, "date, place" when imported.
    std::string dp = Value(r, 'D');
    if (!dp.empty()) {
        bool dated = dp[0] >= '0' && dp[0] <= '9';
        size_t comma = dp.find(", ");
        if (!dated)
            Put(info, "PC", dp);
        else if (comma == std::string::npos)
            Put(info, "DT", dp);
        else {
            Put(info, "DT", dp.substr(0, comma));
            Put(info, "PC", dp.substr(comma + 2));
        }
    }
    Put(info, "PW", Value(r, 'W'));
    Put(info, "PB", Value(r, 'B'));
    Put(info, "KM", Value(r, 'K'));
    Put(info, "TM", Value(r, 'T'));
    Put(info, "RE", Value(r, 'R'));
    Put(info, "SO", Value(r, 'S'));
    Put(info, "AN", Value(r, 'A'));
    Put(info, "US", Value(r, 'U'));
    Put(info, "GN", Value(r, 'N'));
    Put(info, "GC", Value(r, 'C'));
    if (!info.empty()) out += info + "\n";

    size_t setup = SetupLineCount(r);
    std::string black, white;
    for (size_t i = 0; i < setup; ++i) {
        const RecordLine& l = r.Lines[i];
        std::string& list = l.Move.ColourCh == 'W' ? white : black;
        list += "[" + PointValue(l.X, l.Y) + "]";
    }
    if (white.empty() && setup >= 2) out += "HA[" + std::to_string(setup) + "]";
    if (!black.empty()) out += "AB" + black;
    if (!white.empty()) out += "AW" + white;
    if (setup > 0) out += "\n";

    int nodes = 0;
    int lastNo = setup > 0 ? 1 : 0;
    char lastColour = setup > 0 ? r.Lines[setup - 1].Move.ColourCh : 'W';
    auto node = [&](char colour, const std::string& point, const std::string& comment) {
        out += std::string(";") + (colour == 'W' ? "W" : "B") + "[" + point + "]";
        if (!ValueEmpty(comment)) out += "C[" + Escaped(comment) + "]";
        if (++nodes % NodesPerLine == 0) out += "\n";
    };
    for (size_t i = setup; i < r.Lines.size(); ++i) {
        const RecordLine& l = r.Lines[i];
        char colour = l.Move.ColourCh == 'W' ? 'W' : 'B';
        // Numbers left out are passes, as in the history file.
        const int step = StepAfter(lastNo, l.Move.MoveNo);
        for (int n = 1; n < step; ++n) {
            lastColour = lastColour == 'W' ? 'B' : 'W';
            node(lastColour, "", " ");
        }
        node(colour, l.Move.ColCh == 'X' ? "" : PointValue(l.X, l.Y), l.Comment);
        lastNo += step;
        lastColour = colour;
    }
    if (nodes % NodesPerLine != 0) out += "\n";
    out += ")\n";
    return out;
}

} // namespace go
