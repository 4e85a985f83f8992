// The SGF reader: a scanner over the whole text that follows the main line
// (the first variation at every branch) of the first game tree and checks
// the syntax of the rest.  It keeps no stack, so deeply nested variations
// cost nothing but a counter.
#include "records/sgf_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/text_file.h"

namespace go {

std::string SgfGame::InfoValue(const std::string& id) const {
    for (const SgfProperty& p : Info)
        if (p.Id == id && !p.Values.empty()) return p.Values[0];
    return "";
}

namespace {

// The longest part of a bad value quoted in a reason.
constexpr size_t QuotedValueLength = 12;

// Returns a value as a reason quotes it: control bytes escaped, cut short.
std::string Quoted(const std::string& v) {
    std::string cut = v.size() > QuotedValueLength ? v.substr(0, QuotedValueLength) + "..." : v;
    return "\"" + EscapeControl(cut) + "\"";
}

// Returns "move N" for the move about to be read or just read.
std::string MoveName(size_t n) {
    return "move " + std::to_string(n);
}

class SgfScanner {
  public:
    SgfScanner(const std::string& text, SgfGame& game) : t_(text), g_(game) {}

    // Scans the whole text; false with the reason at the first fault.
    bool Scan(std::string& reason) {
        if (!FindTreeStart())
            return Fail("it is not an SGF file: no game tree \"(;\" in it", reason);
        int depth = 0, mainDepth = 0;
        bool mainDone = false;
        for (;;) {
            SkipSpace();
            if (i_ >= t_.size()) {
                if (depth > 0) return Fail("the file ends inside a game tree", reason);
                return true;
            }
            char c = t_[i_];
            if (c == '(') {
                ++i_;
                ++depth;
                if (!mainDone && depth == mainDepth + 1) mainDepth = depth;
                SkipSpace();
                if (i_ >= t_.size() || t_[i_] != ';')
                    return Fail("a game tree without a node at line " + LineNo(), reason);
            } else if (c == ')') {
                ++i_;
                if (!mainDone && depth == mainDepth) mainDone = true;
                if (--depth == 0) {
                    ++g_.GameCount;
                    // Text between game trees is not part of any and is skipped.
                    if (!FindTreeStart()) return true;
                }
            } else if (c == ';') {
                ++i_;
                if (!ReadNode(!mainDone && depth == mainDepth, reason)) return false;
            } else {
                return Fail("an unexpected character " + Quoted(std::string(1, c)) + " at line " +
                                LineNo(),
                            reason);
            }
        }
    }

  private:
    const std::string& t_;
    SgfGame& g_;
    size_t i_ = 0;

    static bool Fail(const std::string& why, std::string& reason) {
        reason = why;
        return false;
    }

    // Returns the line number of the scan position, counted from 1.
    std::string LineNo() const {
        size_t end = std::min(i_, t_.size());
        return std::to_string(1 +
                              std::count(t_.begin(), t_.begin() + static_cast<long>(end), '\n'));
    }

    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    }

    void SkipSpace() {
        while (i_ < t_.size() && IsSpace(t_[i_])) ++i_;
    }

    // Moves to the next "(" that a ";" follows (white space between); false
    // when there is none.
    bool FindTreeStart() {
        for (size_t p = t_.find('(', i_); p != std::string::npos; p = t_.find('(', p + 1)) {
            size_t q = p + 1;
            while (q < t_.size() && IsSpace(t_[q])) ++q;
            if (q < t_.size() && t_[q] == ';') {
                i_ = p;
                return true;
            }
        }
        i_ = t_.size();
        return false;
    }

    // Reads one property value after its "["; false at the end of the text.
    bool ReadValue(std::string& v) {
        v.clear();
        while (i_ < t_.size()) {
            char c = t_[i_++];
            if (c == ']') return true;
            if (c == '\\') {
                if (i_ >= t_.size()) return false;
                char e = t_[i_++];
                if (e == '\r' || e == '\n') {
                    // A soft line break: the line end goes, with its pair.
                    if (i_ < t_.size() && (t_[i_] == '\r' || t_[i_] == '\n') && t_[i_] != e) ++i_;
                    continue;
                }
                v.push_back(e);
            } else if (c == '\r' || c == '\n') {
                if (i_ < t_.size() && (t_[i_] == '\r' || t_[i_] == '\n') && t_[i_] != c) ++i_;
                v.push_back('\n');
            } else if (c == '\t' || c == '\v' || c == '\f') {
                v.push_back(' ');
            } else {
                v.push_back(c);
            }
        }
        return false;
    }

    // Reads the properties of one node after its ";"; a node of the main
    // line is taken into the game.
    bool ReadNode(bool main, std::string& reason) {
        std::vector<SgfProperty> props;
        for (;;) {
            SkipSpace();
            if (i_ >= t_.size()) break;
            char c = t_[i_];
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) break;
            SgfProperty p;
            size_t start = i_;
            while (i_ < t_.size() &&
                   ((t_[i_] >= 'A' && t_[i_] <= 'Z') || (t_[i_] >= 'a' && t_[i_] <= 'z'))) {
                if (t_[i_] >= 'A' && t_[i_] <= 'Z') p.Id.push_back(t_[i_]);
                ++i_;
            }
            std::string name = t_.substr(start, i_ - start);
            if (p.Id.empty())
                return Fail("a property name without capital letters " + Quoted(name) +
                                " at line " + LineNo(),
                            reason);
            SkipSpace();
            if (i_ >= t_.size() || t_[i_] != '[')
                return Fail("the property " + Quoted(name) + " has no value at line " + LineNo(),
                            reason);
            while (i_ < t_.size() && t_[i_] == '[') {
                size_t from = i_++;
                std::string v;
                if (!ReadValue(v)) {
                    i_ = from;
                    return Fail("the file ends inside the value of " + Quoted(name) +
                                    " that begins at line " + LineNo(),
                                reason);
                }
                p.Values.push_back(std::move(v));
                SkipSpace();
            }
            props.push_back(std::move(p));
        }
        return main ? TakeNode(props, reason) : true;
    }

    // Reads "19" or "19:19" as a board size; false for anything else.
    static bool ReadSize(const std::string& v, int& cols, int& rows) {
        auto number = [](const std::string& s, int& n) {
            size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
            if (a == std::string::npos) return false;
            std::string d = s.substr(a, b - a + 1);
            if (d.empty() || d.size() > 3 ||
                !std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            n = std::stoi(d);
            return true;
        };
        size_t colon = v.find(':');
        if (colon == std::string::npos) {
            if (!number(v, cols)) return false;
            rows = cols;
            return true;
        }
        return number(v.substr(0, colon), cols) && number(v.substr(colon + 1), rows);
    }

    // Returns a point value without blanks and line ends: files wrapped at a
    // fixed width break lines inside point values.
    static std::string Compact(const std::string& value) {
        std::string v;
        for (char c : value)
            if (c != ' ' && c != '\n') v.push_back(c);
        return v;
    }

    // Reads the two letters of a point of the 19 x 19 board; false for any
    // other value.
    static bool ReadPoint(const std::string& value, Point& p) {
        std::string v = Compact(value);
        if (v.size() != 2 || v[0] < 'a' || v[0] > 's' || v[1] < 'a' || v[1] > 's') return false;
        p.X = static_cast<int16_t>(v[0] - 'a' + 1);
        p.Y = static_cast<int16_t>(BoardSize - (v[1] - 'a'));
        return true;
    }

    // Adds the points of a setup value (one point, or "aa:cc" for the
    // rectangle between two corners) to the points list.
    static bool ReadSetupPoints(const std::string& v, std::vector<Point>& points) {
        size_t colon = v.find(':');
        Point a, b;
        if (colon == std::string::npos) {
            if (!ReadPoint(v, a)) return false;
            b = a;
        } else if (!ReadPoint(v.substr(0, colon), a) || !ReadPoint(v.substr(colon + 1), b)) {
            return false;
        }
        for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x)
            for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y)
                points.push_back(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)});
        return true;
    }

    // Puts setup points on one colour's list, taking them off both lists first.
    void Place(const std::vector<Point>& points, std::vector<Point>* list) {
        for (const Point& p : points) {
            for (std::vector<Point>* l : {&g_.BlackSetup, &g_.WhiteSetup})
                l->erase(std::remove_if(l->begin(), l->end(),
                                        [&](const Point& q) { return q.X == p.X && q.Y == p.Y; }),
                         l->end());
            if (list) list->push_back(p);
        }
    }

    // Appends a comment text to an existing one on a new line.
    static void AddComment(std::string& to, const std::string& text) {
        if (text.empty()) return;
        if (!to.empty()) to += "\n";
        to += text;
    }

    // Takes the properties of one node of the main line into the game.
    bool TakeNode(std::vector<SgfProperty>& props, std::string& reason) {
        const size_t next = g_.Moves.size() + 1;
        const SgfProperty* move = nullptr;
        std::string comment;
        for (const SgfProperty& p : props) {
            if (p.Id == "B" || p.Id == "W") {
                if (move || p.Values.size() != 1)
                    return Fail(MoveName(next) + ": a node holds more than one move", reason);
                move = &p;
            } else if (p.Id == "C") {
                for (const std::string& v : p.Values) AddComment(comment, v);
            }
        }
        for (const SgfProperty& p : props) {
            bool setup = p.Id == "AB" || p.Id == "AW" || p.Id == "AE";
            if (setup) {
                if (!g_.Moves.empty() || move)
                    return Fail("setup stones (" + p.Id + ") among the moves, at " +
                                    MoveName(next) + ", cannot be kept in a game record",
                                reason);
                std::vector<Point> points;
                for (const std::string& v : p.Values)
                    if (!ReadSetupPoints(v, points))
                        return Fail("the setup point " + Quoted(v) + " (" + p.Id +
                                        ") is no point of the board",
                                    reason);
                Place(points, p.Id == "AB"   ? &g_.BlackSetup
                              : p.Id == "AW" ? &g_.WhiteSetup
                                             : nullptr);
            } else if (p.Id != "B" && p.Id != "W" && p.Id != "C" && g_.Moves.empty()) {
                if (!TakeInfo(p, reason)) return false;
            }
        }
        if (move) {
            SgfMove m;
            m.Side = move->Id == "W" ? White : Black;
            const std::string v = Compact(move->Values[0]);
            Point p;
            if (v.empty() || v == "tt") {
                m.X = m.Y = 0; // a pass
            } else if (ReadPoint(v, p)) {
                m.X = p.X;
                m.Y = p.Y;
            } else {
                return Fail(MoveName(next) + ": " + Quoted(v) + " is no point of the board",
                            reason);
            }
            m.Comment = comment;
            g_.Moves.push_back(std::move(m));
        } else if (g_.Moves.empty()) {
            AddComment(g_.SetupComment, comment);
        } else {
            AddComment(g_.Moves.back().Comment, comment);
        }
        return true;
    }

    // Keeps a game information property, refusing games that are not Go on
    // the 19 x 19 board.
    bool TakeInfo(const SgfProperty& p, std::string& reason) {
        const std::string v = p.Values.empty() ? "" : p.Values[0];
        if (p.Id == "GM" && v != "1" && !v.empty())
            return Fail("it is not a game of Go (GM[" + EscapeControl(v) + "])", reason);
        if (p.Id == "SZ") {
            int cols = 0, rows = 0;
            if (!ReadSize(v, cols, rows))
                return Fail("the board size " + Quoted(v) + " cannot be read", reason);
            if (cols != BoardSize || rows != BoardSize)
                return Fail("the board is " + std::to_string(cols) + " x " + std::to_string(rows) +
                                "; only games on the 19 x 19 board can be read",
                            reason);
        }
        if (p.Id == "FF" && v.size() == 1 && v[0] >= '1' && v[0] <= '4') g_.FileFormat = v[0] - '0';
        g_.Info.push_back(p);
        return true;
    }
};

} // namespace

bool ReadSgf(const std::string& text, SgfGame& game, std::string& reason) {
    game = SgfGame{};
    reason.clear();
    SgfScanner scanner(text, game);
    if (scanner.Scan(reason)) return true;
    game = SgfGame{};
    return false;
}

bool ReadSgfFile(const std::string& path, SgfGame& game, std::string& reason) {
    game = SgfGame{};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "it cannot be opened";
        return false;
    }
    std::string text;
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<size_t>(in.gcount()));
        if (text.size() > MaxSgfFileBytes) {
            reason = "it is larger than " + std::to_string(MaxSgfFileBytes / (1024 * 1024)) +
                     " MB, more than any game record";
            return false;
        }
    }
    if (in.bad()) {
        reason = "it cannot be read";
        return false;
    }
    return ReadSgf(text, game, reason);
}

} // namespace go
