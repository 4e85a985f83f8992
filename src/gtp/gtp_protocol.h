// The GTP front end (Go Text Protocol, version 2): one dispatcher that reads a
// command line, calls one engine procedure and answers through one success
// and one failure printer.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "board/board_state.h"

namespace go {

struct GtpSession;

// A command line after the protocol's clean-up: control characters other
// than tab and line feed removed, comments cut, tabs made blanks.
struct GtpCommand {
    bool Empty = true; // nothing but blanks or a comment: no answer
    std::string Id;    // the digits of the numeric id, empty when none
    std::string Name;
    std::vector<std::string> Args;
};
GtpCommand ParseGtpLine(const std::string& line);

// Reads a vertex ("D4", "pass" when allowPass; letters of either case) into
// x, y (0, 0 for a pass); false when the text names no point of the board.
bool ParseVertex(const std::string& text, bool allowPass, int& x, int& y);
// The vertex of a point, "pass" for (0, 0).
std::string VertexText(int x, int y);
// The board as showboard draws it: a first empty line, the letters, row 19
// first ("X" Black, "O" White), the letters, the side to move and the
// captures.
std::string BoardText(const BoardState& b);

class GtpFrontEnd {
  public:
    explicit GtpFrontEnd(GtpSession& s) : s_(s) {}

    // Answers one input line (the whole response, empty when the line holds
    // no command); cut tells that the line was longer than what was kept.
    std::string Execute(const std::string& line, bool cut = false);
    bool QuitRequested() const { return quit_; }

  private:
    struct Answer {
        bool ok = true;
        std::string text;
    };
    using Args = std::vector<std::string>;
    using Handler = Answer (GtpFrontEnd::*)(const Args&);
    struct Entry {
        const char* name;
        Handler run;
        // True for a command that only reads the game: it needs no copy of
        // the game to put back when it fails.
        bool query = false;
    };
    static const std::vector<Entry>& Table();

    static Answer Success(std::string text = "") { return Answer{true, std::move(text)}; }
    static Answer Failure(std::string text) { return Answer{false, std::move(text)}; }

    Answer ProtocolVersion(const Args& a);
    Answer Name(const Args& a);
    Answer Version(const Args& a);
    Answer KnownCommand(const Args& a);
    Answer ListCommands(const Args& a);
    Answer Quit(const Args& a);
    Answer SetBoardSize(const Args& a);
    Answer ClearBoard(const Args& a);
    Answer Komi(const Args& a);
    Answer Play(const Args& a);
    Answer GenMove(const Args& a);
    Answer RegGenMove(const Args& a);
    Answer Undo(const Args& a);
    Answer FixedHandicap(const Args& a);
    Answer PlaceFreeHandicap(const Args& a);
    Answer SetFreeHandicap(const Args& a);
    Answer ShowBoard(const Args& a);
    Answer ListStones(const Args& a);
    Answer LoadSgf(const Args& a);
    Answer FinalScore(const Args& a);
    Answer TimeSettings(const Args& a);
    Answer TimeLeft(const Args& a);
    Answer Lead(const Args& a);
    Answer Analyse(const Args& a);
    Answer Explain(const Args& a);
    Answer AnalyzeCommands(const Args& a);
    Answer MeritMap(const Args& a);
    Answer StepMerit(const Args& a);
    Answer Candidates(const Args& a);
    Answer Influence(const Args& a);
    Answer Groups(const Args& a);
    Answer Reasons(const Args& a);

    Answer Handicap(const std::vector<Point>& points);

    GtpSession& s_;
    bool quit_ = false;
};

// Runs the engine on a stream of commands until quit or the end of input;
// returns the exit status.
int RunGtp(GtpSession& s, std::istream& in, std::ostream& out);

} // namespace go
