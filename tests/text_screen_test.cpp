// The console writing rules of the text screen and the typed-line reader.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/platform.h"
#include "test_support.h"

namespace go::test {
namespace {

// Covers both ways a write can run out of room. From column 79, "abc" puts a at 79, b at 80 and c
// at column 1 of row 2. On row 25 the line end has no row below, so the text moves up to row 24
// and the cursor stays on 25.
TEST(TextScreen, WritesWrapAndTheBottomLineScrolls) {
    TextScreen s;
    s.GotoXY(79, 1);
    s.Write("abc");
    EXPECT_EQ(s.At(80, 1).ch, 'b');
    EXPECT_EQ(s.At(1, 2).ch, 'c');
    s.GotoXY(1, 25);
    s.Write("last");
    s.WriteLn();
    EXPECT_EQ(s.RowBytes(24).substr(0, 4), "last");
    EXPECT_EQ(s.CursorRow(), 25);
}

TEST(TextScreen, ClearingPutsTheCursorTopLeftAndWindowsRestrict) {
    TextScreen s;
    // The window covers columns 1 to 19 of rows 2 to 16. At and CursorRow still count from the
    // screen's corner, so the first letter is at row 2 and ClrScr leaves the cursor there, not at
    // row 1.
    s.Window(1, 2, 19, 16);
    s.Write("inside");
    EXPECT_EQ(s.At(1, 2).ch, 'i');
    s.GotoXY(1, 15);
    s.WriteLn("x");
    s.WriteLn("y"); // scrolls the window, not the screen
    EXPECT_EQ(s.At(1, 1).ch, ' ');
    s.ClrScr();
    EXPECT_EQ(s.CursorCol(), 1);
    EXPECT_EQ(s.CursorRow(), 2);
}

TEST(TextScreen, AttributesCarryColoursAndBlink) {
    TextScreen s;
    // 143 is 128 + 15: blink in the top bit and colour 15 in the low four. Background 6 goes into
    // bits 4 to 6 as 0x60.
    s.TextColor(143);
    s.TextBackground(6);
    s.Write("X");
    EXPECT_EQ(s.At(1, 1).attr, 0x80 | 0x60 | 0x0F);
    s.TextBackground(8); // only the low three bits count
    // A colour below 128 must also switch off the blink left by 143.
    s.TextColor(15);
    s.Write("Y");
    EXPECT_EQ(s.At(2, 1).attr, 0x0F);
}

TEST(TextScreen, CodePage437GlyphsBecomeUnicode) {
    EXPECT_EQ(
        Cp437ToUtf8(std::string{char(196), char(197), char(249), char(17), char(219), char(16)}),
        "─┼∙◄█►");
    EXPECT_EQ(Cp437ToUtf8(std::string{char(200), char(201), char(187), char(188)}), "╚╔╗╝");
}

// Where the locale is not UTF-8 the board's glyphs become letters of the
// alternate character set, or plain ASCII that keeps the points, the star
// points and the two colours' stones apart; nothing is left unprintable.
TEST(TextScreen, CodePage437GlyphsHaveNarrowForms) {
    struct Case {
        uint8_t code;
        char acs, ascii;
    } cases[] = {
        {196, 'q', '-'}, {205, 'q', '-'}, {197, 'n', '+'}, {201, 'l', '+'}, {187, 'k', '+'},
        {200, 'm', '+'}, {188, 'j', '+'}, {199, 't', '+'}, {182, 'u', '+'}, {209, 'w', '+'},
        {207, 'v', '+'}, {249, '~', '*'}, {17, ',', '<'},  {219, '0', '#'}, {16, '+', '>'},
        {'X', 0, 'X'},   {' ', 0, ' '},   {0, 0, ' '},     {130, 0, 'e'},   {224, 0, '?'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(Cp437ToNarrow(c.code).Acs, c.acs);
        EXPECT_EQ(Cp437ToNarrow(c.code).Ascii, c.ascii);
    }
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int c = 0; c < 256; ++c) {
        const char a = Cp437ToNarrow(static_cast<uint8_t>(c)).Ascii;
        EXPECT_TRUE(a >= 0x20 && a < 0x7F) << c;
    }
}

TEST(ReadLine, EchoesErasesAndCuts) {
    TestGame tg("ab<BS>cdefg<Enter>");
    tg->scr().GotoXY(5, 3);
    // With a limit of 4, b is erased, c, d and e fill the line, and f and g are dropped. The blank
    // after "acde" on the screen shows that dropped keys are not echoed either.
    EXPECT_EQ(tg->plat.ReadLine(4), "acde");
    EXPECT_EQ(ScreenRow(*tg, 3).substr(4, 5), "acde ");
    EXPECT_EQ(tg->scr().CursorCol(), 1);
    EXPECT_EQ(tg->scr().CursorRow(), 4);
}

TEST(KeyScript, ExtendedKeysArriveAsZeroAndTheirCode) {
    TestGame tg("<F10><Del>a");
    EXPECT_EQ(tg->plat.ReadKey(), 0);
    EXPECT_EQ(tg->plat.ReadKey(), 68);
    EXPECT_EQ(tg->plat.ReadKey(), 0);
    EXPECT_EQ(tg->plat.ReadKey(), 83);
    EXPECT_EQ(tg->plat.ReadKey(), 'a');
    // Once the script is used up, a further read throws instead of waiting.
    EXPECT_THROW(tg->plat.ReadKey(), ProgramExit);
}

TEST(KeyScript, TimedKeysAreSeenByAPollOnlyWhenDue) {
    TestGame tg("<after:1500>z");
    EXPECT_FALSE(tg->plat.KeyPressed());
    tg->plat.Delay(1000);
    EXPECT_FALSE(tg->plat.KeyPressed());
    // The delays add up to 1600 ms, past the 1500 at which z falls due.
    tg->plat.Delay(600);
    EXPECT_TRUE(tg->plat.KeyPressed());
    EXPECT_EQ(tg->plat.ReadKey(), 'z');
}

TEST(KeyScript, UnknownNamesAreRefused) {
    EXPECT_THROW(ParseKeyScript("<Nope>"), ScriptError);
    EXPECT_THROW(ParseKeyScript("<F11>"), ScriptError);
    EXPECT_THROW(ParseKeyScript("<after:x>"), ScriptError);
    EXPECT_EQ(ParseKeyScript("a\nb\r\n").size(), 2u); // line ends are ignored
}

TEST(KeyScript, VirtualClockLimitEndsTheRun) {
    HeadlessOptions o;
    o.maxVirtualMs = 5000;
    TestGame tg("", o);
    try {
        // The delay would end at 6000, past the limit of 5000, so it must throw and not return.
        tg->plat.Delay(6000);
        FAIL() << "no exit";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 4);
    }
}

TEST(Files, NamesDifferingInCaseReachTheSameFile) {
    std::string dir = FreshDir("CaseInsensitive");
    WriteFile(dir + "/gam/TEMPHIST.GAM", "x");
    // A backslash counts as a separator, and the result takes the spelling found on disk. A name
    // with no match, like NEW.GAM below, keeps its own spelling.
    EXPECT_EQ(ResolvePath(dir + "/GAM\\TempHist.gam"), dir + "/gam/TEMPHIST.GAM");
    EXPECT_EQ(ResolvePath(dir + "/gam/NEW.GAM"), dir + "/gam/NEW.GAM");
}

} // namespace
} // namespace go::test
