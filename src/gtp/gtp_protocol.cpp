// The GTP front end: line clean-up, the command table, argument parsing, the
// two answer printers and the loop over standard input.
#include "gtp/gtp_protocol.h"

#include "gtp/explain.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "gtp/gtp_analyze.h"
#include "gtp/gtp_engine.h"
#include "gtp/gtp_sgf.h"
#include "records/handicap_points.h"

#ifndef GOGAME_VERSION
#define GOGAME_VERSION "0.1.0"
#endif

namespace go {

namespace {

// Longest part of an input line that is kept; the rest is read and dropped.
constexpr size_t MaxLineLength = 65536;
// The most stones a handicap can have: all points but one.
constexpr int MaxHandicapStones = BoardSize * BoardSize - 1;
// The handicap points of the initial menu.
constexpr int MenuHandicapStones = HandicapPointCount;

const char* const SyntaxError = "syntax error";

// Returns text in lower case.
std::string Lower(const std::string& text) {
    std::string t = text;
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

// Tells whether text is one or more decimal digits.
bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Reads a whole decimal integer within [lo, hi].
bool ParseInt(const std::string& text, long lo, long hi, long& v) {
    const bool minus = !text.empty() && text[0] == '-';
    const std::string digits = minus ? text.substr(1) : text;
    if (!AllDigits(digits) || digits.size() > 9) return false;
    v = std::strtol(digits.c_str(), nullptr, 10) * (minus ? -1 : 1);
    return v >= lo && v <= hi;
}

// Reads a whole finite decimal number.
bool ParseReal(const std::string& text, double& v) {
    if (text.empty() || text.size() > 40 || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(v);
}

// Reads a colour: "b", "black", "w" or "white" in letters of either case.
bool ParseColour(const std::string& text, Colour& c) {
    const std::string t = Lower(text);
    if (t == "b" || t == "black") {
        c = Black;
        return true;
    }
    if (t == "w" || t == "white") {
        c = White;
        return true;
    }
    return false;
}

// Writes a number without trailing zeros: 3.5, 7, 0.25.
std::string NumberText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string t = buf;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

// Writes a signed count as "B+n" (Black ahead), "W+n" or "0".
std::string ResultText(double v) {
    if (std::fabs(v) < 1e-9) return "0";
    return (v > 0 ? "B+" : "W+") + NumberText(std::fabs(v));
}

// Joins vertices with blanks.
std::string VertexList(const std::vector<Point>& points) {
    std::string out;
    for (const Point& p : points) {
        if (!out.empty()) out += ' ';
        out += VertexText(p.X, p.Y);
    }
    return out;
}

} // namespace

// The board as text, row 19 first, "X" Black and "O" White.
std::string BoardText(const BoardState& b) {
    std::string letters = "  ";
    for (int x = 1; x <= BoardSize; ++x) letters += std::string(" ") + ColLetters[x];
    std::string out = "\n" + letters + "\n";
    for (int y = BoardSize; y >= 1; --y) {
        std::string row = RightAlign(y, 2) + " ";
        for (int x = 1; x <= BoardSize; ++x) {
            const PosState c = b.BanMap(x, y);
            row += c == Black ? 'X' : c == White ? 'O' : '.';
            row += ' ';
        }
        out += row + RightAlign(y, 2) + "\n";
    }
    out += letters + "\n";
    out += std::string(b.SideToMove == White ? "White" : "Black") + " to move; captured by " +
           "Black " + std::to_string(b.CapByBlack) + ", by White " + std::to_string(b.CapByWhite);
    return out;
}

namespace {

// Puts the text of an answer into the protocol's frame: no empty line inside
// it, none at its end.
std::string FramedText(const std::string& text) {
    std::string out;
    size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (first || !line.empty()) {
            if (!first) out += '\n';
            out += line;
        }
        first = false;
        start = end + 1;
    }
    return out;
}

// The lines of the in-memory screen that hold text.
std::string ScreenText(Session& g) {
    std::string out;
    for (int r = 1; r <= ScreenRows; ++r) {
        std::string row = g.scr().RowBytes(r);
        const size_t end = row.find_last_not_of(' ');
        if (end != std::string::npos) out += "  " + row.substr(0, end + 1) + "\n";
    }
    return out;
}

} // namespace

// Cleans a line as the protocol asks and splits it into id, name and arguments.
GtpCommand ParseGtpLine(const std::string& line) {
    std::string clean;
    clean.reserve(line.size());
    for (unsigned char ch : line) {
        if (ch == '#') break;
        if (ch == '\t')
            clean += ' ';
        else if (ch >= 32 && ch != 127)
            clean += static_cast<char>(ch);
    }
    std::vector<std::string> words;
    size_t i = 0;
    while (i < clean.size()) {
        while (i < clean.size() && clean[i] == ' ') ++i;
        const size_t start = i;
        while (i < clean.size() && clean[i] != ' ') ++i;
        if (i > start) words.push_back(clean.substr(start, i - start));
    }
    GtpCommand c;
    if (words.empty()) return c;
    c.Empty = false;
    size_t next = 0;
    if (AllDigits(words[0])) c.Id = words[next++];
    if (next < words.size()) c.Name = words[next++];
    c.Args.assign(words.begin() + static_cast<long>(next), words.end());
    return c;
}

// Reads a vertex of the board, or a pass.
bool ParseVertex(const std::string& text, bool allowPass, int& x, int& y) {
    const std::string t = Lower(text);
    if (t == "pass") {
        x = y = 0;
        return allowPass;
    }
    if (t.size() < 2 || t.size() > 3) return false;
    int col = 0;
    for (int i = 1; i <= BoardSize; ++i)
        if (ColLettersLow[i] == t[0]) col = i;
    const std::string row = t.substr(1);
    if (col == 0 || !AllDigits(row) || row[0] == '0') return false;
    const int r = std::atoi(row.c_str());
    if (r < 1 || r > BoardSize) return false;
    x = col;
    y = r;
    return true;
}

// Writes the vertex of a point, "pass" for (0, 0).
std::string VertexText(int x, int y) {
    if (!OnBoard(x, y)) return "pass";
    return std::string(1, ColLetters[x]) + std::to_string(y);
}

// Returns the commands, in the order list_commands gives them.
const std::vector<GtpFrontEnd::Entry>& GtpFrontEnd::Table() {
    static const std::vector<Entry> table = {
        {"protocol_version", &GtpFrontEnd::ProtocolVersion, true},
        {"name", &GtpFrontEnd::Name, true},
        {"version", &GtpFrontEnd::Version, true},
        {"known_command", &GtpFrontEnd::KnownCommand, true},
        {"list_commands", &GtpFrontEnd::ListCommands, true},
        {"quit", &GtpFrontEnd::Quit, true},
        {"boardsize", &GtpFrontEnd::SetBoardSize},
        {"clear_board", &GtpFrontEnd::ClearBoard},
        {"komi", &GtpFrontEnd::Komi},
        {"play", &GtpFrontEnd::Play},
        {"genmove", &GtpFrontEnd::GenMove},
        {"reg_genmove", &GtpFrontEnd::RegGenMove, true},
        {"undo", &GtpFrontEnd::Undo},
        {"fixed_handicap", &GtpFrontEnd::FixedHandicap},
        {"place_free_handicap", &GtpFrontEnd::PlaceFreeHandicap},
        {"set_free_handicap", &GtpFrontEnd::SetFreeHandicap},
        {"showboard", &GtpFrontEnd::ShowBoard, true},
        {"list_stones", &GtpFrontEnd::ListStones, true},
        {"loadsgf", &GtpFrontEnd::LoadSgf},
        {"final_score", &GtpFrontEnd::FinalScore, true},
        {"time_settings", &GtpFrontEnd::TimeSettings},
        {"time_left", &GtpFrontEnd::TimeLeft},
        {"gogame-lead", &GtpFrontEnd::Lead, true},
        {"gogame-analyse", &GtpFrontEnd::Analyse, true},
        {"gogame-explain", &GtpFrontEnd::Explain},
        {"gogui-analyze_commands", &GtpFrontEnd::AnalyzeCommands, true},
        {"gogame-merit_map", &GtpFrontEnd::MeritMap, true},
        {"gogame-step_merit", &GtpFrontEnd::StepMerit, true},
        {"gogame-candidates", &GtpFrontEnd::Candidates, true},
        {"gogame-influence", &GtpFrontEnd::Influence, true},
        {"gogame-groups", &GtpFrontEnd::Groups, true},
        {"gogame-reasons", &GtpFrontEnd::Reasons, true},
    };
    return table;
}

// Runs the command of one line and frames its answer.
std::string GtpFrontEnd::Execute(const std::string& line, bool cut) {
    const GtpCommand c = ParseGtpLine(line);
    if (c.Empty) return "";
    const Entry* entry = nullptr;
    for (const Entry& e : Table())
        if (c.Name == e.name) entry = &e;
    Answer a;
    if (entry == nullptr) {
        a = Failure("unknown command");
    } else if (cut) {
        a = Failure(SyntaxError); // its arguments were not all read
    } else {
        s_.plat.StartCommand();
        // A command that changes the game and fails half-way leaves it as it
        // was before the command; a query changes nothing to put back.
        if (!entry->query) TakeSnapshot(s_);
        auto restore = [&] {
            if (!entry->query) RestoreSnapshot(s_);
        };
        try {
            a = (this->*entry->run)(c.Args);
        } catch (const FatalError& e) {
            restore();
            a = Failure(std::string("engine error: ") + e.what());
        } catch (const ProgramExit& e) {
            restore();
            a = Failure("engine error: exit " + std::to_string(e.code));
        } catch (const std::exception& e) {
            restore();
            a = Failure(std::string("engine error: ") + e.what());
        }
        const std::string kept = s_.g().quiet.TakeMessages();
        if (!kept.empty())
            std::fprintf(stderr, "gogame: %s: the engine showed a message and went on:\n%s",
                         entry->name, kept.c_str());
        else if (s_.plat.AskedForKeys())
            std::fprintf(stderr, "gogame: %s: the engine showed a message and went on:\n%s",
                         entry->name, ScreenText(s_.g()).c_str());
        if (!a.ok && a.text.rfind("engine error", 0) == 0)
            std::fprintf(stderr, "gogame: %s: %s\n", entry->name, a.text.c_str());
    }
    std::string out = (a.ok ? "=" : "?") + c.Id;
    const std::string text = FramedText(a.text);
    if (!text.empty()) out += " " + text;
    return out + "\n\n";
}

// Gives the protocol version, 2.
GtpFrontEnd::Answer GtpFrontEnd::ProtocolVersion(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success("2");
}

// Gives the program's name.
GtpFrontEnd::Answer GtpFrontEnd::Name(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success("gogame");
}

// Gives the program's version.
GtpFrontEnd::Answer GtpFrontEnd::Version(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(GOGAME_VERSION);
}

// Tells whether a command name is in the table.
GtpFrontEnd::Answer GtpFrontEnd::KnownCommand(const Args& a) {
    if (a.size() != 1) return Failure(SyntaxError);
    for (const Entry& e : Table())
        if (a[0] == e.name) return Success("true");
    return Success("false");
}

// Lists the command names, one a line.
GtpFrontEnd::Answer GtpFrontEnd::ListCommands(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    std::string out;
    for (const Entry& e : Table()) out += std::string(out.empty() ? "" : "\n") + e.name;
    return Success(out);
}

// Answers and ends the engine after the answer.
GtpFrontEnd::Answer GtpFrontEnd::Quit(const Args&) {
    quit_ = true;
    return Success();
}

// Accepts 19 only, and starts a new game.
GtpFrontEnd::Answer GtpFrontEnd::SetBoardSize(const Args& a) {
    long n = 0;
    if (a.size() != 1 || !ParseInt(a[0], -999999999, 999999999, n)) return Failure(SyntaxError);
    if (n != BoardSize) return Failure("unacceptable size");
    NewGtpGame(s_);
    return Success();
}

// Starts a new game on the empty board.
GtpFrontEnd::Answer GtpFrontEnd::ClearBoard(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    NewGtpGame(s_);
    return Success();
}

// Keeps the komi that final_score gives White.
GtpFrontEnd::Answer GtpFrontEnd::Komi(const Args& a) {
    double k = 0;
    if (a.size() != 1 || !ParseReal(a[0], k)) return Failure(SyntaxError);
    s_.gtp.Komi = k;
    return Success();
}

// Plays a move of either colour.
GtpFrontEnd::Answer GtpFrontEnd::Play(const Args& a) {
    Colour c = Black;
    int x = 0, y = 0;
    if (a.size() != 2 || !ParseColour(a[0], c) || !ParseVertex(a[1], true, x, y))
        return Failure(SyntaxError);
    if (!GtpPlay(s_, c, x, y)) return Failure("illegal move");
    return Success();
}

// Plays the machine's move for a colour.
GtpFrontEnd::Answer GtpFrontEnd::GenMove(const Args& a) {
    Colour c = Black;
    if (a.size() != 1 || !ParseColour(a[0], c)) return Failure(SyntaxError);
    const Point p = GtpGenMove(s_, c, true);
    return Success(VertexText(p.X, p.Y));
}

// Gives the machine's move for a colour and changes nothing.
GtpFrontEnd::Answer GtpFrontEnd::RegGenMove(const Args& a) {
    Colour c = Black;
    if (a.size() != 1 || !ParseColour(a[0], c)) return Failure(SyntaxError);
    const Point p = GtpGenMove(s_, c, false);
    return Success(VertexText(p.X, p.Y));
}

// Takes the last move back as the console does.
GtpFrontEnd::Answer GtpFrontEnd::Undo(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    if (!GtpUndo(s_)) return Failure("cannot undo");
    return Success();
}

// Places handicap stones on an empty board and lists them.
GtpFrontEnd::Answer GtpFrontEnd::Handicap(const std::vector<Point>& points) {
    if (!BoardEmpty(s_.g())) return Failure("board not empty");
    GtpPlaceHandicap(s_, points);
    return Success(VertexList(points));
}

// The handicap points of the initial menu for 2 to 9 stones.
GtpFrontEnd::Answer GtpFrontEnd::FixedHandicap(const Args& a) {
    long n = 0;
    if (a.size() != 1 || !ParseInt(a[0], -999999999, 999999999, n)) return Failure(SyntaxError);
    if (n < 2 || n > MenuHandicapStones) return Failure("invalid number of stones");
    return Handicap(HandicapStonePoints(static_cast<int>(n)));
}

// The engine's choice of handicap points: those of the initial menu, at most
// nine of them.
GtpFrontEnd::Answer GtpFrontEnd::PlaceFreeHandicap(const Args& a) {
    long n = 0;
    if (a.size() != 1 || !ParseInt(a[0], -999999999, 999999999, n)) return Failure(SyntaxError);
    if (n < 2 || n > MaxHandicapStones) return Failure("invalid number of stones");
    return Handicap(HandicapStonePoints(static_cast<int>(std::min<long>(n, MenuHandicapStones))));
}

// Handicap stones on the points the controller names.
GtpFrontEnd::Answer GtpFrontEnd::SetFreeHandicap(const Args& a) {
    std::vector<Point> points;
    BoardMap seen{};
    bool bad = a.size() < 2 || static_cast<long>(a.size()) > MaxHandicapStones;
    for (const std::string& v : a) {
        int x = 0, y = 0;
        if (!ParseVertex(v, true, x, y)) return Failure(SyntaxError);
        if (x == 0 || seen(x, y) != Empty) {
            bad = true;
            continue;
        }
        seen(x, y) = Black;
        points.push_back(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    }
    if (bad) return Failure("bad vertex list");
    Answer r = Handicap(points);
    if (r.ok) r.text.clear();
    return r;
}

// Draws the board as text.
GtpFrontEnd::Answer GtpFrontEnd::ShowBoard(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(BoardText(s_.g().b));
}

// The vertices of one colour's stones.
GtpFrontEnd::Answer GtpFrontEnd::ListStones(const Args& a) {
    Colour c = Black;
    if (a.size() != 1 || !ParseColour(a[0], c)) return Failure(SyntaxError);
    return Success(VertexList(StonesOf(s_.g(), c)));
}

// Loads a stored game, up to a move number when one is given.
GtpFrontEnd::Answer GtpFrontEnd::LoadSgf(const Args& a) {
    long upTo = -1;
    if (a.empty() || a.size() > 2) return Failure(SyntaxError);
    if (a.size() == 2 && !ParseInt(a[1], 1, 999999999, upTo)) return Failure(SyntaxError);
    std::string error;
    Colour toMove = Black;
    if (!GtpLoadSgf(s_, a[0], upTo, toMove, error)) {
        RestoreSnapshot(s_); // taken before this command
        return Failure(error);
    }
    return Success(toMove == White ? "white" : "black");
}

// The area count with komi.
GtpFrontEnd::Answer GtpFrontEnd::FinalScore(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(ResultText(AreaScore(s_.g(), s_.gtp.Komi)));
}

// Keeps the time settings; the machine needs no clock.
GtpFrontEnd::Answer GtpFrontEnd::TimeSettings(const Args& a) {
    long main = 0, byo = 0, stones = 0;
    if (a.size() != 3 || !ParseInt(a[0], 0, 999999999, main) ||
        !ParseInt(a[1], 0, 999999999, byo) || !ParseInt(a[2], 0, 999999999, stones))
        return Failure(SyntaxError);
    s_.gtp.Clock.MainTime = main;
    s_.gtp.Clock.ByoYomiTime = byo;
    s_.gtp.Clock.ByoYomiStones = stones;
    return Success();
}

// Keeps the time left of one colour.
GtpFrontEnd::Answer GtpFrontEnd::TimeLeft(const Args& a) {
    Colour c = Black;
    long time = 0, stones = 0;
    if (a.size() != 3 || !ParseColour(a[0], c) || !ParseInt(a[1], 0, 999999999, time) ||
        !ParseInt(a[2], 0, 999999999, stones))
        return Failure(SyntaxError);
    s_.gtp.Clock.TimeLeft[c] = time;
    s_.gtp.Clock.StonesLeft[c] = stones;
    return Success();
}

// The influence lead of the position, as "B+n", "W+n" or "0".
GtpFrontEnd::Answer GtpFrontEnd::Lead(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(ResultText(InfluenceLead(s_.g())));
}

// The analysis tables of the position.
GtpFrontEnd::Answer GtpFrontEnd::Analyse(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(AnalyseText(s_));
}

// Why the machine would play where it would for a colour (the side to move
// when none is named), with the tables the steps worked from when "tables"
// is given; the game is left as it was.
GtpFrontEnd::Answer GtpFrontEnd::Explain(const Args& a) {
    Colour c = s_.g().b.SideToMove;
    bool tables = false;
    size_t i = 0;
    if (i < a.size() && ParseColour(a[i], c)) ++i;
    if (i < a.size() && a[i] == "tables") {
        tables = true;
        ++i;
    }
    if (i != a.size()) return Failure(SyntaxError);
    return Success(ExplainText(s_, c, "-", s_.g().b.MoveListNext - 1, tables));
}

// Lists the analyze commands for GoGui.
GtpFrontEnd::Answer GtpFrontEnd::AnalyzeCommands(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(AnalyzeCommandList());
}

namespace {

// Reads an optional colour, the side to move when none is given; false when
// more words are given than the command takes.
bool OptionalColour(const std::vector<std::string>& a, size_t words, Colour& c) {
    if (a.size() == words + 1) return ParseColour(a[0], c);
    return a.size() == words;
}

} // namespace

// The final merit map for a colour (dboard).
GtpFrontEnd::Answer GtpFrontEnd::MeritMap(const Args& a) {
    Colour c = s_.g().b.SideToMove;
    if (!OptionalColour(a, 0, c)) return Failure(SyntaxError);
    return Success(MeritBoardText(s_, c));
}

// The merit one step gave, for a colour (dboard).
GtpFrontEnd::Answer GtpFrontEnd::StepMerit(const Args& a) {
    Colour c = s_.g().b.SideToMove;
    if (a.empty() || !OptionalColour(a, 1, c)) return Failure(SyntaxError);
    std::string out;
    if (!StepBoardText(s_, c, a.back(), out)) return Failure("unknown step " + a.back());
    return Success(out);
}

// The candidates for a colour (gfx).
GtpFrontEnd::Answer GtpFrontEnd::Candidates(const Args& a) {
    Colour c = s_.g().b.SideToMove;
    if (!OptionalColour(a, 0, c)) return Failure(SyntaxError);
    return Success(CandidatesGfx(s_, c));
}

// The influence map (dboard).
GtpFrontEnd::Answer GtpFrontEnd::Influence(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(InfluenceBoardText(s_));
}

// The groups (gfx).
GtpFrontEnd::Answer GtpFrontEnd::Groups(const Args& a) {
    if (!a.empty()) return Failure(SyntaxError);
    return Success(GroupsGfx(s_));
}

// The part of the explanation for people (string).
GtpFrontEnd::Answer GtpFrontEnd::Reasons(const Args& a) {
    Colour c = s_.g().b.SideToMove;
    if (!OptionalColour(a, 0, c)) return Failure(SyntaxError);
    return Success(ReasonsText(s_, c));
}

// Reads lines until quit or the end of input and answers each; 1 when an
// answer could not be written.
int RunGtp(GtpSession& s, std::istream& in, std::ostream& out) {
    GtpFrontEnd fe(s);
    std::streambuf* buf = in.rdbuf();
    std::string line;
    bool cut = false;
    bool more = true;
    while (more && !fe.QuitRequested()) {
        const int ch = buf->sbumpc();
        if (ch == std::char_traits<char>::eof()) {
            more = false;
            if (line.empty() && !cut) break;
        } else if (ch != '\n') {
            if (line.size() < MaxLineLength)
                line.push_back(static_cast<char>(ch));
            else
                cut = true;
            continue;
        }
        out << fe.Execute(line, cut);
        out.flush();
        // An answer that cannot be written ends the session: no command is
        // read after it.
        if (!out) return 1;
        line.clear();
        cut = false;
    }
    s.plat.CheckSignals(); // input that ended by a signal ends as the signal asks
    return 0;
}

} // namespace go
