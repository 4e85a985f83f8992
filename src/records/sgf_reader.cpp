// The SGF reader: a scanner over the whole text that follows the main line
// (the first variation at every branch) of the first game tree and checks
// the syntax of the rest.  It keeps no stack, so deeply nested variations
// cost nothing but a counter.
#include "records/sgf_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>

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
                FinishSetup();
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
                    if (!FindTreeStart()) {
                        FinishSetup();
                        return true;
                    }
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
    // The setup stones of the nodes before the first move, by point: their
    // colour (Empty for none) and when each was last placed.
    uint8_t setupColour_[BoardSize + 1][BoardSize + 1] = {};
    long setupOrder_[BoardSize + 1][BoardSize + 1] = {};
    long setupCount_ = 0;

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

    // Returns the index of the "]" that ends the value beginning at the scan
    // position, or the end of the text when none does.
    size_t ValueEnd() const {
        size_t j = i_;
        while (j < t_.size() && t_[j] != ']') j += t_[j] == '\\' ? 2 : 1;
        return std::min(j, t_.size());
    }

    // Reads one property value after its "["; false at the end of the text.
    // The text is kept in v only when keep is set.
    bool ReadValue(std::string& v, bool keep) {
        v.clear();
        // The value is never longer than its text: room for that is made at
        // once, so that a long value is not copied as it grows.
        if (keep) v.reserve(ValueEnd() - i_);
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
                if (keep) v.push_back(e);
            } else if (c == '\r' || c == '\n') {
                if (i_ < t_.size() && (t_[i_] == '\r' || t_[i_] == '\n') && t_[i_] != c) ++i_;
                if (keep) v.push_back('\n');
            } else if (keep) {
                v.push_back(c == '\t' || c == '\v' || c == '\f' ? ' ' : c);
            }
        }
        return false;
    }

    // What one node of the main line holds, gathered while its properties
    // are read one at a time, so that no property is kept longer than its
    // own reading.  A fault is kept with the index of its property: the
    // first one in the file's order is told.
    struct NodeRead {
        bool InfoNode = false; // no move before it: its properties are game information
        bool HasMove = false;
        bool MoveFault = false; // a second move, or a move with other than one value
        SgfMove Move;
        std::string MoveValue; // the point of the move as written
        std::string Comment;
        int SetupIndex = -1; // the first setup property of the node
        std::string SetupId;
        int FaultIndex = -1;
        std::string Fault;
        void FaultAt(int index, const std::string& why) {
            if (FaultIndex < 0 || index < FaultIndex) {
                FaultIndex = index;
                Fault = why;
            }
        }
    };

    // Reads the properties of one node after its ";"; a node of the main
    // line is taken into the game, the others are checked for syntax only.
    bool ReadNode(bool main, std::string& reason) {
        NodeRead node;
        node.InfoNode = main && g_.Moves.empty();
        const size_t next = g_.Moves.size() + 1;
        std::string v;
        for (int index = 0;; ++index) {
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
            auto name = [&] {
                return t_.substr(start, std::min(i_ - start, QuotedValueLength + 1));
            };
            if (p.Id.empty())
                return Fail("a property name without capital letters " + Quoted(name()) +
                                " at line " + LineNo(),
                            reason);
            SkipSpace();
            if (i_ >= t_.size() || t_[i_] != '[')
                return Fail("the property " + Quoted(name()) + " has no value at line " + LineNo(),
                            reason);
            const bool move = p.Id == "B" || p.Id == "W";
            const bool setup = p.Id == "AB" || p.Id == "AW" || p.Id == "AE";
            const bool info = node.InfoNode && !move && !setup && p.Id != "C";
            // Setup stones after a move (or beside one) cannot be kept.
            if (main && setup && !g_.Moves.empty())
                node.FaultAt(index, SetupAmongMoves(p.Id, next));
            if (main && setup && node.SetupIndex < 0) {
                node.SetupIndex = index;
                node.SetupId = p.Id;
            }
            size_t values = 0;
            while (i_ < t_.size() && t_[i_] == '[') {
                size_t from = i_++;
                const bool keep = main && (move || setup || p.Id == "C" ||
                                           (info && p.Values.size() < MaxSgfInfoValues));
                if (!ReadValue(v, keep)) {
                    i_ = from;
                    return Fail("the file ends inside the value of " + Quoted(name()) +
                                    " that begins at line " + LineNo(),
                                reason);
                }
                ++values;
                if (main && move && values == 1) node.MoveValue = v;
                if (main && setup && node.FaultIndex < 0 && !TakeSetupValue(p.Id, v))
                    node.FaultAt(index, "the setup point " + Quoted(v) + " (" + p.Id +
                                            ") is no point of the board");
                if (main && p.Id == "C") AddComment(node.Comment, v);
                if (info && keep) p.Values.push_back(std::move(v));
                SkipSpace();
            }
            if (!main) continue;
            if (move) {
                if (node.HasMove || values != 1) node.MoveFault = true;
                node.HasMove = true;
                node.Move.Side = p.Id == "W" ? White : Black;
                // The node's setup stones stand beside its move; that fault
                // is told for its first setup property before any other.
                if (node.SetupIndex >= 0 &&
                    (node.FaultIndex < 0 || node.SetupIndex <= node.FaultIndex)) {
                    node.FaultIndex = node.SetupIndex;
                    node.Fault = SetupAmongMoves(node.SetupId, next);
                }
            } else if (setup && node.HasMove) {
                node.FaultAt(index, SetupAmongMoves(p.Id, next));
            } else if (info) {
                std::string why;
                if (!TakeInfo(std::move(p), why)) node.FaultAt(index, why);
            }
        }
        if (!main) return true;
        if (node.MoveFault)
            return Fail(MoveName(next) + ": a node holds more than one move", reason);
        if (node.FaultIndex >= 0) return Fail(node.Fault, reason);
        return TakeNode(node, reason);
    }

    static std::string SetupAmongMoves(const std::string& id, size_t next) {
        return "setup stones (" + id + ") among the moves, at " + MoveName(next) +
               ", cannot be kept in a game record";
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

    // Reads the points of a setup value (one point, or "aa:cc" for the
    // rectangle between two corners); false when it is no point or rectangle.
    static bool ReadSetupRect(const std::string& v, Point& a, Point& b) {
        size_t colon = v.find(':');
        if (colon == std::string::npos) {
            if (!ReadPoint(v, a)) return false;
            b = a;
            return true;
        }
        return ReadPoint(v.substr(0, colon), a) && ReadPoint(v.substr(colon + 1), b);
    }

    // Puts the points of one setup value on the board of setup stones: AB
    // Black, AW White, AE none.  A point placed again moves to the end of the
    // order, as if taken off both lists first.
    bool TakeSetupValue(const std::string& id, const std::string& v) {
        Point a, b;
        if (!ReadSetupRect(v, a, b)) return false;
        const uint8_t colour = id == "AB" ? Black : id == "AW" ? White : Empty;
        for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x)
            for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y) {
                setupColour_[x][y] = colour;
                setupOrder_[x][y] = ++setupCount_;
            }
        return true;
    }

    // Makes the setup lists from the board of setup stones, each point once,
    // in the order in which it was last placed.
    void FinishSetup() {
        std::vector<std::pair<long, Point>> placed;
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y)
                if (setupColour_[x][y] != Empty)
                    placed.push_back({setupOrder_[x][y],
                                      Point{static_cast<int16_t>(x), static_cast<int16_t>(y)}});
        std::sort(placed.begin(), placed.end(),
                  [](const auto& p, const auto& q) { return p.first < q.first; });
        for (const auto& [order, p] : placed)
            (setupColour_[p.X][p.Y] == Black ? g_.BlackSetup : g_.WhiteSetup).push_back(p);
    }

    // Appends a comment text to an existing one on a new line.
    static void AddComment(std::string& to, const std::string& text) {
        if (text.empty()) return;
        if (!to.empty()) to += "\n";
        to += text;
    }

    // Takes one node of the main line, its properties read, into the game.
    bool TakeNode(NodeRead& node, std::string& reason) {
        const size_t next = g_.Moves.size() + 1;
        if (node.HasMove) {
            if (g_.Moves.size() >= MaxSgfMoves)
                return Fail("it has more than " + std::to_string(MaxSgfMoves) +
                                " moves, more than any game of Go",
                            reason);
            SgfMove& m = node.Move;
            const std::string v = Compact(node.MoveValue);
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
            m.Comment = std::move(node.Comment);
            g_.Moves.push_back(std::move(m));
        } else if (g_.Moves.empty()) {
            AddComment(g_.SetupComment, node.Comment);
        } else {
            AddComment(g_.Moves.back().Comment, node.Comment);
        }
        return true;
    }

    // Keeps a game information property, refusing games that are not Go on
    // the 19 x 19 board.
    bool TakeInfo(SgfProperty&& p, std::string& reason) {
        static const std::string none;
        const std::string& v = p.Values.empty() ? none : p.Values[0];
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
        if (g_.Info.size() < MaxSgfInfoProperties) g_.Info.push_back(std::move(p));
        return true;
    }
};

} // namespace

// Refuses a file whose reading ran out of memory: the game is left empty.
static bool OutOfMemory(SgfGame& game, std::string& reason) {
    game = SgfGame{};
    reason = NoMemoryForSgf;
    return false;
}

bool ReadSgf(const std::string& text, SgfGame& game, std::string& reason) {
    try {
        game = SgfGame{};
        reason.clear();
        SgfScanner scanner(text, game);
        if (scanner.Scan(reason)) return true;
        game = SgfGame{};
        return false;
    } catch (const std::bad_alloc&) {
        return OutOfMemory(game, reason);
    }
}

// Reads the whole file and then its text, for ReadSgfFile.
static bool ReadWholeSgfFile(const std::string& path, SgfGame& game, std::string& reason) {
    game = SgfGame{};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "it cannot be opened";
        return false;
    }
    std::string text;
    // Room for the whole file at once, so that the text is not copied as it
    // grows (a file whose size cannot be told grows as it is read).
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) text.reserve(std::min(static_cast<size_t>(size), MaxSgfFileBytes + 1));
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

bool ReadSgfFile(const std::string& path, SgfGame& game, std::string& reason) {
    try {
        return ReadWholeSgfFile(path, game, reason);
    } catch (const std::bad_alloc&) {
        return OutOfMemory(game, reason);
    }
}

} // namespace go
