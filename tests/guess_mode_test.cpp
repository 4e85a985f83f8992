// The replay's guess mode through the real program: hits, near hits and
// misses with their marks and tally, hints, cancelled guesses, the machine's
// view before and after a reveal, lines that are fetched without a guess,
// the summary where a replay stops, the game log, and records that stay as
// a plain replay leaves them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace go::test {
namespace {

// The left margin of a row, blanks at its end cut.
std::string Margin(const Screen& scr, int r) {
    // Rows are counted from 1 as on the screen, so one is taken off for the index, and at() throws
    // when the screen has fewer rows.
    std::string m = scr.at(static_cast<size_t>(r - 1)).substr(0, 19);
    // A row of blanks makes find_last_not_of return npos, and npos + 1 wraps to 0, so the whole
    // string is erased and the result is empty. Tests that expect "" rely on this.
    m.erase(m.find_last_not_of(' ') + 1);
    return m;
}

// The letters a reveal writes on a point ("P", "PY", "M", ...), empty when
// none.
std::string MarkOn(const Screen& scr, const std::string& point) {
    // The letters are kept in the order they stand in the cell, and a stone's X or O is dropped,
    // so "" means an unmarked point whether or not a stone is there.
    std::string cell = BoardCell(scr, point), letters;
    for (char c : cell)
        if (c == 'P' || c == 'Y' || c == 'M') letters += c;
    return letters;
}

TEST(GuessMode, TheMenuListsTheGuessItems) {
    RunResult r =
        RunHeadless(ReplayDir("GuessMenu", SixStoredMoves), {"--keys", StartReplay + "<dump>"});
    // The run yields one screen more than there are <dump> keys. The size is asserted before any
    // indexing, so a run that stops early fails here instead of reading past the end.
    ASSERT_EQ(r.screens.size(), 2u);
    const std::vector<std::string> items = {
        "7- Get nnn moves", "6- Guess (type)", "5- Guess (cursor)", "4- Hint",
        "3- Machine view",  "1- Get a move",   "0- Halt",           "Choice ?"};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(Margin(r.screens[0], 3 + static_cast<int>(i)), items[i]);
}

TEST(GuessMode, AHitANearHitAndAMissAreMarkedAndCounted) {
    const std::string dir = ReplayDir("GuessHitNearMiss", SixStoredMoves);
    // D4 for D4, Q14 for Q16 (two lines off), K10 for C16.
    RunResult r = RunHeadless(
        dir, {"--keys", StartReplay + "6D4<Enter><dump>6Q14<Enter><dump>6K10<Enter><dump>"});
    ASSERT_EQ(r.screens.size(), 4u) << r.err;
    const Screen &hit = r.screens[0], &near = r.screens[1], &miss = r.screens[2];
    EXPECT_EQ(Margin(hit, 11), "Pro D4 You D4 0");
    EXPECT_EQ(Margin(hit, 16), "Move #      1     0");
    // Only the first two letters are compared, because an M follows them when the machine chose D4
    // too.
    EXPECT_EQ(MarkOn(hit, "D4").substr(0, 2), "PY");
    EXPECT_EQ(Margin(near, 11), "Pro Q16 You Q14 2");
    EXPECT_EQ(MarkOn(near, "Q14"), "Y");
    EXPECT_EQ(MarkOn(near, "Q16").substr(0, 1), "P");
    EXPECT_EQ(MarkOn(near, "D4"), "") << "the last reveal's marks stay after the next choice";
    EXPECT_EQ(Margin(miss, 11), "Pro C16 You K10 7");
    EXPECT_EQ(MarkOn(miss, "K10"), "Y");
    // The machine's own choice is marked and named, once.
    for (const Screen* s : {&hit, &near, &miss}) {
        const std::string machine = Margin(*s, 13);
        // rfind with position 0 can match only at the start, so this is a prefix test. The eight
        // characters of "Machine " are then cut off to leave the point.
        ASSERT_EQ(machine.rfind("Machine ", 0), 0u) << machine;
        const std::string point = machine.substr(8);
        if (point == "pass") continue;
        // The M is looked for anywhere among the letters, since the machine's choice may share its
        // point with the record's move or the guess.
        EXPECT_NE(MarkOn(*s, point).find('M'), std::string::npos) << point;
    }
    // The tally: one hit and one near hit of three guesses.
    const std::string tally = Margin(miss, 14);
    // The form is hits/guesses, then near hits, then the machine's own count. Q14 at distance 2
    // counts as near and K10 at distance 7 does not. How often the machine hit depends on its
    // play, so only its total of 3 is checked.
    EXPECT_EQ(tally.rfind("1/3 +1 M ", 0), 0u) << tally;
    EXPECT_EQ(tally.substr(tally.size() - 2), "/3") << tally;
    // Row 12 carries prompts and messages such as "ColumnRow?", and must be blank again once the
    // guess is done.
    EXPECT_EQ(Margin(miss, 12), "");
}

TEST(GuessMode, AGuessOnAnOccupiedPointIsRefusedAsAMoveIs) {
    const std::string dir = ReplayDir("GuessOccupied", SixStoredMoves);
    // The "1" fetches D4 without a guess, so the D4 typed next names a taken point. The entry is
    // then still open, which is why Q16 is typed without another 6 before it.
    RunResult r =
        RunHeadless(dir, {"--keys", StartReplay + "1" + "6D4<Enter><dump>Q16<Enter><dump>"});
    ASSERT_EQ(r.screens.size(), 3u) << r.err;
    EXPECT_EQ(Margin(r.screens[0], 12), "ColumnRow?") << "D4 is taken: the entry asks again";
    EXPECT_EQ(Margin(r.screens[1], 11), "Pro Q16 You Q16 0");
}

TEST(GuessMode, HintsNarrowTheAreaOfTheNextMove) {
    const std::string dir = ReplayDir("GuessHints", SixStoredMoves);
    // The fourth hint is dumped twice: after a short wait while its message still stands, and
    // after a longer one when the marks have gone.
    RunResult r = RunHeadless(
        dir, {"--keys", StartReplay + "4<dump>4<dump>4<dump>4<after:500><dump><after:3000><dump>"});
    ASSERT_EQ(r.screens.size(), 6u) << r.err;
    // Counts the points drawn as " + " over the whole board. The letter string leaves out I, as
    // the board's columns do.
    auto hinted = [&](const Screen& s) {
        int n = 0;
        for (char c : std::string("ABCDEFGHJKLMNOPQRST"))
            for (int y = 1; y <= 19; ++y)
                n += BoardCell(s, std::string(1, c) + std::to_string(y)) == " + ";
        return n;
    };
    // D4: its quarter, its 5 x 5 box, its row across the box.
    EXPECT_EQ(hinted(r.screens[0]), 100);
    // The quarter takes in the middle lines: columns A to K and rows 1 to 10 make 10 x 10 = 100
    // points, so K10 is inside and L10 is not.
    EXPECT_EQ(BoardCell(r.screens[0], "K10"), " + ");
    EXPECT_NE(BoardCell(r.screens[0], "L10"), " + ");
    EXPECT_EQ(hinted(r.screens[1]), 25);
    // The box is A1 to E5, not one centred on D4, which would start at column B and leave out the
    // A4 expected of the next hint.
    EXPECT_EQ(BoardCell(r.screens[1], "E5"), " + ");
    EXPECT_EQ(hinted(r.screens[2]), 5);
    EXPECT_EQ(BoardCell(r.screens[2], "A4"), " + ");
    EXPECT_NE(BoardCell(r.screens[2], "D5"), " + ");
    EXPECT_EQ(Margin(r.screens[3], 12), "No more hints.");
    EXPECT_EQ(hinted(r.screens[4]), 0);
    EXPECT_EQ(Margin(r.screens[4], 16), "Move #      0     0") << "a hint fetches nothing";
}

TEST(GuessMode, ACancelledGuessFetchesNothing) {
    const std::string dir = ReplayDir("GuessCancel", SixStoredMoves);
    // Three ways to cancel come first: an empty entry, an entry of blanks, and Esc after the
    // cursor has moved. The last 5 is confirmed without moving and does count as a guess.
    RunResult r = RunHeadless(
        dir, {"--keys", StartReplay + "6<Enter><dump>6   <Enter><dump>5<Right><Esc><dump>"
                                      "5<Enter><dump>"});
    ASSERT_EQ(r.screens.size(), 5u) << r.err;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Margin(r.screens[static_cast<size_t>(i)], 16), "Move #      0     0") << i;
        EXPECT_EQ(Margin(r.screens[static_cast<size_t>(i)], 3), "7- Get nnn moves") << i;
        EXPECT_EQ(Margin(r.screens[static_cast<size_t>(i)], 14), "") << "no guess counted";
    }
    // The cursor starts on the point of the last move, (1, 0) clamped to A1.
    EXPECT_EQ(Margin(r.screens[3], 11), "Pro D4 You A1 3");
}

TEST(GuessMode, TheMachineViewBeforeAndAfterAReveal) {
    const std::string dir = ReplayDir("GuessView", SixStoredMoves);
    // Each x turns a page, and the third one leaves the view from page 3. The second visit comes
    // after a reveal and is left from page 1 with 0.
    RunResult r = RunHeadless(dir, {"--keys", StartReplay + "3<dump>x<dump>x<dump>x<dump>"
                                                            "6D4<Enter>3<dump>0<dump>"});
    ASSERT_EQ(r.screens.size(), 7u) << r.err;
    const Screen &first = r.screens[0], &second = r.screens[1], &third = r.screens[2];
    EXPECT_EQ(Row(first, 1, 40), "Machine view, page 1 of 3: Black to move");
    EXPECT_EQ(Row(first, 3, 18), "The machine plays ");
    // All lines are searched because the rows on which these texts stand are not fixed by the
    // test.
    bool candidates = false, played = false;
    for (const std::string& l : first) {
        candidates = candidates || l.rfind("* ", 0) == 0;
        played = played || l.rfind("Played in the record", 0) == 0;
    }
    EXPECT_TRUE(candidates);
    EXPECT_FALSE(played) << "before a reveal the record's move is not told";
    EXPECT_EQ(Row(second, 3, 57), "The points of highest merit, with the steps that gave it:");
    // at() counts from 0, so this is row 4, the line under the heading checked above.
    EXPECT_NE(second.at(3).find(" = base "), std::string::npos) << second.at(3);
    EXPECT_EQ(Row(third, 4, 22), "base              the ");
    EXPECT_EQ(Row(third, 16, 16), "strengthen-links");
    EXPECT_EQ(Row(r.screens[3], 3, 16), "7- Get nnn moves") << "back to the replay";
    EXPECT_EQ(Margin(r.screens[3], 16), "Move #      0     0");
    // After the reveal: the position before the record's move, with its move.
    const Screen& after = r.screens[4];
    EXPECT_EQ(Row(after, 1, 66),
              "Machine view, page 1 of 3: Black to move, before the record's move");
    // The merit and rank must stand on one line and the next must begin with the point itself. The
    // loop stops one line early so that after[i + 1] exists.
    bool told = false;
    for (size_t i = 0; i + 1 < after.size(); ++i)
        if (after[i].rfind("Played in the record: D4, merit ", 0) == 0) {
            told =
                after[i].find(", rank ") != std::string::npos && after[i + 1].rfind("D4 ", 0) == 0;
        }
    EXPECT_TRUE(told);
    // 0 goes back at once, the board drawn again.
    EXPECT_EQ(Row(r.screens[5], 3, 16), "7- Get nnn moves");
    // The exact cell shows that the stone is there and the reveal's letters are not drawn again.
    EXPECT_EQ(BoardCell(r.screens[5], "D4"), " X ");
}

TEST(GuessMode, PassesAndHandicapStonesAreFetchedWithoutAGuess) {
    const std::string dir =
        ReplayDir("GuessHandicapPass",
                  "N  1BQ16\r\nN  1BD 4\r\nN  2WQ 4\r\nN  3BX 0\r\nN  4WD16\r\nN  5BC 3\r\n)\r\n");
    // For the two handicap stones and the pass, 6 or 5 fetches at once and opens no entry. If one
    // did open, the keys after it would be taken as its input and the later screens would not
    // match.
    RunResult r = RunHeadless(dir, {"--keys", StartReplay + "6<dump>5<dump>6Q3<Enter><dump>"
                                                            "6<dump>6D16<Enter><dump>"});
    ASSERT_EQ(r.screens.size(), 6u) << r.err;
    EXPECT_EQ(BoardCell(r.screens[0], "Q16"), " X ");
    EXPECT_EQ(Margin(r.screens[0], 14), "") << "a handicap stone is no guess";
    EXPECT_EQ(BoardCell(r.screens[1], "D4"), " X ");
    EXPECT_EQ(Margin(r.screens[2], 11), "Pro Q4 You Q3 1");
    EXPECT_EQ(Margin(r.screens[2], 14).rfind("0/1 +1 M ", 0), 0u);
    // The pass is fetched, and the tally stays.
    EXPECT_EQ(Margin(r.screens[3], 17), "Location: Pass  Q 4");
    EXPECT_EQ(Margin(r.screens[3], 14).rfind("0/1 +1 M ", 0), 0u);
    EXPECT_EQ(Margin(r.screens[3], 11), "") << "the last reveal is gone with the move";
    EXPECT_EQ(Margin(r.screens[4], 11), "Pro D16 You D16 0");
    // Five moves have been fetched but only Q4 and D16 were guessed, hence 1 hit of 2.
    EXPECT_EQ(Margin(r.screens[4], 14).rfind("1/2 +1 M ", 0), 0u);
}

// Finds the screen whose first line begins with text.
const Screen* ScreenStarting(const RunResult& r, const std::string& text) {
    // The pointer returned points into r.screens, so it holds only as long as the RunResult does.
    for (const Screen& s : r.screens)
        if (s.at(0).rfind(text, 0) == 0) return &s;
    return nullptr;
}

TEST(GuessMode, TheSummaryComesAtFoundEofAndAtHaltAndGoesOnAfterAResume) {
    const std::string dir = ReplayDir("GuessSummaryEof", SixStoredMoves);
    // Two guesses, a hint and four plain fetches, then the end of the file.
    RunResult eof = RunHeadless(
        dir, {"--keys", StartReplay + "46D4<Enter>6Q16<Enter>1111" + "1<Enter><dump>x<dump>"});
    // Two guesses and four fetches use up the six moves, so the fifth 1 meets the end of the file.
    // Enter then leads to the summary and x to the initial menu.
    ASSERT_EQ(eof.screens.size(), 3u) << eof.err;
    const Screen& s = eof.screens[0];
    EXPECT_EQ(Row(s, 1, 40), "Guessing the record's moves: the summary");
    EXPECT_EQ(Row(s, 4, 14), "All           ");
    // The first two numbers are the guesses and the hits. All six moves fall in 1-50, so that row
    // repeats the totals and the next one is zero.
    EXPECT_EQ(s.at(3).substr(14, 36), "       2       2           0       1");
    EXPECT_EQ(s.at(4).substr(14, 36), "       2       2           0       1"); // 1-50
    EXPECT_EQ(s.at(5).substr(14, 36), "       0       0           0       0"); // 51-150
    EXPECT_EQ(Row(eof.screens[1], 1, 33), "GO game - initial menu - 10/10/89");

    // At a halt, and again after the resume with the tally going on.
    RunResult halt = RunHeadless(ReplayDir("GuessSummaryHalt", SixStoredMoves),
                                 {"--keys", StartReplay + "6Q16<Enter>0<dump>x1"
                                                          "6Q16<Enter><dump>0<dump>x"});
    ASSERT_EQ(halt.screens.size(), 4u) << halt.err;
    EXPECT_EQ(Row(halt.screens[0], 1, 40), "Guessing the record's moves: the summary");
    // Q16 was guessed for D4, a miss: 1 guess, 0 hits. The hit after the resume then changes both
    // numbers.
    EXPECT_EQ(halt.screens[0].at(3).substr(14, 16), "       1       0");
    EXPECT_EQ(Margin(halt.screens[1], 11), "Pro Q16 You Q16 0");
    // A tally started afresh at the resume would read 1/1 here.
    EXPECT_EQ(Margin(halt.screens[1], 14).rfind("1/2 +0 M ", 0), 0u);
    EXPECT_EQ(halt.screens[2].at(3).substr(14, 16), "       2       1");
    // A plain replay shows no summary.
    RunResult plain = RunHeadless(ReplayDir("GuessNoSummary", SixStoredMoves),
                                  {"--keys", StartReplay + "10<dump>"});
    EXPECT_EQ(ScreenStarting(plain, "Guessing the record's moves"), nullptr);
}

TEST(GuessMode, GuessesAreLoggedWhileLoggingIsOn) {
    const std::string on = ReplayDir("GuessLogOn", SixStoredMoves);
    // The two runs differ only in the keys "3L0", which switch logging on. The closing 0x0 halts,
    // leaves the summary and quits.
    RunResult r = RunHeadless(on, {"--keys", "03L0821"
                                             "46D4<Enter>6Q14<Enter>0x0"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = ReadFile(on + "/GameLog.log");
    const size_t first = log.find("Guess: 1 record D4 guess D4 distance 0 machine ");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(" hints 1\n", first), std::string::npos);
    EXPECT_NE(log.find("Guess: 2 record Q16 guess Q14 distance 2 machine "), std::string::npos);
    EXPECT_NE(log.find("Guess summary: guessed 2 hits 1 near 1 machine "), std::string::npos);
    // If the summary line were absent, the inner find would give npos and the outer search from
    // there would fail as well.
    EXPECT_NE(log.find(" hints 1\n", log.find("Guess summary")), std::string::npos);
    const std::string off = ReplayDir("GuessLogOff", SixStoredMoves);
    RunResult q = RunHeadless(off, {"--keys", "0821"
                                              "46D4<Enter>6Q14<Enter>0x0"});
    ASSERT_EQ(q.status, 0) << q.err;
    // The bare word covers both the "Guess:" lines and the "Guess summary" line.
    EXPECT_EQ(ReadFile(off + "/GameLog.log").find("Guess"), std::string::npos);
}

TEST(GuessMode, RecordsAreByteForByteThoseOfAPlainReplay) {
    // Stored while replayed, then quit: the save file and the history.
    auto run = [](const std::string& name, const std::string& fetches) {
        const std::string dir = ReplayDir(name, SixStoredMoves);
        // The replay is stored under the name Copy while it runs, and the final 0 quits, so both
        // files are read after the program has ended.
        RunResult r = RunHeadless(dir, {"--keys", "04Copy<Enter>821" + fetches + "0"});
        EXPECT_EQ(r.status, 0) << r.err;
        return std::vector<std::string>{ReadFile(dir + "/gam/Copy.GAM"),
                                        ReadFile(dir + "/gam/TEMPHIST.GAM")};
    };
    // Six fetches take the stored moves, and the seventh reaches the end of the file.
    const std::vector<std::string> plain = run("GuessRecordsPlain", "1111111<Enter>");
    // The same six moves are fetched by six guesses, mixed with hints, machine views and cancelled
    // entries that must leave no trace in the files. The final x leaves the summary, which a plain
    // replay does not show.
    const std::vector<std::string> guessed = run(
        "GuessRecordsGuessed",
        "306D4<Enter>46Q14<Enter>5<Esc>5<Right><Enter>3xxx6<Enter>6K10<Enter>6R3<Enter>6S3<Enter>"
        "1<Enter>x");
    // Two empty strings would compare equal, so the plain copy must hold something for the
    // comparison to mean anything.
    ASSERT_FALSE(plain[0].empty());
    EXPECT_EQ(guessed[0], plain[0]);
    EXPECT_EQ(guessed[1], plain[1]);
}

} // namespace
} // namespace go::test
