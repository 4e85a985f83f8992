// The debug displays and the debug menu: captures, candidates, groups, the
// position print, the influence renderings, the position file and the log.
#include <gtest/gtest.h>

#include <fstream>

#include "display/board_draw.h"
#include "display/debug_displays.h"
#include "display/debug_menu.h"
#include "display/status_panel.h"
#include "records/game_log.h"
#include "test_support.h"

namespace go {
namespace {

// A headless platform that keeps what is printed, finds its files in one
// directory, and takes a picture of the screen at every one-second pause and
// before every key read, so that displays that clear themselves can be read.
class ProbePlatform : public HeadlessPlatform {
  public:
    // The empty braces leave the headless options at their defaults.
    ProbePlatform(const std::string& keys, std::string dir)
        : HeadlessPlatform(ParseKeyScript(keys), {}), dir_(std::move(dir)) {}
    void Delay(int ms) override {
        // Pauses of exactly 1000 ms are pictured, and before the base class lets the time pass, so
        // the picture holds what the player sees during the pause. A display that paused for
        // another length would leave no entry here.
        if (ms == 1000) pauses.push_back(Screen());
        HeadlessPlatform::Delay(ms);
    }
    int ReadKey() override {
        // Taken before the key is fetched: reads[i] shows the screen while key i of the script
        // (from 0) is awaited, thus the result of the keys before it.
        reads.push_back(Screen());
        return HeadlessPlatform::ReadKey();
    }
    void PrinterWrite(const std::string& text) override { printed += text; }
    // The round-trip test writes BANMAP and the short-file test banmap, and ReadBanmap must find
    // both.
    std::string FilePath(const std::string& name) override {
        return ResolvePath(dir_ + "/" + name);
    }

    std::vector<TextScreen> pauses, reads;
    std::string printed;

  private:
    std::string dir_;
};

struct Probe {
    // The default argument is evaluated anew for each Probe, so every one built without a
    // directory calls FreshDir again. The log test depends on this: its last Probe expects no
    // GameLog.log although earlier ones wrote it.
    explicit Probe(const std::string& keys = "", const std::string& dir = test::FreshDir("display"))
        : plat(keys, dir), g(plat), dir(dir) {}
    // Must stay declared before g: members are initialised in this order and the game is built on
    // the platform.
    ProbePlatform plat;
    Game g;
    std::string dir;
};

// Row r of a screen picture, columns from..to.
std::string Cols(const TextScreen& s, int r, int from, int to) {
    // Both ends count from 1 and are included: columns 33 to 42 become substr(32, 10).
    return s.RowBytes(r).substr(from - 1, to - from + 1);
}

TEST(DebugDisplays, CapturesListTheNewestEntries) {
    struct Case {
        // The list has room for eleven entries, on rows 3 to 13. With 25 captures it therefore
        // begins at entry 25 - 11 + 1 = 15; with 3 or 10 it begins at entry 1.
        int count, first;
    } cases[] = {{3, 1}, {10, 1}, {25, 15}};
    for (const Case& c : cases) {
        Probe p;
        // Entries are numbered from 1, so one more slot than the count is needed; slot 0 stays
        // unused.
        p.g.b.Captures.resize(static_cast<size_t>(c.count) + 1);
        for (int i = 1; i <= c.count; ++i) {
            p.g.b.Captures[i].Move = static_cast<int16_t>(100 + i);
            // The remainder keeps the column within 1 to 19: entry 18 lies on column 19, entry 19
            // on column 1 again.
            p.g.b.Captures[i].Pos = Pack(i % 19 + 1, 4);
        }
        p.g.b.CapCount = c.count;
        ShowCaptures(p.g);
        ASSERT_EQ(p.plat.pauses.size(), 1u);
        const TextScreen& s = p.plat.pauses[0];
        EXPECT_EQ(Cols(s, 2, 1, 19), "Captures: Move Pos ");
        int row = 3;
        for (int i = c.first; i <= c.count; ++i, ++row)
            EXPECT_EQ(Cols(s, row, 1, 13),
                      RightAlign(100 + i, 5) + "  " + PointText(Pack(i % 19 + 1, 4)) + "   ")
                << c.count << " entry " << i;
        // After the loop row is the first one below the list: 6 for three entries, 14 for
        // twenty-five.
        EXPECT_EQ(Cols(s, row, 1, 19), std::string(19, ' ')) << c.count;
        // The list leaves nothing behind.
        for (int r = 2; r <= 13; ++r)
            EXPECT_EQ(Cols(p.g.scr(), r, 1, 19), std::string(19, ' ')) << r;
    }
    Probe none;
    ShowCaptures(none.g);
    // Without captures the display must return at once, without even a pause.
    EXPECT_TRUE(none.plat.pauses.empty());
}

TEST(DebugDisplays, MeritMatrixSortsByMerit) {
    Probe p;
    CandArray x{}, y{}, score{}, merit{};
    // The two nines test the order of equals: entry 2 must stay ahead of entry 3.
    const int merits[] = {5, 9, 9, 2, 7};
    for (int i = 1; i <= 5; ++i) {
        x[i] = static_cast<int16_t>(i);
        y[i] = static_cast<int16_t>(10 + i);
        score[i] = static_cast<int16_t>(i);
        merit[i] = static_cast<int16_t>(merits[i - 1]);
    }
    // Slot 0 is listed too, but outside the sort: its -1 stands on the first row, where a falling
    // order would have put it last.
    merit[0] = -1;
    ShowMeritMatrix(p.g, x, y, score, merit);
    Game& g = p.g;
    EXPECT_EQ(Cols(g.scr(), 2, 1, 19), "Move/Merit matrix: ");
    EXPECT_EQ(Cols(g.scr(), 3, 1, 19), "  x  y  a   m      ");
    const char* rows[] = {"  0  0  0  -1", " B  12  2   9", " C  13  3   9",
                          " E  15  5   7", " A  11  1   5", " D  14  4   2"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Cols(g.scr(), 4 + k, 1, 13), rows[k]) << k;
    EXPECT_EQ(merit[2], 9); // the caller's arrays are copies
    // Entry 1 is the telling one. Sorted, the merits would run 9, 9, 7, 5, 2, so entry 2 would
    // hold 9 either way, but entry 1 would no longer hold 5.
    EXPECT_EQ(merit[1], 5);
    // The whole screen is writable again afterwards.
    g.scr().GotoXY(30, 25);
    g.scr().Write("end");
    EXPECT_EQ(Cols(g.scr(), 25, 30, 32), "end");
}

TEST(DebugDisplays, PrintPositionIntoTheLog) {
    Probe p;
    Game& g = p.g;
    ASSERT_TRUE(g.files.GameLog.Rewrite(p.dir + "/GameLog.log"));
    // Marked as written beforehand, because the test expects row 19 on the very first line of the
    // log and counts the lines exactly.
    g.fileRec.LogHeaderWritten = true;
    g.LogOn = true;
    PrintPosition(g, g.b.BanMap, true);
    // Closed before the file is read back, so that no text is still held in a buffer.
    g.files.GameLog.Close();
    std::vector<std::string> lines = test::Lines(test::ReadFile(p.dir + "/GameLog.log"));
    // Nineteen rows, the line of letters and two empty lines.
    ASSERT_EQ(lines.size(), 22u);
    for (int y = 19; y >= 1; --y) {
        // Eighteen blanks, the row number in three places and a blank, then three characters for
        // each point with the sign last. The sign of column x thus has index 24 + 3 * (x - 1),
        // which is where the letters line puts its letter.
        std::string row = std::string(18, ' ') + RightAlign(y, 3) + " ";
        for (int x = 1; x <= 19; ++x) row += "  .";
        EXPECT_EQ(lines[19 - y], row) << y;
    }
    EXPECT_EQ(lines[19],
              std::string(24, ' ') + "A  B  C  D  E  F  G  H  J  K  L  M  N  O  P  Q  R  S  T  ");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], "");
    EXPECT_TRUE(p.plat.printed.empty());
}

TEST(DebugDisplays, PrintPositionLettersGoToThePrinterWithoutLog) {
    Probe p;
    Game& g = p.g;
    BoardMap m;
    m(1, 19) = Black;
    m(2, 19) = White;
    m(3, 19) = MarkE;
    // MarkE must print as a dot, just like the untouched seventh point, while the other three
    // marks print as small letters.
    m(4, 19) = MarkM;
    m(5, 19) = MarkR;
    m(6, 19) = MarkB;
    PrintPosition(g, m, true); // logging is off: the printer
    // Row 19 is printed first. Its first seven points end at 18 + 3 + 1 + 7 * 3 = 43 characters.
    EXPECT_EQ(test::Lines(p.plat.printed)[0].substr(0, 43),
              std::string(18, ' ') + " 19   X  O  .  m  r  b  .");
}

TEST(DebugDisplays, NetInfluenceOnTheScreenAndPrinted) {
    Probe p;
    Game& g = p.g;
    IntMap m;
    m(4, 4) = 3;
    m(5, 4) = -2;
    // The slot at 20, 20 lies outside the board and carries the net total that the words under the
    // board report. Zero is told as White, so Black is named for totals above zero.
    m(20, 20) = 0;
    DrawBoard(g);
    ShowNetInfluence(g, m, true);
    // CellColumn counts from 1 and gives the first of a point's three cells. Used as an index from
    // 0 it lands one further on, on the middle cell, where the stone sign stands.
    EXPECT_EQ(g.scr().RowBytes(CellLine(4))[CellColumn(4)], 'X');
    EXPECT_EQ(g.scr().RowBytes(CellLine(4))[CellColumn(5)], 'O');
    EXPECT_EQ(g.scr().RowBytes(CellLine(4))[CellColumn(6)], '.');
    EXPECT_EQ(Cols(g.scr(), 23, 1, 42), "                 Net influence: White by 0");
    std::vector<std::string> lines = test::Lines(p.plat.printed);
    ASSERT_GE(lines.size(), 23u);
    EXPECT_EQ(lines[15].substr(0, 37), std::string(18, ' ') + "  4   .  .  .  X  O");
    EXPECT_EQ(lines[19].find('A'), 24u);
    EXPECT_EQ(lines[21], "Net influence: White by 0");

    struct Case {
        int net;
        const char* words;
    } cases[] = {{5, "Black by 5"}, {-7, "White by 7"}};
    for (const Case& c : cases) {
        m(20, 20) = static_cast<int16_t>(c.net);
        ShowNetInfluence(g, m, false);
        // The words begin at column 33, after 17 blanks and the 15 characters of the label. A
        // negative total is shown without its sign, since the colour already tells it.
        EXPECT_EQ(Cols(g.scr(), 23, 33, 42), c.words);
    }
}

TEST(DebugDisplays, PrintInfluenceMapCharacters) {
    Probe p;
    IntMap m;
    m(1, 19) = 3;
    // The signs do not follow plus and minus here: 4 prints as O although it is positive, and -5
    // as a dot. ShowNetInfluence, in contrast, shows 3 as X and -2 as O.
    m(2, 19) = 4;
    m(3, 19) = -5;
    PrintInfluenceMap(p.g, m);
    std::vector<std::string> lines = test::Lines(p.plat.printed);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0].substr(0, 34), std::string(18, ' ') + " 19   X  O  .  .");
    EXPECT_EQ(lines[18].substr(0, 22), std::string(18, ' ') + "  1 ");
}

// Writes a position file as "6- Write out" does: unit numbers and a blank
// each, all on one line.
void WriteBanmap(const std::string& path, const IntMap& units) {
    std::string text;
    // Column by column, each from row 1 upwards. The point 2, 3 is number 19 + 3 = 22 of the 361,
    // and a reader must use the same order.
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) text += std::to_string(units(x, y)) + " ";
    test::WriteFile(path, text);
}

TEST(DebugDisplays, BanmapRoundTrip) {
    test::TestGame src;
    test::SetDiagram(*src, {"..XO.", ".XXO.", "O...."});
    Probe p;
    // Copied from the game rather than built empty: the file carries just the 361 board points,
    // and the comparison at the end covers the whole map, including slots outside the board.
    IntMap units = p.g.b.UnitMap;
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) units(x, y) = -1;
    // The unit number also gives the colour: odd units are Black, even ones White. Units 1 and 3
    // come back as X, 2 and 4 as O, while 0 and -1 both leave the point empty.
    units(1, 1) = 2; // O
    units(2, 2) = 1; // X
    units(3, 2) = 1;
    units(3, 3) = 3;
    units(4, 3) = 4;
    units(4, 2) = 4;
    units(5, 5) = 0;
    WriteBanmap(p.dir + "/BANMAP", units);
    // Five other stones are set first, so the test also shows that reading replaces the old
    // position instead of adding to it.
    test::SetDiagram(p.g, {"XXXXX"});
    ReadBanmap(p.g);
    EXPECT_EQ(test::BoardDiagram(p.g), test::BoardDiagram(*src));
    EXPECT_EQ(p.g.b.UnitMap, units);
}

TEST(DebugDisplays, BanmapMissingOrShortChangesNothing) {
    for (bool present : {false, true}) {
        Probe p;
        // Four numbers where 361 are needed: the file is found but ends too early, which must give
        // a different message from a missing one.
        if (present) test::WriteFile(p.dir + "/banmap", "1 2 3 4");
        test::SetDiagram(p.g, {"XO"});
        std::string before = test::BoardDiagram(p.g);
        IntMap units = p.g.b.UnitMap;
        ReadBanmap(p.g);
        // The board must not be half changed by the numbers read before the end of the file was
        // met.
        EXPECT_EQ(test::BoardDiagram(p.g), before);
        EXPECT_EQ(p.g.b.UnitMap, units);
        ASSERT_EQ(p.plat.pauses.size(), 1u);
        EXPECT_EQ(Cols(p.plat.pauses[0], 1, 1, 23),
                  present ? "Cannot read file banmap" : "Cannot find file banmap")
            << present;
    }
}

TEST(DebugDisplays, SeeLogPagesThroughTheLog) {
    std::string text;
    // A page holds 22 lines, so thirty lines fill one page and leave 23 to 30 for the second.
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\n";
    // With "m" the pages follow every second, empty ones after the end of
    // the log, until another key is pressed (here in the fourth second).
    struct Case {
        char lastKey;
        const char* keys;
        size_t pages;
    } cases[] = {{'m', "<after:3500>x", 4}, {'x', "", 1}};
    for (const Case& c : cases) {
        Probe p(c.keys);
        test::WriteFile(p.dir + "/GameLog.log", text);
        // Set by hand, since SeeLog is called directly and reads here the key that opened it.
        p.g.LastKey = c.lastKey;
        SeeLog(p.g);
        ASSERT_EQ(p.plat.pauses.size(), c.pages) << c.lastKey;
        EXPECT_EQ(Cols(p.plat.pauses[0], 1, 1, 7), "line 1 ");
        EXPECT_EQ(Cols(p.plat.pauses[0], 22, 1, 7), "line 22");
        EXPECT_EQ(Cols(p.plat.pauses[0], 23, 1, 7), "       ");
        if (c.pages == 4) {
            EXPECT_EQ(Cols(p.plat.pauses[1], 1, 1, 7), "line 23");
            EXPECT_EQ(Cols(p.plat.pauses[1], 8, 1, 7), "line 30");
            for (size_t page : {2u, 3u})
                for (int r = 1; r <= 22; ++r)
                    EXPECT_EQ(Cols(p.plat.pauses[page], r, 1, 80), std::string(80, ' '))
                        << "page " << page << " row " << r;
        }
        std::string blank;
        for (int r = 1; r <= 25; ++r) blank += std::string(80, ' ') + "\n";
        EXPECT_EQ(test::ScreenText(p.g), blank) << "cleared";
    }
    Probe missing;
    SeeLog(missing.g);
    ASSERT_EQ(missing.plat.pauses.size(), 1u);
    EXPECT_EQ(Cols(missing.plat.pauses[0], 1, 1, 28), "Cannot find file GameLog.log");
}

// Stones of one colour on separate points, each a unit of its own, as the
// moves of a game of two people: Black's and White's in turn.
std::string SeparateStones(const std::vector<std::string>& black,
                           const std::vector<std::string>& white) {
    std::string keys;
    for (size_t i = 0; i < black.size(); ++i)
        keys += "7" + black[i] + "<Enter>7" + white[i] + "<Enter>";
    return keys;
}

// "6- See unit tables" through the program: the Black table stands below the
// White one, or on a fresh page when it does not fit above the pause.
TEST(DebugDisplays, UnitTablesOneBelowTheOther) {
    struct Case {
        const char* name;
        std::vector<std::string> black, white;
        // Each table takes two heading rows and one row per unit. With three units White ends on
        // row 5 and Black starts on row 6. With twelve, White ends on row 14 and Black would run
        // to row 28, past the pause message on row 24, so it starts again on row 1.
        int blackRow; // where "Black units:" stands on the second dump
    } cases[] = {
        {"Fits", {"D4", "D10", "D16"}, {"Q4", "Q10", "Q16"}, 6},
        {"FreshPage",
         {"A3", "C3", "E3", "G3", "J3", "L3", "N3", "P3", "R3", "T3", "A6", "C6"},
         {"A17", "C17", "E17", "G17", "J17", "L17", "N17", "P17", "R17", "T17", "A14", "C14"},
         1},
    };
    for (const Case& c : cases) {
        std::string dir = test::FreshDir(std::string("UnitTables") + c.name);
        test::CopyDataFile("MESSAGE.TXT", dir);
        test::CopyDataFile("JOSEKI.JOS", dir);
        // The first dump is to catch the White table alone, the second the screen after the Black
        // table was added.
        test::RunResult r = test::RunHeadless(
            dir, {"--keys", "077Wu<Enter>87Bo<Enter>1" + SeparateStones(c.black, c.white) +
                                "2" // the analysis fills the unit tables
                                "0"
                                "36<after:500><dump><after:1500><dump>00"});
        ASSERT_EQ(r.status, 0) << c.name << r.err;
        ASSERT_GE(r.screens.size(), 2u) << c.name;
        const auto& white = r.screens[0];
        const auto& both = r.screens[1];
        const size_t n = c.black.size();
        EXPECT_EQ(white[0].substr(0, 12), "White units:") << c.name;
        EXPECT_EQ(white[1].substr(0, 17), "  Number, size, l") << c.name;
        // White's units have the even numbers, so the last of n is 2n: for three units, a 6 on the
        // fifth row. Black's have the odd ones, from 1 to 2n - 1.
        EXPECT_EQ(white[2 + n - 1].substr(0, 8), RightAlign(2 * static_cast<int>(n), 8)) << c.name;
        EXPECT_EQ(white[23].substr(49, 4), "Wait") << c.name;
        const size_t at = static_cast<size_t>(c.blackRow - 1);
        if (c.blackRow > 1) {
            // Nothing of the White table is lost.
            for (size_t row = 0; row < at; ++row) EXPECT_EQ(both[row], white[row]) << c.name;
        }
        EXPECT_EQ(both[at].substr(0, 12), "Black units:") << c.name;
        EXPECT_EQ(both[at + 1].substr(0, 17), "  Number, size, l") << c.name;
        EXPECT_EQ(both[at + 2].substr(0, 8), RightAlign(1, 8)) << c.name;
        EXPECT_EQ(both[at + 2 + n - 1].substr(0, 8), RightAlign(2 * static_cast<int>(n) - 1, 8))
            << c.name;
        EXPECT_EQ(both[23].substr(49, 4), "Wait") << c.name;
    }
}

TEST(DebugDisplays, GroupDisplay) {
    Probe p;
    Game& g = p.g;
    test::SetDiagram(g, {"X.X"});
    // The unit numbers are entered by hand and must agree with the Number fields of the unit table
    // below, which tie the two stones to their safeties.
    g.b.UnitMap(1, 1) = 1;
    g.b.UnitMap(3, 1) = 3;
    DrawBoard(g);
    // Taken after DrawBoard, so that it holds the board which ShowGroup has to restore.
    std::string before = test::ScreenText(g);
    GroupTable groups{};
    groups[1].Elem = 3;
    groups[1].Pnts = 3;
    UnitTable units{};
    units[1].Number = 1;
    units[1].Safety = 0; // below the table: red
    units[1].GrpNum = 1;
    units[2].Number = 3;
    units[2].Safety = 9; // above the table: light grey
    units[2].GrpNum = 1;
    LinkTable links{};
    links[1].Kind = 'I';
    links[1].StoneA = Pack(1, 1);
    links[1].StoneB = Pack(3, 1);
    // The point between the two stones; the display marks it with the letter of the link's kind.
    links[1].Vias[1] = Pack(2, 1);
    links[1].Group = 1;
    ShowGroup(g, groups, 1, links, 1, units, 2);
    ASSERT_EQ(p.plat.pauses.size(), 1u);
    const TextScreen& s = p.plat.pauses[0];
    EXPECT_EQ(Cols(s, 3, 1, 16), "Group... 1      ");
    EXPECT_EQ(Cols(s, 4, 1, 13), " Size: Elem 3");
    EXPECT_EQ(Cols(s, 5, 1, 13), "       Pnts 3");
    EXPECT_EQ(Cols(s, 6, 1, 12), " 1 2 3 4 5 6");
    EXPECT_EQ(Cols(s, 7, 1, 16), " Contents:      ");
    EXPECT_EQ(Cols(s, 9, 1, 17), "Un, sfty:    1  0");
    EXPECT_EQ(Cols(s, 10, 1, 17), "Un, sfty:    3  9");
    EXPECT_EQ(Cols(s, 11, 1, 13), "Link   I    1");
    // Shifting by four and masking with 7 leaves the three background bits; the blink bit above
    // them is ignored.
    EXPECT_EQ((s.At(CellColumn(1) + 1, CellLine(1)).attr >> 4) & 7, 4);
    EXPECT_EQ((s.At(CellColumn(3) + 1, CellLine(1)).attr >> 4) & 7, 7);
    EXPECT_EQ(Cols(s, CellLine(1), CellColumn(2), CellColumn(2) + 2), " I ");
    // Afterwards the board is as before and the margin is clear.
    std::string after = test::ScreenText(g);
    EXPECT_EQ(after, before);

    groups[2].Elem = 0;
    ShowGroup(g, groups, 2, links, 1, units, 2);
    // A group with no elements is not shown: the count is still 1, from the first call.
    EXPECT_EQ(p.plat.pauses.size(), 1u);
}

TEST(DebugMenu, TogglesRedrawTheSwitches) {
    Probe p("dl0");
    DebugMenu(p.g);
    EXPECT_TRUE(p.g.DebugOn);
    EXPECT_TRUE(p.g.LogOn);
    // One picture per key: before d, after d and after l. They match the three cases below in that
    // order.
    ASSERT_EQ(p.plat.reads.size(), 3u);
    struct Case {
        const char* debug;
        const char* log;
    } cases[] = {{"D- Debug toggle OFF", "L- Log toggle OFF"},
                 {"D- Debug toggle ON ", "L- Log toggle OFF"},
                 {"D- Debug toggle ON ", "L- Log toggle ON "}};
    for (int i = 0; i < 3; ++i) {
        const TextScreen& s = p.plat.reads[i];
        EXPECT_EQ(Cols(s, 1, 1, 15), "DEBUG displays:");
        EXPECT_EQ(Cols(s, 3, 1, 15), "9- Show influnc");
        EXPECT_EQ(Cols(s, 11, 1, 14), "1- Show Go-ban");
        // The blank after ON matters: it must cover the last F of the OFF that stood there.
        EXPECT_EQ(Cols(s, 12, 1, 19), cases[i].debug) << i;
        EXPECT_EQ(Cols(s, 13, 1, 17), cases[i].log) << i;
        EXPECT_EQ(Cols(s, 14, 1, 15), "P- Log position");
        EXPECT_EQ(Cols(s, 16, 1, 17), "0- Ret   Choice? ");
    }
    // Leaving with 0 must clear the whole menu from the margin.
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(Cols(p.g.scr(), r, 1, 19), std::string(19, ' ')) << r;
}

TEST(DebugMenu, ItemsAndPrintedInfluence) {
    Probe p("1"
            "8s"
            "9p<Enter>"
            "0");
    Game& g = p.g;
    test::SetDiagram(g, {"XO"});
    // The header fields are numbered from 1 but HeaderKeys from 0, hence the shift by one.
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Key = HeaderKeys[i - 1];
    g.sh.GameHeader[1].Label = "Event: ";
    g.sh.GameHeader[1].Value = "Club night";
    g.mv.InfluenceMap(1, 1) = 15;
    g.mv.InfluenceMap(20, 20) = 1;
    DebugMenu(g);
    // Item 1 drew the board, item 8 the state letters.
    ASSERT_EQ(p.plat.reads.size(), 7u); // 1 8 s 9 p <Enter> 0
    EXPECT_EQ(Cols(p.plat.reads[1], CellLine(1), CellColumn(1), CellColumn(1) + 2), " X ");
    // Picture 3 is taken while the 9 is awaited, so items 1 and 8 have both been carried out by
    // then.
    EXPECT_EQ(Cols(p.plat.reads[3], CellLine(1), CellColumn(1), CellColumn(2) + 2), " x  o ");
    // Item 9 showed the influence, and "p" printed it and the position twice:
    // once in the influence print, once as the "P" item.
    EXPECT_NE(test::ScreenText(g).find("Event: Club night"), std::string::npos);
    std::vector<std::string> lines = test::Lines(p.plat.printed);
    size_t form = p.plat.printed.find('\f');
    ASSERT_NE(form, std::string::npos);
    EXPECT_NE(p.plat.printed.find("     Influence:"), std::string::npos);
    size_t diagrams = 0;
    for (const std::string& l : lines)
        if (l.rfind(std::string(18, ' ') + "  1   X  O", 0) == 0) ++diagrams;
    // Row 1 with X on A1 and O on B1 marks one print of the position.
    EXPECT_EQ(diagrams, 2u);
    // Six lines stand above the first diagram, whose top row is 19.
    EXPECT_EQ(lines[6].substr(0, 22), std::string(18, ' ') + " 19 ");
}

} // namespace
} // namespace go
