// The key reader, the Wait pause, the progress label and the message area.
#include <gtest/gtest.h>

#include "display/keys.h"
#include "test_support.h"

namespace go::test {
namespace {

TEST(ReadKeypad, KeypadKeysGiveTheirDigits) {
    struct Case {
        const char* key;
        char expected;
    } cases[] = {{"<Ins>", '0'},  {"<End>", '1'},  {"<Down>", '2'},  {"<PgDn>", '3'},
                 {"<Left>", '4'}, {"<KP5>", '5'},  {"<Right>", '6'}, {"<Home>", '7'},
                 {"<Up>", '8'},   {"<PgUp>", '9'}, {"8", '8'},       {"<F1>", ';'},
                 {"<Esc>", 27},   {"<Enter>", 13}, {"<lt>", '<'}};
    for (const Case& c : cases) {
        // A new game for each key starts the virtual clock at 0, so the 50 ms checked below belong
        // to this one read.
        TestGame tg(c.key);
        EXPECT_EQ(ReadKeypad(*tg), c.expected) << c.key;
        EXPECT_EQ(tg.plat.VirtualMs(), 50) << "ReadKeypad pauses 50 ms after the key";
    }
    // The help reader maps the arrow to the same digit but adds no pause.
    TestGame help("<Up>");
    EXPECT_EQ(ReadHelpKey(*help), '8');
    EXPECT_EQ(help.plat.VirtualMs(), 0);
}

TEST(WaitPause, WithoutAKeyReturnsAfterOneSecondAndKeepsLastKey) {
    TestGame tg("x");
    char ch = 'q';
    Wait(*tg, ch);
    EXPECT_EQ(ch, 'q'); // a key typed only when the program waits is not seen by the poll
    EXPECT_EQ(tg.plat.VirtualMs(), 1000);
    // The label's four cells, columns 50 to 53 (substr counts from 0), are blank again once the
    // pause is over.
    EXPECT_EQ(ScreenRow(*tg, 24).substr(49, 4), "    ");
}

TEST(WaitPause, ABlankHoldsUntilTheNextKey) {
    // The blank arrives at 400 ms, inside the one-second pause, so the poll sees it; ch then ends
    // up with the key that releases the hold, not the blank.
    TestGame tg("<after:400><Space>m");
    char ch = 'q';
    Wait(*tg, ch);
    EXPECT_EQ(ch, 'm');
}

TEST(WaitPause, ShowsWaitDuringThePause) {
    TestGame tg("<after:500><dump>");
    char ch = ' ';
    // The dump is printed while Wait runs, so capturing has to start before the call.
    testing::internal::CaptureStdout();
    Wait(*tg, ch);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("=== screen 10:00:00.50"), std::string::npos);
    EXPECT_NE(out.find(std::string(49, ' ') + "Wait"), std::string::npos);
}

TEST(WaitPause, DOpensTheDebugMenu) {
    // The first d interrupts the pause and is what ch keeps; the second d and the 0 are consumed
    // by the menu.
    TestGame tg("<after:300>dd0");
    char ch = ' ';
    Wait(*tg, ch);
    EXPECT_EQ(ch, 'd');
    EXPECT_TRUE(tg->DebugOn); // the "d" inside the menu toggled the switch
    EXPECT_EQ(ScreenRow(*tg, 1).substr(0, 19),
              std::string(19, ' ')); // menu region cleared on leaving
}

TEST(ProgressLabel, OverwritesAndClears) {
    TestGame tg;
    ShowProgress(*tg, "Environ and more");
    EXPECT_EQ(ScreenRow(*tg, 24).substr(69, 8), "Environ ");
    // Eight blanks cover the same eight cells, which is how a label is erased.
    ShowProgress(*tg, "        ");
    EXPECT_EQ(ScreenRow(*tg, 24).substr(69, 8), "        ");
}

TEST(MessageArea, ClearsRowsThreeToSixAndLeavesTheCursorAtRowThree) {
    TestGame tg;
    // Marks 30 wide on rows 1 to 7 reach past the area, so clearing too far up or to the right
    // would show.
    for (int r = 1; r <= 7; ++r) {
        tg->scr().GotoXY(1, r);
        tg->scr().Write(std::string(30, '#'));
    }
    ClearMessageArea(*tg);
    EXPECT_EQ(ScreenRow(*tg, 2).substr(0, 20), std::string(20, '#'));
    for (int r = 3; r <= 6; ++r)
        EXPECT_EQ(ScreenRow(*tg, r).substr(0, 21), std::string(20, ' ') + "#");
    EXPECT_EQ(tg->scr().CursorCol(), 1);
    EXPECT_EQ(tg->scr().CursorRow(), 3);
}

} // namespace
} // namespace go::test
