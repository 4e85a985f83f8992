// A whole game at the keyboard through the real program: the players, the
// move entries, captures and atari, take-back, storing, quitting, and the
// replay of the stored game; then the edge cases of the menus and entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "console/move_entry.h"
#include "console/turn_loop.h"
#include "test_support.h"

namespace go::test {
namespace {

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa". The callers use it for whole tone lines and move endings, where hits cannot
// overlap.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The sign-on left and both colours given to people.
const std::string TwoPeople = "077Alice<Enter>87Bob<Enter>";

// Two runs share one folder. The first plays, stores and quits, the second replays the file that
// the first one wrote, so a failure in the first makes the replay checks meaningless; the ASSERTs
// on status and screen count stop the test there.
TEST(GameFlow, TwoPeoplePlayStoreQuitAndReplay) {
    std::string dir = GameDir("TwoPeople");
    // Whichever menu or question is open reads the next key, so the same digit changes its
    // meaning: 1 at the initial menu starts play, while 1 in the game menu opens cursor entry.
    // Adding or dropping one key shifts the sense of all that follow.
    std::string keys = TwoPeople + "1" +
                       "1<Up><Right><Ins>" // Black B2 by cursor from A1, arrows
                       "7A1<Enter>"        // White A1 typed
                       "180<dump>"         // Black A2 by keypad digits: atari on A1
                       "5n5y"              // White: pass refused, then confirmed
                       "7b1<Enter><dump>"  // Black B1 captures A1
                       "9<dump>"           // take-back of the capture
                       "7B1<Enter>"        // and the capture again
                       "0"                 // halt
                       "4MYGAME<Enter>"    // store what has been played
                       "1"
                       "7Q16<Enter>" // White plays on, stored at once
                       "0"
                       "0";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    // Three dumps are asked for and one more screen is kept from the end of the run, which makes
    // four. The other screen counts in these tests follow the same sum.
    ASSERT_EQ(r.screens.size(), 4u);

    // Black's A2 and B2 leave the White stone on A1 with no liberty but B1, which is why one stone
    // in the corner is enough to raise the atari message.
    const Screen& atari = r.screens[0];
    EXPECT_EQ(BoardCell(atari, "B2"), BlackStone);
    EXPECT_EQ(BoardCell(atari, "A2"), BlackStone);
    EXPECT_EQ(BoardCell(atari, "A1"), WhiteStone);
    EXPECT_EQ(Row(atari, 24).substr(39, 5), "ATARI");
    EXPECT_EQ(Row(atari, 2, 10), "White move");
    // The tones are counted over the whole run. Only A2 gives an atari; putting A1 back on the
    // board by take-back must not sound a second one.
    EXPECT_EQ(Count(r.err, "tone 500 200"), 1u);
    // The six stones are B2, A1, A2, B1, B1 again after the take-back, and Q16.
    EXPECT_EQ(Count(r.err, "tone 250 70"), 6u); // one per stone, none for the pass

    // The panel has Black's column first and White's second. Black's B1 is move 5 and White's last
    // move is the pass, number 4, so a pass takes a number like any other move.
    const Screen& capture = r.screens[1];
    EXPECT_EQ(BoardCell(capture, "A1"), " ╚═");
    EXPECT_EQ(BoardCell(capture, "B1"), BlackStone);
    EXPECT_EQ(Row(capture, 16, 19), "Move #      5     4");
    EXPECT_EQ(Row(capture, 17, 20), "Location: B 1   Pass");
    EXPECT_EQ(Row(capture, 18, 19), "Cap held:   1     0");

    // The take-back must undo the capture as well as the move: the White stone returns to A1, B1
    // is an empty edge point again, the held capture drops from 1 to 0 and Black's last number
    // goes from 5 back to 3.
    const Screen& back = r.screens[2];
    EXPECT_EQ(BoardCell(back, "A1"), WhiteStone);
    EXPECT_EQ(BoardCell(back, "B1"), "═╧═");
    EXPECT_EQ(Row(back, 2, 10), "Black move");
    EXPECT_EQ(Row(back, 16, 19), "Move #      3     4");
    EXPECT_EQ(Row(back, 18, 19), "Cap held:   0     0");

    // Stored after five moves: the rewrite keeps them, the pass included.
    std::string moves = "N  1BB 2\r\nN  2WA 1\r\nN  3BA 2\r\nN  4WX 0\r\nN  5BB 1\r\nN  6WQ16\r\n";
    // The save file stays open-ended for more moves and closes with a bare ")". The history closes
    // with ")" and a line end, and leaves out passes while keeping the numbers, so it goes from N
    // 3 straight to N  5.
    EXPECT_EQ(ReadFile(dir + "/gam/MYGAME.GAM"), RecordHeader("Alice", "Bob") + moves + ")");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              RecordHeader("Alice", "Bob") +
                  "N  1BB 2\r\nN  2WA 1\r\nN  3BA 2\r\nN  5BB 1\r\nN  6WQ16\r\n)\r\n");

    // A second run replays the stored game chosen from the game list.
    WriteFile(dir + "/GAME.LST", "1\r\nName\r\n----\r\nMYGAME   stored above\r\n");
    // The replay asks for 1 move, then 3, then 9. Four of the six moves are gone by the last
    // request, so only two are left and the end of the file is met before the nine are served.
    std::string replay = "0"
                         "881"
                         "1"
                         "1<dump>"         // one move
                         "73<Enter><dump>" // three more
                         "79<Enter><dump>" // the rest, and the end of the file
                         "<Enter>0";
    RunResult p = RunHeadless(dir, {"--keys", replay});
    ASSERT_EQ(p.status, 0) << p.err;
    ASSERT_EQ(p.screens.size(), 4u);
    // In a replay the game menu offers other items under the same digits: 1 fetches a move and 7
    // fetches a number of them, where in play they open the cursor and the typed entry.
    EXPECT_EQ(Row(p.screens[0], 3, 16), "7- Get nnn moves");
    EXPECT_EQ(Row(p.screens[0], 4, 15), "6- Guess (type)");
    EXPECT_EQ(Row(p.screens[0], 8, 13), "1- Get a move");
    EXPECT_EQ(Row(p.screens[0], 9, 7), "0- Halt");
    EXPECT_EQ(BoardCell(p.screens[0], "B2"), BlackStone);
    EXPECT_EQ(Row(p.screens[0], 16, 19), "Move #      1     0");
    // After 1 + 3 moves Black's last is number 3 and White's is the pass, number 4. This shows
    // that the pass was read back from the save file.
    EXPECT_EQ(Row(p.screens[1], 16, 19), "Move #      3     4");
    EXPECT_EQ(Row(p.screens[1], 17, 20), "Location: A 2   Pass");
    // The final position must equal that of the live game, including the capture on A1, which the
    // file does not record: the replay has to work it out from the moves.
    const Screen& eof = p.screens[2];
    EXPECT_EQ(Row(eof, 3, 10), "Found EOF ");
    EXPECT_EQ(Row(eof, 4, 16), "<Return> to menu");
    EXPECT_EQ(BoardCell(eof, "A1"), " ╚═");
    EXPECT_EQ(BoardCell(eof, "B1"), BlackStone);
    EXPECT_EQ(BoardCell(eof, "Q16"), WhiteStone);
    EXPECT_EQ(Row(eof, 18, 19), "Cap held:   1     0");
}

// Guards against a fixed upper bound on the number of moves: the two stones are moves 351 and 352,
// and both must reach the panel, the save file and the history.
TEST(GameFlow, MovesBeyondThreeHundredAndFiftyAreKept) {
    std::string dir = GameDir("LongGame");
    std::string passes;
    // Each "5y" is a pass and its confirmation. The number is even, so Black is to move again and
    // D4 becomes Black's move 351.
    for (int i = 0; i < 350; ++i) passes += "5y";
    RunResult r = RunHeadless(
        dir, {"--keys", TwoPeople + "4Long<Enter>1" + passes + "7D4<Enter>7Q16<Enter><dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #    351   352");
    std::string saved = ReadFile(dir + "/gam/Long.GAM");
    // Passes are stored as point "X 0", so this text counts the passes and does not match the two
    // stones.
    EXPECT_EQ(Count(saved, "X 0\r\n"), 350u);
    EXPECT_NE(saved.find("N350WX 0\r\nN351BD 4\r\nN352WQ16\r\n)"), std::string::npos);
    std::string history = ReadFile(dir + "/gam/TEMPHIST.GAM");
    // With 350 passes left out, the first move of the history directly follows the opening bracket
    // and still carries its number 351.
    EXPECT_NE(history.find("(N351BD 4\r\nN352WQ16\r\n)\r\n"), std::string::npos) << history;
}

TEST(MoveEntry, RandomMoveGivesUpWithoutALegalPoint) {
    TestGame tg;
    // Black everywhere but A1 and T19: either point is suicide for White.
    std::vector<std::string> rows(BoardSize, std::string(BoardSize, 'X'));
    rows[0][18] = '.';
    rows[18][0] = '.';
    SetDiagram(*tg, rows);
    // Side and opponent are separate fields and must be set together, since nothing here derives
    // one from the other.
    tg->b.SideToMove = White;
    tg->b.Opponent = Black;
    // 5,5 is neither of the open points, so an x still at 5 shows that a failed search leaves the
    // caller's value alone.
    int16_t x = 5, y = 5;
    EXPECT_FALSE(RandomMove(*tg, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(ScreenRow(*tg, 12).substr(0, 14), "No legal move.");
    // Black may fill either point.
    tg->b.SideToMove = Black;
    // For Black the same points are legal: a stone on A1 joins the chain, which still has the
    // liberty T19, and the other way round. The choice is random, so the test accepts either.
    tg->b.Opponent = White;
    ASSERT_TRUE(RandomMove(*tg, x, y));
    EXPECT_TRUE((x == 1 && y == 1) || (x == 19 && y == 19)) << x << "," << y;
}

TEST(GameMenu, SuggestionsShowTheFiveHighestMerits) {
    TestGame tg;
    // In order the values are 40, 40, 12, 9, 7, then 5, 3 and -50. The cut falls between 7 and 5,
    // and the equal pair at the top checks that a tie does not hide one of the two points.
    const std::vector<std::pair<std::string, int>> merits = {{"C3", 5},  {"D4", 40},  {"E5", 7},
                                                             {"F6", 40}, {"G7", 12},  {"H8", 3},
                                                             {"J9", 9},  {"K10", -50}};
    for (const auto& [name, v] : merits)
        tg->b.MeritMap(P(name).X, P(name).Y) = static_cast<int16_t>(v);
    ShowSuggestions(*tg);
    // Reads the three characters of a point's cell: line Y is on screen row 22 - Y and column X
    // starts at offset 3 * X + 19. D4 is X 4, Y 4, so row 18 from offset 31.
    auto at = [&](const std::string& name) {
        Point p = P(name);
        return ScreenRow(*tg, 22 - p.Y).substr(3 * p.X + 19, 3);
    };
    EXPECT_EQ(at("D4"), " 40");
    EXPECT_EQ(at("F6"), " 40");
    EXPECT_EQ(at("G7"), " 12");
    EXPECT_EQ(at("J9"), "  9");
    EXPECT_EQ(at("E5"), "  7");
    EXPECT_EQ(at("C3"), "   "); // the sixth value is not shown
    EXPECT_EQ(at("H8"), "   ");
    EXPECT_EQ(at("K10"), "   ");
}

// One row of the table below: the keys of a whole run and what must be true afterwards. A new case
// needs only a new row, with no change to the test body.
struct EdgeCase {
    // Serves as the gtest name suffix and as the name given to GameDir, so it must be unique in
    // the table and hold only letters, digits and underscores.
    const char* name;
    std::string keys;
    // Gets the folder besides the screens so that a case can also look at the files the run wrote.
    std::function<void(const RunResult&, const std::string& dir)> check;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of EdgeCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

struct GameEdgeCases : ::testing::TestWithParam<EdgeCase> {};

TEST_P(GameEdgeCases, Behave) {
    const EdgeCase& c = GetParam();
    std::string dir = GameDir(c.name);
    // Each case starts with the history of an earlier game in place. The two ContinueLastGame
    // cases depend on its names and its single move, D4.
    WriteFile(dir + "/gam/TEMPHIST.GAM",
              "sE\"The last game\"\r\nW\"Wan\"\r\nB\"Bai\"\r\n(N  1BD 4\r\n)\r\n");
    RunResult r = RunHeadless(dir, {"--keys", c.keys});
    // The exit status is not checked here, because some cases end without quitting and expect
    // another status than 0. A case that cares tests it itself.
    ASSERT_FALSE(r.screens.empty()) << r.err;
    // An ASSERT inside a check leaves only that lambda, so nothing that relies on its success may
    // be added after this call.
    c.check(r, dir);
}

// The handicap points of each number of stones, and the points left empty.
void ExpectHandicap(const RunResult& r, const std::vector<std::string>& stones) {
    // The list covers every point used by any of the tested handicaps. Each is checked both ways,
    // so a stone too many fails as surely as a missing one.
    const std::vector<std::string> all = {"Q16", "D4",  "Q4", "D16", "K10",
                                          "D10", "Q10", "K4", "K16"};
    for (const std::string& p : all) {
        bool used = std::find(stones.begin(), stones.end(), p) != stones.end();
        EXPECT_EQ(BoardCell(r.Final(), p) == BlackStone, used) << p;
    }
    // Handicap stones count as Black's turn, so White opens the game.
    EXPECT_EQ(Row(r.Final(), 2, 10), "White move");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameEdgeCases,
    ::testing::Values(
        EdgeCase{"Handicap5", TwoPeople + "951",
                 [](const RunResult& r, const std::string&) {
                     // The keys 9, 5, 1 choose the handicap, its size and the start of play. Five
                     // is the four corner points plus the centre K10.
                     ExpectHandicap(r, {"Q16", "D4", "Q4", "D16", "K10"});
                 }},
        EdgeCase{"Handicap6", TwoPeople + "961",
                 [](const RunResult& r, const std::string&) {
                     // Six is not five plus one: the centre is empty again and the two side points
                     // D10 and Q10 are taken instead.
                     ExpectHandicap(r, {"Q16", "D4", "Q4", "D16", "D10", "Q10"});
                 }},
        EdgeCase{
            "Handicap9", TwoPeople + "991",
            [](const RunResult& r, const std::string&) {
                ExpectHandicap(r, {"Q16", "D4", "Q4", "D16", "K10", "D10", "Q10", "K4", "K16"});
            }},
        EdgeCase{"HandicapRange", "091<after:1000><dump>x<after:1000><dump>0",
                 [](const RunResult& r, const std::string&) {
                     ASSERT_EQ(r.screens.size(), 3u);
                     // The first answer, 1, lies just below the range; the second, x, is no digit
                     // at all. Both get the same message and the question stays open.
                     EXPECT_EQ(Row(r.screens[0], 12, 48),
                               "Choice needs to be between 2 and 9. Try again...");
                     EXPECT_EQ(Row(r.screens[1], 12, 48),
                               "Choice needs to be between 2 and 9. Try again...");
                     EXPECT_EQ(Row(r.Final(), 12), std::string(80, ' '));
                     EXPECT_EQ(Row(r.Final(), 16), std::string(80, ' ')); // no board: no handicap
                 }},
        EdgeCase{"ContinueLastGame", "072",
                 [](const RunResult& r, const std::string&) {
                     // Event and names come from the history file that the test body wrote, not
                     // from anything typed in this run.
                     EXPECT_EQ(Row(r.Final(), 8, 20), "Event: The last game");
                     EXPECT_EQ(Row(r.Final(), 9, 10), "White: Wan");
                     EXPECT_EQ(Row(r.Final(), 23, 6), "W- Wan");
                 }},
        EdgeCase{"ContinueLastGameReplays",
                 "0721"
                 "1<dump>",
                 [](const RunResult& r, const std::string&) {
                     ASSERT_EQ(r.screens.size(), 2u);
                     // D4 is the only move in the prepared history, so one fetched move is enough
                     // to show that the game is really replayed.
                     EXPECT_EQ(BoardCell(r.screens[0], "D4"), BlackStone);
                 }},
        EdgeCase{"EscapeInCursorEntry",
                 TwoPeople + "1" +
                     "1<Up><Esc><after:1000><dump><after:2500><dump><Right><Enter><dump>",
                 [](const RunResult& r, const std::string&) {
                     ASSERT_EQ(r.screens.size(), 4u);
                     // This dump is taken 1000 ms after Escape, while the message is still up; the
                     // next one comes 2500 ms later, when it must be gone.
                     EXPECT_EQ(Row(r.screens[0], 1, 12), "Set NUM LOCK");
                     // The message goes and the cursor stays where it was.
                     EXPECT_EQ(Row(r.screens[1], 1, 12), std::string(12, ' '));
                     // One step up from A1 gives A2, and Escape must not reset it. The next check
                     // builds on this: one step right and Enter land on B2 only if the entry is
                     // still open at A2.
                     EXPECT_EQ(BoardCell(r.screens[1], "A2"), ">╟<");
                     EXPECT_EQ(BoardCell(r.screens[2], "B2"), BlackStone);
                 }},
        EdgeCase{"CapitalLettersMoveTheCursor", TwoPeople + "1" + "1HHMMPKR<dump>" + "1Mq<dump>",
                 [](const RunResult& r, const std::string&) {
                     // From A1: up, up, right, right, down, left, accept.
                     EXPECT_EQ(BoardCell(r.screens[0], "B2"), BlackStone);
                     // MoveX and MoveY keep the last point: the next cursor starts at B2.
                     EXPECT_EQ(BoardCell(r.screens[1], "C2"), WhiteStone);
                 }},
        EdgeCase{"T20IsRefusedAndT19Lands",
                 TwoPeople + "1" + "7T20<Enter><after:2500><dump>T19<Enter><dump>",
                 [](const RunResult& r, const std::string&) {
                     ASSERT_EQ(r.screens.size(), 3u);
                     // Row 20 does not exist, so the question is back with an empty answer and no
                     // move is counted. The keys then give T19 without a new 7, which works only
                     // because the typed entry is still open.
                     EXPECT_EQ(Row(r.screens[0], 12, 13), "ColumnRow?   ");
                     EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #      0     0");
                     EXPECT_EQ(BoardCell(r.screens[1], "T19"), BlackStone);
                     EXPECT_EQ(Row(r.screens[1], 17, 13), "Location: T19");
                 }},
        EdgeCase{"PassConfirm", TwoPeople + "1" + "5<dump>n<dump>5y<dump>",
                 [](const RunResult& r, const std::string&) {
                     ASSERT_EQ(r.screens.size(), 4u);
                     EXPECT_EQ(Row(r.screens[0], 12, 18), "Really PASS ?  y/n");
                     // Answering n must leave Black to move; the 5y that follows is therefore
                     // Black's pass and not White's.
                     EXPECT_EQ(Row(r.screens[1], 2, 10), "Black move"); // the menu again
                     EXPECT_EQ(Row(r.screens[2], 2, 10), "White move");
                     EXPECT_EQ(Row(r.screens[2], 16, 19), "Move #      1     0");
                     EXPECT_EQ(Row(r.screens[2], 17, 14), "Location: Pass");
                     // Only stones sound a tone, so a run with nothing but a pass must have none.
                     EXPECT_EQ(r.err.find("tone"), std::string::npos);
                 }},
        EdgeCase{"TakeBackAtTheStartDoesNothing", TwoPeople + "1" + "9<dump>7D4<Enter><dump>",
                 [](const RunResult& r, const std::string&) {
                     EXPECT_EQ(Row(r.screens[0], 2, 10), "Black move");
                     // Neither an error nor a negative number may come of a take-back with no
                     // moves. The D4 that follows must then be move 1.
                     EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #      0     0");
                     EXPECT_EQ(Row(r.screens[1], 16, 19), "Move #      1     0");
                     EXPECT_EQ(BoardCell(r.screens[1], "D4"), BlackStone);
                 }},
        EdgeCase{"TakeBackOfTheFirstMove", TwoPeople + "1" + "7D4<Enter>9<dump>",
                 [](const RunResult& r, const std::string&) {
                     EXPECT_EQ(BoardCell(r.screens[0], "D4"), "─∙─");
                     EXPECT_EQ(Row(r.screens[0], 2, 10), "Black move");
                     // The panel is expected to keep Black's number 1 although the stone is gone
                     // and Black is to move, so this row cannot be read as the number of stones on
                     // the board.
                     EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #      1     0");
                 }},
        EdgeCase{"IllegalTypedPointAsksAgain",
                 TwoPeople + "1" + "7D4<Enter>7D4<Enter><dump>E4<Enter><dump>",
                 [](const RunResult& r, const std::string&) {
                     // White's answer D4 is occupied. The entry asks again by itself, so E4 is
                     // typed without a new 7 and becomes a White stone: the refusal has not
                     // changed the turn.
                     EXPECT_EQ(Row(r.screens[0], 12, 13), "ColumnRow?   ");
                     EXPECT_EQ(BoardCell(r.screens[1], "D4"), BlackStone);
                     EXPECT_EQ(BoardCell(r.screens[1], "E4"), WhiteStone);
                 }},
        EdgeCase{"UnreadableRowAsksAgain",
                 TwoPeople + "1" + "7Qx<Enter><after:1000><dump><after:2500><dump>",
                 [](const RunResult& r, const std::string&) {
                     ASSERT_EQ(r.screens.size(), 3u);
                     EXPECT_EQ(Row(r.screens[0], 12, 15), "Format: ann    ");
                     // No commit step: the question comes again, play goes on.
                     EXPECT_EQ(Row(r.screens[1], 12, 13), "ColumnRow?   ");
                     // This is where the commit step would show "Not legal move? :", as in the
                     // debug case below. A blank here proves that the unreadable entry never got
                     // that far.
                     EXPECT_EQ(Row(r.screens[1], 2, 17), std::string(17, ' '));
                     EXPECT_FALSE(r.FinalHas("GO game - initial menu"));
                 }},
        EdgeCase{"MenuDigitsWithoutItems", TwoPeople + "1" + "4<dump>6<dump>",
                 [](const RunResult& r, const std::string&) {
                     // The loop takes in both dumps and the final screen, so each of the two keys
                     // and the end of the run must show the same unchanged menu.
                     for (const Screen& s : r.screens) {
                         EXPECT_EQ(Row(s, 1, 19), "GO GAME - Game menu");
                         // Row 6 holds "6- Write out" only with debugging on; here it must be
                         // empty, and key 6 must do nothing.
                         EXPECT_EQ(Row(s, 6, 19), std::string(19, ' '));
                         EXPECT_EQ(Row(s, 11, 7), "0- Halt");
                         EXPECT_EQ(Row(s, 12, 9), "Choice ? ");
                         EXPECT_EQ(Row(s, 16, 19), "Move #      0     0");
                         EXPECT_EQ(Row(s, 19, 13), "Time:    0: 0");
                     }
                 }},
        EdgeCase{"AtariTwiceForAUnitOnTwoSides",
                 TwoPeople + "1" +
                     "7A3<Enter>7A2<Enter>7C5<Enter>7A1<Enter>7C6<Enter>7B1<Enter>7B2<Enter><dump>",
                 [](const RunResult& r, const std::string&) {
                     // White's A2, A1 and B1 are one unit, left with the single liberty C1 once
                     // Black plays B2. B2 touches that unit at A2 and at B1, and the tone sounds
                     // for each of these sides, hence 2 for one atari.
                     EXPECT_EQ(Count(r.err, "tone 500 200"), 2u);
                     EXPECT_EQ(Row(r.screens[0], 24).substr(39, 5), "ATARI");
                 }},
        EdgeCase{"ClockChargesTheMover", TwoPeople + "1" + "7<after:5000>D4<Enter><dump>",
                 [](const RunResult& r, const std::string&) {
                     // The 5000 ms pass while Black's point is being typed, so they go to Black's
                     // clock; White's, one row lower, stays at zero.
                     EXPECT_EQ(Row(r.screens[0], 19, 13), "Time:    0: 5");
                     EXPECT_EQ(Row(r.screens[0], 20, 19), "               0: 0");
                 }},
        EdgeCase{"SuggestionAndJosekiShowTheMenuAgain",
                 TwoPeople + "1" +
                     "7D4<Enter>"
                     "2"
                     "8"
                     "4<dump>",
                 [](const RunResult& r, const std::string&) {
                     const Screen& s = r.screens[0];
                     // Keys 2 and 8 only show something and 4 has no item, so after all three it
                     // must still be White's turn, with D4 as the only move.
                     EXPECT_EQ(Row(s, 2, 10), "White move");
                     EXPECT_EQ(BoardCell(s, "D4"), BlackStone);
                     // The board is drawn again with the panel and the players.
                     EXPECT_EQ(Row(s, 16, 19), "Move #      1     0");
                     EXPECT_EQ(Row(s, 23, 8), "W- Alice");
                 }},
        EdgeCase{"TakeBackAgainstTheMachineTakesTwoMoves",
                 "087Bob<Enter>1"
                 "7D4<Enter><dump>"
                 "9<dump>",
                 [](const RunResult& r, const std::string&) {
                     ASSERT_EQ(r.screens.size(), 3u);
                     // The machine answered the person's move with a stone.
                     const std::string row = Row(r.screens[0], 17, 20);
                     // White's location starts at offset 16, after "Location: " (10 characters),
                     // Black's three-character point and three blanks.
                     ASSERT_EQ(row.substr(0, 16), "Location: D 4   ");
                     // The length is the last non-blank offset minus 15: a reply Q16 fills offsets
                     // 16 to 18, and 18 - 15 gives 3.
                     const std::string reply = row.substr(16, row.find_last_not_of(' ') - 15);
                     // A pass would name no cell to look up in the checks that follow, so the case
                     // stops here if the machine passed.
                     ASSERT_NE(reply, "Pass");
                     EXPECT_EQ(BoardCell(r.screens[0], reply), WhiteStone);
                     EXPECT_EQ(BoardCell(r.screens[1], "D4"), "─∙─");
                     // The reply is not known in advance and an empty point looks different on an
                     // edge, in a corner or inside, so the test only demands that no White stone
                     // is left there.
                     EXPECT_NE(BoardCell(r.screens[1], reply), WhiteStone);
                     EXPECT_EQ(Row(r.screens[1], 2, 10), "Black move");
                     EXPECT_EQ(Row(r.screens[1], 16, 19), "Move #      1     0");
                 }},
        EdgeCase{"EscapeBeforeAMachineMoveStopsPlay",
                 "087Bob<Enter>1"
                 "7D4<Enter><after:1500><Esc><dump>",
                 [](const RunResult& r, const std::string&) {
                     EXPECT_EQ(Row(r.screens[0], 1, 33), "GO game - initial menu - 10/10/89");
                     // The keys run out at the initial menu with no 0 to quit, so the run does not
                     // end with the status 0 of a normal quit.
                     EXPECT_EQ(r.status, 3);
                 }},
        EdgeCase{"DebugWritesOutAndAcceptsAnyCursorPoint",
                 "03D" + TwoPeople + "1" +
                     "7D4<Enter>"
                     "6<dump>"
                     "1<Enter><after:2500><dump>",
                 [](const RunResult& r, const std::string& dir) {
                     ASSERT_EQ(r.screens.size(), 3u);
                     EXPECT_EQ(Row(r.screens[0], 6, 12), "6- Write out");
                     std::istringstream in(ReadFile(dir + "/BANMAP"));
                     std::vector<int> units;
                     for (int v; in >> v;) units.push_back(v);
                     // One number for each point of the 19 x 19 board.
                     ASSERT_EQ(units.size(), 361u);
                     for (int i = 0; i < 361; ++i) {
                         // D4 is the fourth column of the fourth line, index 3 * 19 + 3 = 60.
                         // Column and line are equal, so the check holds whichever of the two the
                         // file runs through first. A Black unit has an odd number, and empty
                         // points hold zero or less.
                         if (i == 3 * 19 + 3)
                             EXPECT_EQ(units[i] % 2, 1) << "D4 holds a Black unit";
                         else
                             EXPECT_LE(units[i], 0) << i;
                     }
                     // The cursor took the occupied D4; the commit step refused it.
                     EXPECT_EQ(Row(r.screens[1], 2, 17), "Not legal move? :");
                     EXPECT_EQ(Row(r.screens[1], 3, 14), "Location: D  4");
                 }},
        EdgeCase{"LogOfTheMoves",
                 "03L" + TwoPeople + "1" +
                     "7D4<Enter>0"
                     "0",
                 [](const RunResult& r, const std::string& dir) {
                     // The 0 that opens TwoPeople first closes the menu opened by 3, so logging is
                     // already on when the players are named. The two final zeros halt and quit.
                     EXPECT_EQ(r.status, 0);
                     std::string log = ReadFile(dir + "/GameLog.log");
                     EXPECT_NE(log.find("Assign_player: White  Alice\n"), std::string::npos) << log;
                     EXPECT_NE(log.find("Assign_player: Black  Bob\n"), std::string::npos);
                     EXPECT_NE(
                         log.find(
                             "   HighWater is 0\n - - - - - Move made: N  1BD 4    Time:  10  0"),
                         std::string::npos);
                     EXPECT_NE(log.find(" - -\n\n"), std::string::npos);
                 }},
        EdgeCase{"RandomMove", TwoPeople + "1" + "3<dump>",
                 [](const RunResult& r, const std::string&) {
                     // The point is random, so only what holds for any point is checked: the move
                     // is counted and the turn passes to White.
                     EXPECT_EQ(Row(r.screens[0], 16, 19), "Move #      1     0");
                     EXPECT_EQ(
                         Count(r.screens[0][21] + EncodeUtf8(DecodeUtf8(r.screens[0][0])), " X "),
                         0u);
                     EXPECT_EQ(Row(r.screens[0], 2, 10), "White move");
                 }}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace go::test
