// The machine player as its users meet it: whole games of the machine
// against itself through the real program and in process, a person against
// the machine through the game menu, keys typed into the look-ahead,
// suggestions and joseki marks, bad lines of the joseki library, a debug
// session whose traces are answered by the script, and the game log of
// machine moves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "batch/analyse_report.h"
#include "board/rules.h"
#include "console/console_observer.h"
#include "console/stages.h"
#include "console/turn_loop.h"
#include "display/board_draw.h"
#include "movegen/engine.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_move.h"
#include "records/joseki_file.h"
#include "records/record_player.h"
#include "test_support.h"

namespace go::test {
namespace {

// Removes dir with everything in it, and the test's folder of fresh
// directories when nothing else is left in it.
void RemoveFreshDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::remove(std::filesystem::path(dir).parent_path(), ec);
}

// A fresh directory removed with everything in it when the test ends.
struct TempDir {
    explicit TempDir(const std::string& name) : dir(FreshDir(name)) {}
    ~TempDir() { RemoveFreshDir(dir); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string dir;
};

// A fresh directory made the current one, removed when the test ends.
struct TempCurrentDir {
    explicit TempCurrentDir(const std::string& name)
        : dir(FreshDir(name)), old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~TempCurrentDir() {
        std::filesystem::current_path(old_);
        RemoveFreshDir(dir);
    }
    TempCurrentDir(const TempCurrentDir&) = delete;
    TempCurrentDir& operator=(const TempCurrentDir&) = delete;
    const std::string dir;

  private:
    std::filesystem::path old_;
};

// A play folder with the shipped help texts and joseki library.
void SeedPlayDir(const std::string& dir) {
    CopyDataFile("MESSAGE.TXT", dir);
    CopyDataFile("JOSEKI.JOS", dir);
    std::filesystem::create_directories(dir + "/gam");
}

// Columns from..to (1-based) of a screen line, as code points.
std::u32string Columns(const std::string& line, int from, int to) {
    std::u32string d = DecodeUtf8(line);
    std::replace(d.begin(), d.end(), U'\0', U' '); // a NUL cell reads as a blank
    d.resize(std::max<size_t>(d.size(), static_cast<size_t>(to)), U' ');
    return d.substr(from - 1, to - from + 1);
}

// The three characters of the board cell of (x, y) on a screen.
std::u32string Cell(const Screen& scr, int x, int y) {
    return Columns(scr.at(22 - y - 1), 3 * x + 20, 3 * x + 22);
}
std::u32string Cell(const Screen& scr, const std::string& name) {
    Point p = P(name);
    return Cell(scr, p.X, p.Y);
}

// The cells of the stones, as code points like Cell's.
const std::u32string BlackCell = DecodeUtf8(BlackStone);
const std::u32string WhiteCell = DecodeUtf8(WhiteStone);

// The stones of a screen's board as a diagram, row 19 first.
std::string ScreenDiagram(const Screen& scr) {
    std::string s;
    for (int y = BoardSize; y >= 1; --y) {
        for (int x = 1; x <= BoardSize; ++x) {
            std::u32string c = Cell(scr, x, y);
            s += c == BlackCell ? 'X' : c == WhiteCell ? 'O' : '.';
        }
        s += '\n';
    }
    return s;
}

// The number of times c stands in text.
size_t CountOf(const std::string& text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

// True when some line of some dumped screen contains text.
bool AnyScreenHas(const RunResult& r, const std::string& text) {
    for (const Screen& s : r.screens)
        for (const std::string& l : s)
            if (l.find(text) != std::string::npos) return true;
    return false;
}

// The number of move lines of a game record: "N", the move number in three
// columns and the move (the first one follows the mark "(").
int MoveLines(const std::string& record) {
    std::istringstream in(record);
    int n = 0;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("(", 0) == 0) l.erase(0, 1);
        if (l.size() >= 8 && l[0] == 'N' &&
            l.substr(1, 3).find_first_not_of(" 0123456789") == std::string::npos)
            ++n;
    }
    return n;
}

// Runs "gogame --analyse FILE" and returns its status and standard output.
std::pair<int, std::string> Analyse(const std::string& dir, const std::string& file) {
    std::string cmd = "cd '" + dir + "' && '" + GOGAME_BINARY + "' --analyse '" + file +
                      "' >.analyse 2>.analyse-err";
    int st = std::system(cmd.c_str());
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, ReadFile(dir + "/.analyse")};
}

// Both colours are the machine's after start-up; "1" starts play.
const std::string MachineAgainstMachine = "01";
// The virtual time a machine-against-machine game runs before Escape: each
// move costs the 1.5 s pause, the second after it and a stone's tone.
constexpr long PlayMs = 450000;
constexpr int LongGameMoves = 150;

// Play of the machine against itself stops only at an Escape in the pause
// before a machine move; an illegal machine move would end it at the commit
// step with "Not legal move? :" long before, and a history short of moves.
TEST(MachinePlay, MachineAgainstItselfPlaysUntilEscapeAndEveryMoveReplays) {
    TempDir t("MachineGame");
    SeedPlayDir(t.dir);
    // A screen every two seconds of play, so that a three-second message
    // cannot pass unseen.
    std::string keys = MachineAgainstMachine;
    for (long ms = 2000; ms < PlayMs; ms += 2000)
        keys += "<after:" + std::to_string(ms) + "><dump>";
    keys += "<after:" + std::to_string(PlayMs) + "><Esc><dump>0";
    RunResult r = RunHeadless(t.dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.screens.size(), 3u);

    const Screen& stopped = r.screens[r.screens.size() - 2];
    EXPECT_EQ(Row(stopped, 1, 33), "GO game - initial menu - 10/10/89");
    int lastBlack = 0;
    for (size_t i = 0; i + 2 < r.screens.size(); ++i) {
        const Screen& s = r.screens[i];
        for (const std::string& l : s)
            ASSERT_EQ(l.find("Not legal move? :"), std::string::npos) << i;
        ASSERT_NE(Row(s, 1, 24).find("GO game - initial menu"), 0u)
            << "play stopped at screen " << i;
        // The status panel's Black move number never falls.
        int black = std::atoi(Row(s, 16, 13).substr(6).c_str());
        EXPECT_GE(black, lastBlack) << i;
        lastBlack = black;
    }
    EXPECT_GE(2 * lastBlack, LongGameMoves);

    std::string history = ReadFile(t.dir + "/gam/TEMPHIST.GAM");
    const int moves = MoveLines(history);
    EXPECT_GE(moves, LongGameMoves) << history;
    auto [status, report] = Analyse(t.dir, "gam/TEMPHIST.GAM");
    ASSERT_EQ(status, 0) << ReadFile(t.dir + "/.analyse-err");
    // Every stored move was played (passes, which the history leaves out,
    // may be counted as well).
    const size_t at = report.find("MovesPlayed ");
    ASSERT_NE(at, std::string::npos) << report.substr(0, 200);
    EXPECT_GE(std::atoi(report.c_str() + at + 12), moves) << report.substr(0, 200);

    // The program replays it too, as the last game, to its end.
    RunResult replay = RunHeadless(t.dir, {"--keys", "07217999<Enter><dump><Enter>0"});
    ASSERT_EQ(replay.status, 0) << replay.err;
    ASSERT_FALSE(replay.screens.empty());
    EXPECT_EQ(Row(replay.screens.front(), 3, 10), "Found EOF ");
    EXPECT_FALSE(AnyScreenHas(replay, "Not legal move? :"));
}

// What the look-ahead of one machine move may change only between its
// snapshot and its restore.
struct PositionSeen {
    BoardMap BanMap;
    IntMap UnitMap;
    int16_t MoveNum, BlackMoveNo, WhiteMoveNo, CapByBlack, CapByWhite;
    int CapCount;
    CaptureStore Captures;
    explicit PositionSeen(const Game& g)
        : BanMap(g.b.BanMap), UnitMap(g.b.UnitMap), MoveNum(g.b.MoveNum),
          BlackMoveNo(g.b.BlackMoveNo), WhiteMoveNo(g.b.WhiteMoveNo), CapByBlack(g.b.CapByBlack),
          CapByWhite(g.b.CapByWhite), CapCount(g.b.CapCount), Captures(g.b.Captures) {}
    // Names the first part that differs from other; empty when none does.
    std::string Differs(const PositionSeen& o) const {
        if (!(BanMap == o.BanMap)) return "BanMap";
        if (!(UnitMap == o.UnitMap)) return "UnitMap";
        if (MoveNum != o.MoveNum || BlackMoveNo != o.BlackMoveNo || WhiteMoveNo != o.WhiteMoveNo)
            return "the move numbers";
        if (CapByBlack != o.CapByBlack || CapByWhite != o.CapByWhite) return "the prisoners";
        if (CapCount != o.CapCount) return "CapCount";
        if (Captures.size() != o.Captures.size()) return "the size of the capture store";
        for (size_t i = 1; i < Captures.size(); ++i)
            if (Captures[i].Move != o.Captures[i].Move || !(Captures[i].Pos == o.Captures[i].Pos))
                return "Captures[" + std::to_string(i) + "]";
        return "";
    }
};

// The point the machine left in LastMove, read as the turn loop reads it.
Point MachinePointOf(const MoveRec& m) {
    if (m.ColCh == 'X') return Point{};
    Point p{1, m.Row};
    for (int i = 1; i <= BoardSize; ++i)
        if (ColLetters[i] == m.ColCh || ColLettersLow[i] == m.ColCh) p.X = static_cast<int16_t>(i);
    return p;
}

// The look-ahead tries its candidates on the real board: a restore that
// missed a map, a counter or the capture ring would leave the trial's traces
// in the game, and a chosen point that is not legal would end play.
TEST(MachinePlay, LookAheadLeavesThePositionAsItWasAndEveryChosenPointIsLegal) {
    TempCurrentDir here("LookAhead");
    CopyDataFile("JOSEKI.JOS", here.dir);
    TestGame tg;
    Game& g = *tg;
    ResetState(g);
    LoadJoseki(g);
    ASSERT_TRUE(g.op.JosekiLoaded) << ScreenRow(g, 24);
    const std::string comment(HeaderValueLength, ' ');
    ConsoleObserver view(g);
    int passes = 0;
    bool sidesDone = false;
    auto play = [&] {
        for (int move = 1; move <= LongGameMoves + 10; ++move) {
            const PositionSeen before(g);
            ChooseMachineMove(g);
            const std::string differs = PositionSeen(g).Differs(before);
            ASSERT_EQ(differs, "") << "move " << move << " changed " << differs << "\n"
                                   << BoardDiagram(g);
            const Point p = MachinePointOf(g.b.LastMove);
            if (p.X == 0)
                ++passes;
            else
                ASSERT_TRUE(LegalMove(g, p.X, p.Y))
                    << "move " << move << ": " << g.b.LastMove.ColCh << p.Y << "\n"
                    << BoardDiagram(g);
            sidesDone = sidesDone || g.op.Sides_done;
            g.sh.MoveX = p.X;
            g.sh.MoveY = p.Y;
            ASSERT_TRUE(CommitStep(g, view)) << "move " << move;
            ASSERT_FALSE(Bookkeeping(g, view, comment));
        }
    };
    // The stones' tones go to standard error; they are kept out of the report.
    ::testing::internal::CaptureStderr();
    play();
    const std::string tones = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(tones.find("tone 250 70"), std::string::npos);
    EXPECT_EQ(g.b.MoveNum, LongGameMoves + 10);
    EXPECT_LT(passes, 10) << BoardDiagram(g);
    EXPECT_TRUE(sidesDone) << "the opening never ended";
}

// The sign-on left and Black given to a person; White stays the machine's.
const std::string PersonIsBlack = "087Bob<Enter>1";

// Picks the first of the points that is empty on the screen.
std::string FirstEmpty(const Screen& scr, const std::vector<std::string>& points) {
    for (const std::string& p : points)
        if (Cell(scr, p) != BlackCell && Cell(scr, p) != WhiteCell) return p;
    return "";
}

// Plays n moves as the person through "7- Letter/number", each at the first
// of a few points that the board leaves empty, so that the machine's
// answers cannot take the point the script types.  Returns the keys.
std::string PersonMoves(const std::string& dir, std::string keys, int n,
                        std::vector<std::string>& played) {
    const std::vector<std::string> choices = {"K10", "G10", "N10", "K7", "K13", "G7", "N13"};
    for (int i = 0; i < n; ++i) {
        RunResult r = RunHeadless(dir, {"--keys", keys + "<dump>"});
        if (r.screens.empty()) return keys;
        std::string p = FirstEmpty(r.Final(), choices);
        played.push_back(p);
        keys += "7" + p + "<Enter>";
    }
    return keys;
}

// One colour played by a person at the game menu, the other by the machine.
struct PersonCase {
    const char* name;
    std::string start;                // sign-on, players, start of play
    std::u32string stone;             // the person's stones on the board
    char personLetter, machineLetter; // the same in a diagram
    std::string toMove;               // the game menu's second line
    std::vector<std::string> panels;  // the move numbers before each of the person's moves
};

void PrintTo(const PersonCase& c, std::ostream* os) {
    *os << c.name;
}

struct MachinePlayPerson : ::testing::TestWithParam<PersonCase> {};

// A person's move against the machine is answered by a machine stone, and
// take-back against the machine takes back both the answer and the move,
// so that the person is to move again where the move was played.
TEST_P(MachinePlayPerson, EachMoveAnsweredAndTakeBackRemovesTwo) {
    const PersonCase& c = GetParam();
    TempDir t(std::string("PersonAgainstMachine") + c.name);
    SeedPlayDir(t.dir);
    std::vector<std::string> played;
    PersonMoves(t.dir, c.start, 3, played);
    ASSERT_EQ(played.size(), 3u);
    // Dumps before each move of the person: the game menu reads the keys.
    std::string script = c.start + "<dump>";
    for (const std::string& p : played) script += "7" + p + "<Enter><dump>";
    script += "9<dump>00";
    RunResult r = RunHeadless(t.dir, {"--keys", script});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 6u);
    ASSERT_FALSE(AnyScreenHas(r, "Not legal move? :"));

    const size_t first = CountOf(ScreenDiagram(r.screens[0]), c.machineLetter);
    EXPECT_EQ(Row(r.screens[0], 16, 19), c.panels[0]);
    for (size_t i = 1; i <= 3; ++i) {
        const Screen& s = r.screens[i];
        const std::string before = ScreenDiagram(r.screens[i - 1]), now = ScreenDiagram(s);
        EXPECT_EQ(Cell(s, played[i - 1]), c.stone) << i;
        EXPECT_EQ(CountOf(now, c.personLetter), i) << now;
        EXPECT_EQ(CountOf(now, c.machineLetter), first + i) << "no machine answer:\n" << now;
        int changed = 0;
        for (size_t k = 0; k < now.size(); ++k) changed += before[k] != now[k];
        EXPECT_EQ(changed, 2) << before << now;
        EXPECT_EQ(Row(s, 16, 19), c.panels[i]);
        EXPECT_EQ(Row(s, 2, 10), c.toMove);
    }
    // The answer to the third move and the move itself are gone.
    const Screen& back = r.screens[4];
    EXPECT_EQ(ScreenDiagram(back), ScreenDiagram(r.screens[2]));
    EXPECT_NE(Cell(back, played[2]), c.stone);
    EXPECT_EQ(Row(back, 16, 19), c.panels[2]);
    EXPECT_EQ(Row(back, 2, 10), c.toMove);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, MachinePlayPerson,
    ::testing::Values(PersonCase{"PersonBlack",
                                 PersonIsBlack,
                                 BlackCell,
                                 'X',
                                 'O',
                                 "Black move",
                                 {"Move #      0     0", "Move #      1     2",
                                  "Move #      3     4", "Move #      5     6"}},
                      // The machine opens the game before the person's first move.
                      PersonCase{"PersonWhite",
                                 "077Ann<Enter>1",
                                 WhiteCell,
                                 'O',
                                 'X',
                                 "White move",
                                 {"Move #      1     0", "Move #      3     2",
                                  "Move #      5     4", "Move #      7     6"}}),
    [](const ::testing::TestParamInfo<PersonCase>& info) { return std::string(info.param.name); });

// True when a board cell holds a number right-aligned in three characters.
bool IsMerit(const std::u32string& cell) {
    size_t i = cell.find_first_not_of(U' ');
    if (i == std::u32string::npos) return false;
    if (cell[i] == U'-') ++i;
    if (i >= cell.size()) return false;
    for (; i < cell.size(); ++i)
        if (cell[i] < U'0' || cell[i] > U'9') return false;
    return true;
}

// A key typed ahead during the pause before a machine move, after the key
// that the pause itself reads, and what the look-ahead does with it.
struct TypedAheadCase {
    const char* name;
    std::string key;
    bool debugAfter; // the game menu then offers "6- Write out"
};

void PrintTo(const TypedAheadCase& c, std::ostream* os) {
    *os << c.name;
}

struct MachinePlayTypedAhead : ::testing::TestWithParam<TypedAheadCase> {};

// The look-ahead polls the keyboard between its trials: Escape ends the
// trials only, and "d" switches the traces on; either way the machine
// commits a move of its own choice and play goes on with the person.
TEST_P(MachinePlayTypedAhead, KeyReadByTheLookAhead) {
    const TypedAheadCase& c = GetParam();
    TempDir t(std::string("TypedAhead") + c.name);
    SeedPlayDir(t.dir);
    RunResult r =
        RunHeadless(t.dir, {"--keys", PersonIsBlack + "7K10<Enter><after:1500>x<after:0>" + c.key +
                                          "<dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 2u);
    const Screen& s = r.screens[0];
    EXPECT_EQ(Row(s, 1, 19), "GO GAME - Game menu");
    EXPECT_EQ(Row(s, 2, 10), "Black move");
    EXPECT_EQ(Row(s, 6, 12) == "6- Write out", c.debugAfter);
    EXPECT_EQ(Row(s, 16, 19), "Move #      1     2");
    EXPECT_EQ(Cell(s, "K10"), BlackCell);
    EXPECT_LE(CountOf(ScreenDiagram(s), 'O'), 1u);
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) EXPECT_FALSE(IsMerit(Cell(s, x, y)));
    EXPECT_FALSE(AnyScreenHas(r, "Not legal move? :"));
}

INSTANTIATE_TEST_SUITE_P(Keys, MachinePlayTypedAhead,
                         ::testing::Values(TypedAheadCase{"Escape", "<Esc>", false},
                                           TypedAheadCase{"DebugToggle", "d", true}),
                         [](const ::testing::TestParamInfo<TypedAheadCase>& info) {
                             return std::string(info.param.name);
                         });

// "2- Show suggestion" runs the machine move for the person: its five best
// merits stand over their points, and it must leave the game as it was, so
// that the machine's next move is played as usual.
TEST(MachinePlay, SuggestionShowsFiveMeritsAndTheMachinePlaysOnAfterIt) {
    TempDir t("Suggestion");
    SeedPlayDir(t.dir);
    std::vector<std::string> played;
    std::string keys = PersonMoves(t.dir, PersonIsBlack, 1, played);
    RunResult first = RunHeadless(t.dir, {"--keys", keys + "2<dump>"});
    ASSERT_FALSE(first.screens.empty());
    std::string next = FirstEmpty(first.Final(), {"C3", "R3", "C17", "R17", "F6"});
    // The screen before the suggestion, the suggestion, and the machine's
    // answer to the next move.
    RunResult r =
        RunHeadless(t.dir, {"--keys", keys + "<dump>2<dump>7" + next + "<Enter><dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 4u);
    const Screen &before = r.screens[0], &shown = r.screens[1], &after = r.screens[2];

    EXPECT_EQ(ScreenDiagram(shown), ScreenDiagram(before));
    std::vector<std::string> merits;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (IsMerit(Cell(shown, x, y))) {
                EXPECT_NE(Cell(before, x, y), BlackCell);
                EXPECT_NE(Cell(before, x, y), WhiteCell);
                merits.push_back(std::string(1, ColLetters[x]) + std::to_string(y));
                std::string digits;
                for (char32_t c : Cell(shown, x, y)) digits += static_cast<char>(c);
                EXPECT_GT(std::atoi(digits.c_str()), 0) << digits;
            }
    EXPECT_EQ(merits.size(), 5u) << ::testing::PrintToString(merits);
    EXPECT_EQ(Row(shown, 16, 19), "Move #      1     2");

    // The next move: the person's stone and one machine answer, the marks gone.
    const std::string was = ScreenDiagram(before), now = ScreenDiagram(after);
    EXPECT_EQ(Cell(after, next), BlackCell);
    EXPECT_EQ(CountOf(now, 'O'), CountOf(was, 'O') + 1) << now;
    EXPECT_EQ(CountOf(now, 'X'), CountOf(was, 'X') + 1) << now;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) EXPECT_FALSE(IsMerit(Cell(after, x, y)));
    EXPECT_EQ(Row(after, 16, 19), "Move #      3     4");
    EXPECT_FALSE(AnyScreenHas(r, "Not legal move? :"));
}

// The continuations of a first move of the library: the points of the
// lines numbered 2 that follow the line numbered 1 at that point, before the
// next line numbered 1.
std::vector<Point> LibraryAnswers(const std::string& library, const std::string& first) {
    std::istringstream in(library);
    std::vector<Point> out;
    bool inFirst = false;
    auto point = [](const std::string& l) {
        std::string name = l.substr(5, 3);
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    };
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.size() < 8) break;
        const int n = std::atoi(l.substr(1, 3).c_str());
        if (n == 1) {
            if (inFirst) break;
            inFirst = point(l) == first;
        } else if (n == 2 && inFirst) {
            out.push_back(P(point(l)));
        }
    }
    return out;
}

// A board point of corner c (1 SW, 2 NW, 3 NE, 4 SE) from its frame point,
// where the library is written as seen from the lower left.
std::pair<int, int> FromFrame(int c, int x, int y) {
    return {c >= 3 ? 20 - x : x, c == 2 || c == 3 ? 20 - y : y};
}

// A first stone of the library in one corner, as written or mirrored in
// the corner's diagonal.
struct JosekiCase {
    const char* name;
    std::string first; // the library's first move, in the frame
    int corner;
    bool mirrored;
};

void PrintTo(const JosekiCase& c, std::ostream* os) {
    *os << c.name;
}

struct MachinePlayShowJoseki : ::testing::TestWithParam<JosekiCase> {};

// "8- Show Joseki" marks the library's answers to a corner's first stone in
// that corner only, without playing: both mirror images of each answer for
// a stone on the diagonal, else the image that the stone's own placement
// fixes.
TEST_P(MachinePlayShowJoseki, MarksTheLibraryAnswersInTheCorner) {
    const JosekiCase& c = GetParam();
    TempDir t(std::string("ShowJoseki") + c.name);
    SeedPlayDir(t.dir);
    const std::vector<Point> answers = LibraryAnswers(ReadFile(t.dir + "/JOSEKI.JOS"), c.first);
    ASSERT_FALSE(answers.empty()) << "the library has no answer to " << c.first;
    const Point f = P(c.first);
    const bool diagonal = f.X == f.Y;
    auto board = [&](int x, int y) {
        return c.mirrored ? FromFrame(c.corner, y, x) : FromFrame(c.corner, x, y);
    };
    const auto [sx, sy] = board(f.X, f.Y);
    const std::string stone = std::string(1, ColLetters[sx]) + std::to_string(sy);
    RunResult r = RunHeadless(t.dir, {"--keys", "077Ann<Enter>87Bob<Enter>1"
                                                "7" +
                                                    stone + "<Enter><dump>8<dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 3u);
    const Screen& marks = r.screens[1];
    ASSERT_EQ(Cell(marks, stone), BlackCell);
    std::set<std::pair<int, int>> expected;
    for (const Point& a : answers) {
        expected.insert(board(a.X, a.Y));
        if (diagonal) expected.insert(board(a.Y, a.X));
    }
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            EXPECT_EQ(Cell(marks, x, y) == U" j ", expected.count({x, y}) == 1)
                << ColLetters[x] << y;
    EXPECT_EQ(ScreenDiagram(marks), ScreenDiagram(r.screens[0]));
    EXPECT_EQ(Row(marks, 2, 10), "White move");
    EXPECT_EQ(Row(marks, 16, 19), "Move #      1     0");
}

INSTANTIATE_TEST_SUITE_P(Library, MachinePlayShowJoseki,
                         ::testing::Values(JosekiCase{"FourFourNE", "D4", 3, false},
                                           JosekiCase{"ThreeFourSW", "C4", 1, false},
                                           JosekiCase{"ThreeFourMirroredSE", "C4", 4, true},
                                           JosekiCase{"ThreeThreeNW", "C3", 2, false},
                                           JosekiCase{"FiveThreeMirroredNW", "E3", 2, true}),
                         [](const ::testing::TestParamInfo<JosekiCase>& info) {
                             return std::string(info.param.name);
                         });

// Every trace of a machine move ends with the one-second pause: a blank
// holds it and the next key lets it go on.  A debug session on a real
// position runs the move through all its traces and draws, over the
// board, overlays that the move must clear: afterwards the board must read
// exactly as a board drawn from the same position without debug.
TEST(MachinePlay, DebugSessionRunsAMachineMoveThroughEveryTraceAndRedrawsTheBoard) {
    TempDir t("DebugSession");
    SeedPlayDir(t.dir);
    // The sample game becomes the last game, replayed for 70 moves; then
    // Black (to move) is the machine, White a person, and debug is on.
    CopyDataFile("gam/KOFIGHT.GAM", t.dir);
    std::filesystem::rename(t.dir + "/gam/KOFIGHT.GAM", t.dir + "/gam/TEMPHIST.GAM");
    // Pairs of a blank and Enter, a screen after every ten of them: the
    // screens show the move at its pauses, then the person's menu.
    constexpr int Answers = 300, AnswersPerScreen = 10;
    std::string answers;
    for (int i = 1; i <= Answers; ++i) {
        answers += "<after:500><Space><after:1><Enter>";
        if (i % AnswersPerScreen == 0) answers += "<after:0><dump>";
    }
    const std::string keys = "0721"
                             "770<Enter><dump>0"
                             "77Wan<Enter>89"
                             "3D0"
                             "1" +
                             answers + "00";
    RunResult r = RunHeadless(t.dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 2u + Answers / AnswersPerScreen);
    const Screen& before = r.screens[0];
    ASSERT_EQ(Row(before, 16, 19), "Move #     69    70");
    size_t pauses = 0;
    for (size_t i = 1; i + 1 < r.screens.size(); ++i)
        if (Columns(r.screens[i].at(23), 50, 53) == U"Wait") pauses = i;
    // A mid-game position has many groups and trials: scores of pauses.
    EXPECT_GE(pauses, 2u) << "fewer than " << 2 * AnswersPerScreen << " trace pauses";
    // The last screens find the person's menu: the move and all its pauses
    // were over before the script ran out of answers.
    const Screen& after = r.screens[r.screens.size() - 2];
    ASSERT_LT(pauses, r.screens.size() - 2) << "more trace pauses than answers";
    ASSERT_EQ(Row(after, 2, 10), "White move");
    EXPECT_EQ(Row(after, 16, 19), "Move #     71    70");
    EXPECT_FALSE(AnyScreenHas(r, "Not legal move? :"));
    EXPECT_EQ(Columns(after.at(23), 50, 53), U"    ");
    EXPECT_NE(ScreenDiagram(after), ScreenDiagram(before)) << "the machine passed";

    // The same position replayed from the history and drawn without debug.
    TestGame tg;
    Game& g = *tg;
    NewAnalysisGame(g);
    int played = 0;
    std::string error;
    ASSERT_TRUE(PlayStoredGame(g, t.dir + "/gam/TEMPHIST.GAM", -1, played, error)) << error;
    ASSERT_EQ(played, 71);
    DrawBoard(g);
    for (int row = 3; row <= 22; ++row)
        EXPECT_EQ(Columns(after.at(row - 1), 21, 79), Columns(ScreenRow(g, row), 21, 79))
            << "row " << row << "\n"
            << after.at(row - 1) << "\n"
            << ScreenRow(g, row);
}

// The whole screen as one text, rows joined, so that a message that runs
// past the end of a row reads whole.
std::string JoinedScreen(const Screen& scr) {
    std::string s;
    for (const std::string& l : scr) s += l;
    return s;
}

// A library with one bad continuation of its first move, met by the
// machine's search after a stone on that first move.
struct BadLibraryCase {
    const char* name;
    std::string library;
};

void PrintTo(const BadLibraryCase& c, std::ostream* os) {
    *os << c.name;
}

struct MachinePlayBadLibrary : ::testing::TestWithParam<BadLibraryCase> {};

// A bad line of the joseki library is told of and waits for Enter; then
// the machine plays on (the bad point is never marked or bumped off the
// board) and the game goes on with the person.
TEST_P(MachinePlayBadLibrary, IsToldOfAndTheMachinePlaysOn) {
    const BadLibraryCase& c = GetParam();
    TempDir t(std::string("BadLibrary") + c.name);
    SeedPlayDir(t.dir);
    WriteFile(t.dir + "/JOSEKI.JOS", c.library);
    RunResult r = RunHeadless(t.dir, {"--keys", PersonIsBlack + "7D4<Enter><dump><Enter><dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_NE(JoinedScreen(r.screens[0]).find("Something wrong with Joseki file"),
              std::string::npos);
    const Screen& after = r.screens[1];
    EXPECT_EQ(Row(after, 2, 10), "Black move");
    EXPECT_EQ(Row(after, 16, 19), "Move #      1     2");
    EXPECT_EQ(CountOf(ScreenDiagram(after), 'O'), 1u) << ScreenDiagram(after);
    EXPECT_FALSE(AnyScreenHas(r, "Not legal move? :"));
}

// "8- Show Joseki" marks the good answers of a library whose other answer
// lies off the board, and only them.
TEST(MachinePlay, ShowJosekiSkipsAnAnswerOffTheBoard) {
    TempDir t("ShowJosekiOffTheBoard");
    SeedPlayDir(t.dir);
    WriteFile(t.dir + "/JOSEKI.JOS", "J  1BD 4 4-4\r\nJ  2WD25 row 25\r\nJ  2WF 3 approach\r\n");
    RunResult r = RunHeadless(t.dir, {"--keys", "077Ann<Enter>87Bob<Enter>1"
                                                "7D4<Enter>8<dump><Enter><dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_NE(JoinedScreen(r.screens[0]).find("Something wrong with Joseki file"),
              std::string::npos);
    const Screen& marks = r.screens[1];
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            const std::string name = std::string(1, ColLetters[x]) + std::to_string(y);
            EXPECT_EQ(Cell(marks, x, y) == U" j ", name == "F3" || name == "C6") << name;
        }
    EXPECT_EQ(Row(marks, 2, 10), "White move");
}

INSTANTIATE_TEST_SUITE_P(Lines, MachinePlayBadLibrary,
                         ::testing::Values(BadLibraryCase{"RowOffTheBoard", "J  1BD 4 4-4\r\n"
                                                                            "J  2WD25 row 25\r\n"
                                                                            "J  2WF 3 approach\r\n"
                                                                            "J  1BC 4 3-4\r\n"},
                                           BadLibraryCase{"NotAJosekiLine",
                                                          "J  1BD 4 4-4\r\n"
                                                          "K  2WF 3 first letter K\r\n"
                                                          "J  2WC 3 invasion\r\n"
                                                          "J  1BC 4 3-4\r\n"}),
                         [](const ::testing::TestParamInfo<BadLibraryCase>& info) {
                             return std::string(info.param.name);
                         });

// The kinds of lines a logged machine move writes, in the order the move
// writes them; a line of no kind continues the line before it.
const std::vector<std::pair<std::string, int>> LogKinds = {
    {"A_corner. Corner ", 1},
    {"Side: Sides are done.....", 2},
    {"Side: Sides are not done..... Space ", 2},
    {"Side: Bumping ", 2},
    {"Black sector lines: ", 3},
    {"White sector lines: ", 3},
    {"Game stage is ", 4},
    {"Analysis: ", 5},
    {" Has ", 5},
    {" Border bumping by ", 5},
    {"Approaches:  Ind BPos SLPos Dist SLLn Vind  ", 6},
    {" PushThru: Bumping ", 7},
    {"Check suicide. Found one at: ", 8},
    {"Defending attacked link. ", 9},
    {"Attacking his links at ", 10},
    {"Attack weak unit at ", 11},
    {"Three_vacant. Group at ", 12},
    {"Boosting influence: ", 13},
    {" Pass merit: ", 14},
    {"   HighWater is ", 16},
    {" - - - - - Move made: ", 17},
};
constexpr int PositionPrintKind = 15; // the diagram of every 20th move

// The kind of a log line; 0 for a continuation.
int KindOf(const std::string& line) {
    for (const auto& [prefix, kind] : LogKinds)
        if (line.rfind(prefix, 0) == 0) return kind;
    // A row of the diagram: 18 blanks, the row number in three, the points.
    const size_t row = line.find_first_not_of(' ');
    if (line.size() > 24 && (row == 19 || row == 20) && std::isdigit(line[row]) &&
        line.find("   ", row) != std::string::npos)
        return PositionPrintKind;
    return 0;
}

// The reasoning of every machine move reaches the game log in the order the
// move runs its steps: opening, analysis, generators, the merit line, then
// the turn loop's lines of the move made.
TEST(MachinePlay, GameLogOfMachineMovesFollowsTheOrderOfTheSteps) {
    TempDir t("MachineLog");
    SeedPlayDir(t.dir);
    // Logging on in the debug menu, then some hundred machine moves.
    RunResult r = RunHeadless(t.dir, {"--keys", "03L0"
                                                "1<after:260000><Esc>0"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(ReadFile(t.dir + "/GameLog.log"));
    std::vector<std::vector<std::string>> moves(1);
    std::map<int, int> seen;
    int kind = 0;
    int lineNo = 0;
    for (std::string l; std::getline(in, l);) {
        ++lineNo;
        if (l.rfind("******  Log of game played on", 0) == 0) continue;
        const int k = KindOf(l);
        if (k == 0) {
            // A continuation: the points of a border or an influence line,
            // an approach entry, the rows of a diagram, or a line end.
            if (kind == 0 && !l.empty()) ADD_FAILURE() << "line " << lineNo << ": " << l;
            continue;
        }
        if (k < kind)
            ADD_FAILURE() << "line " << lineNo << " (" << l
                          << ") comes after a line of a later step";
        ++seen[k];
        moves.back().push_back(l);
        kind = k;
        if (k == 17) {
            // The move is made: the next lines belong to the next move.
            moves.emplace_back();
            kind = 0;
        }
    }
    // Every move has one line each of the game stage, the merits and the
    // move made; the sides step and the generators have spoken somewhere.
    int complete = 0;
    for (const std::vector<std::string>& m : moves) {
        if (m.empty()) continue;
        int stage = 0, merit = 0, made = 0;
        for (const std::string& l : m) {
            stage += KindOf(l) == 4;
            merit += KindOf(l) == 14;
            made += KindOf(l) == 17;
        }
        EXPECT_EQ(stage, 1) << ::testing::PrintToString(m);
        EXPECT_EQ(merit, 1) << ::testing::PrintToString(m);
        EXPECT_EQ(made, 1) << ::testing::PrintToString(m);
        complete += stage == 1 && merit == 1 && made == 1;
    }
    EXPECT_GE(complete, 90);
    for (int k : {1, 2, 3, 5, 6, 7, 10, 11, 13, 15})
        EXPECT_GT(seen[k], 0) << "no line of kind " << k;
}

} // namespace
} // namespace go::test
