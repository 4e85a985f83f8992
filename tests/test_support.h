// Helpers shared by the tests: a fresh game on an in-memory screen, positions
// written as diagrams, screen text, and running the real program headless.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "display/game.h"
// Tests read every part of the engine through the game.
#include "movegen/engine.h"
#include "platform/headless_platform.h"

namespace go::test {

// A game on a headless platform whose script holds the given keys (none by
// default, so a read past them ends the program with ProgramExit{3}).
struct TestGame {
    explicit TestGame(const std::string& keys = "", HeadlessOptions opts = {})
        : plat(ParseKeyScript(keys), opts), g(std::make_unique<Game>(plat)) {
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y) g->b.UnitMap(x, y) = -1;
    }
    Game& operator*() { return *g; }
    Game* operator->() { return g.get(); }
    HeadlessPlatform plat;
    std::unique_ptr<Game> g;
};

// A test game whose game log is written to GameLog.log in a fresh folder.
struct LoggedGame {
    explicit LoggedGame(const std::string& name);
    // Closes the log and returns what was written to it.
    std::string Log();
    std::string dir;
    TestGame tg;
};

// Sets BanMap from a diagram: "X" Black, "O" White, "." or "+" empty; blanks
// are ignored.  The last line is row 1 and the first column is A, so a small
// diagram describes the lower left corner; rows above it stay empty.
void SetDiagram(Game& g, const std::vector<std::string>& rows);
// The diagram of the whole board, row 19 first, in the same letters.
std::string BoardDiagram(const Game& g);
// Point from a name such as "D4" or "q16" (column letters without I).
Point P(const std::string& name);

// Screen row r (1..25) as UTF-8 text; the whole screen as 25 lines.
std::string ScreenRow(Game& g, int r);
std::string ScreenText(Game& g);

// UTF-8 text as code points, and back.
std::u32string DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::u32string& s);
// The three characters of a point's cell on a dumped screen (25 lines).
std::string BoardCell(const std::vector<std::string>& screen, const std::string& name);

// A dumped screen: its 25 lines as UTF-8 text.
using Screen = std::vector<std::string>;
// Row r (1..25) of a dumped screen, the first n characters (code points).
std::string Row(const Screen& scr, int r, size_t n = 80);
// The cells of a Black and of a White stone on a dumped screen.
inline const std::string BlackStone = " X ";
inline const std::string WhiteStone = "◄█►";

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// The words of a line, split at white space.
std::vector<std::string> Words(const std::string& line);
// The answers of a GTP run, each without the blank line that ends it (what
// follows the last blank line is left out).
std::vector<std::string> GtpAnswers(const std::string& out);
// The thirteen steps that give merit, in their order, as GTP's step command
// and --explain name them.
extern const std::vector<std::string> StepNames;

// Runs the analysis pass twice with toMove to move, as the machine does from
// its second move on (the first pass gives Game_stage its value), then clears
// the merits.
void AnalyseTwice(Game& g, Colour toMove);
// The points of the merit map that are not 0, as "D6=30" in scan order.
std::vector<std::string> NonZeroMerits(const Game& g);

// Result of running the real program with --headless in a directory.
struct RunResult {
    int status = -1;
    std::string out; // standard output: the screen dumps
    std::string err; // standard error: tones and errors
    // The screens of the dumps, each 25 lines; the last one is the final screen.
    std::vector<std::vector<std::string>> screens;
    const std::vector<std::string>& Final() const { return screens.back(); }
    // True when some line of the final screen contains text.
    bool FinalHas(const std::string& text) const;
};
RunResult RunHeadless(const std::string& dir, const std::vector<std::string>& args);

// The exit status and the output of a program run.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};
// Runs a program (argv[0] its path) in dir with input on standard input.
ProgramRun RunProgram(const std::string& dir, std::vector<std::string> argv,
                      const std::string& input = "");

// The header of a game record with the given players and event, the other
// fields empty, up to and including its "(" mark.
std::string RecordHeader(const std::string& white, const std::string& black,
                         const std::string& event = "");

// A fresh empty directory under the test's temporary folder.
std::string FreshDir(const std::string& name);
// Makes a fresh directory the current one for the life of the object, for
// the parts of the program that read and write the current directory.
class InFreshDir {
  public:
    explicit InFreshDir(const std::string& name);
    ~InFreshDir();
    InFreshDir(const InFreshDir&) = delete;
    InFreshDir& operator=(const InFreshDir&) = delete;
    std::string dir;

  private:
    std::string old_;
};
// A fresh directory to play in: the shipped MESSAGE.TXT and, unless withGam
// is false, an empty gam folder.
std::string GameDir(const std::string& name, bool withGam = true);
// A fresh directory holding MESSAGE.TXT and a stored last game (event
// "Stored", White Wu, Black Bo) of the given move lines, where
// "2- Continue last game" finds it.
std::string ReplayDir(const std::string& name, const std::string& moves);
// The keys of the sign-on, Black replaying the last game, and play starting.
inline const std::string StartReplay = "0821";
// The move lines of a stored game of six moves, with its end mark.
inline const std::string SixStoredMoves =
    "N  1BD 4\r\nN  2WQ16\r\nN  3BC16\r\nN  4WQ 4\r\nN  5BD17\r\nN  6WR 3\r\n)\r\n";
// Copies a shipped data file (relative to data/) into dir.
void CopyDataFile(const std::string& relPath, const std::string& dir);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

} // namespace go::test
