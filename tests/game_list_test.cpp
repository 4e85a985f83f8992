// The file selection menu over "GAME.LST": paging, the highlight, the fixed
// names, and lists whose count does not match their lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/game_file.h"
#include "console/game_list.h"
#include "records/record_file.h"
#include "test_support.h"

namespace go::test {
namespace {

// The 8-character list field of game i: "G" and the number in three digits.
std::string Entry(int i) {
    std::string n = std::to_string(i);
    return "G" + std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n + std::string(4, ' ');
}

// The game line i of the list: the name, a blank and what it holds.
std::string Line(int i) {
    return Entry(i) + " Game number " + std::to_string(i);
}

// Writes a GAME.LST with the given first line and game lines 1..lines.
void WriteList(const std::string& dir, const std::string& countLine, int lines) {
    std::string s = countLine + "\r\nName     Event\r\n-------- -----\r\n";
    for (int i = 1; i <= lines; ++i) s += Line(i) + "\r\n";
    WriteFile(dir + "/GAME.LST", s);
}

// Runs the menu with the keys and returns the name it gives.
std::string Select(TestGame& tg) {
    std::string name = "unset";
    SelectGameFile(*tg, name);
    return name;
}

// Checks that lines 10..21 show the game lines top..bottom, the current one
// highlighted.
void ExpectPage(TestGame& tg, int top, int bottom, int current) {
    Game& g = *tg;
    for (int line = 10; line <= 21; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        int i = top + line - 10;
        if (i > bottom) {
            EXPECT_EQ(ScreenRow(g, line), std::string(80, ' '));
            continue;
        }
        EXPECT_EQ(ScreenRow(g, line), (Line(i) + std::string(80, ' ')).substr(0, 80));
        for (int col = 1; col <= static_cast<int>(Line(i).size()); ++col)
            EXPECT_EQ(g.scr().At(col, line).attr & 0x0F, i == current ? 7 : 15) << "column " << col;
    }
}

TEST(GameList, MenuAndFirstPageAreShown) {
    InFreshDir d("ListMenu");
    WriteList(d.dir, "5", 5);
    TestGame tg("0");
    EXPECT_EQ(Select(tg), " ");
    EXPECT_EQ(ScreenRow(*tg, 1).substr(0, 19), "File selection menu");
    EXPECT_EQ(ScreenRow(*tg, 3).substr(0, 64),
              "7- Temp.gam              8- Up one file           9- Up one page");
    EXPECT_EQ(ScreenRow(*tg, 4).substr(0, 53),
              "4- TempHist.gam          5- Find                  6- ");
    EXPECT_EQ(ScreenRow(*tg, 5).substr(0, 66),
              "1-  Select this file     2- Down one file         3- Down one page");
    EXPECT_EQ(ScreenRow(*tg, 6).substr(0, 39), "0- Forget it                   Choice? ");
    EXPECT_EQ(ScreenRow(*tg, 8).substr(0, 53),
              "File Name: e.g. HON41-1  41st Honinbo Series, game 1)");
    EXPECT_EQ(ScreenRow(*tg, 9), std::string(80, ' '));
    ExpectPage(tg, 1, 5, 1);
    EXPECT_EQ(tg->scr().Attr() & 0x0F, 15);
}

TEST(GameList, KeysPageAndMoveTheHighlight) {
    std::string twelveDown(12, '2');
    struct Case {
        const char* what;
        std::string count;
        int lines;
        std::string keys;
        int top, bottom, current;
    } cases[] = {
        {"up one page on a short list", "5", 5, "9", 1, 5, 3},
        {"down one file past the page", "30", 30, twelveDown, 13, 24, 13},
        {"down one page to the last", "30", 30, twelveDown + "3", 25, 30, 27},
        {"down one page at the last", "30", 30, twelveDown + "33", 25, 30, 27},
        {"up one file past the page", "30", 30, twelveDown + "8", 1, 12, 12},
        {"up one page from the last", "30", 30, "339", 13, 24, 18},
        {"up one file at the first", "5", 5, "88", 1, 5, 1},
        {"down one file at the last", "5", 5, "222222", 1, 5, 5},
        {"digits that name no item", "5", 5, "2x6", 1, 5, 2},
        {"count larger than the lines", "40", 5, "3222222", 1, 5, 5},
        {"count smaller than the lines", "3", 5, "22222", 1, 3, 3},
        {"count that is no number", "many", 5, "222222", 1, 5, 5},
        {"more than 100 lines", "120", 120, "333333333222", 109, 120, 117},
        {"a library of 600 games", "600", 600, std::string(49, '3') + "8", 589, 600, 593},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFreshDir d("ListKeys");
        WriteList(d.dir, c.count, c.lines);
        TestGame tg(c.keys + "1");
        EXPECT_EQ(Select(tg), Entry(c.current));
        ExpectPage(tg, c.top, c.bottom, c.current);
    }
}

// "5- Find" moves the highlight to the next line after the current one,
// wrapping round, that holds the text in any letter case, turning the page;
// an empty or blank answer searches for the last text again, and changes
// nothing before any search, as a text no line holds.
TEST(GameList, FindMovesToTheNextLineHoldingTheText) {
    struct Case {
        const char* what;
        std::string keys;
        int top, bottom, current;
    } cases[] = {
        {"on a later page", "5number 25<Enter>", 25, 30, 25},
        {"on the same page, any letter case", "5GAME NUMBER 7<Enter>", 1, 12, 7},
        {"the next after the current one", "5number 1<Enter>", 1, 12, 10},
        {"searched again", "5number 1<Enter>5number 1<Enter>", 1, 12, 11},
        {"wrapping round to an earlier page", "335number 5<Enter>", 1, 12, 5},
        {"by the name", "5g013<Enter>", 13, 24, 13},
        {"the current line itself last", "3335number 27<Enter>", 25, 30, 27},
        {"not found", "22225Sakata<Enter>", 1, 12, 5},
        {"an empty answer before any search", "225<Enter>", 1, 12, 3},
        {"a blank answer before any search", "225   <Enter>", 1, 12, 3},
        {"an empty answer searches again", "5number 1<Enter>5<Enter>", 1, 12, 11},
        {"a blank answer searches again", "5NUMBER 1<Enter>5  <Enter>", 1, 12, 11},
        {"again onto a later page", "5number 2<Enter>5<Enter>", 13, 24, 20},
        {"again, not found", "5Sakata<Enter>25<Enter>", 1, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFreshDir d("ListFind");
        WriteList(d.dir, "30", 30);
        TestGame tg(c.keys + "1");
        EXPECT_EQ(Select(tg), Entry(c.current));
        ExpectPage(tg, c.top, c.bottom, c.current);
    }
}

// The last search is kept for the whole run: an empty answer on a later
// visit of the file selection searches for it again.
TEST(GameList, AnEmptyFindOnALaterVisitSearchesForTheLastText) {
    InFreshDir d("ListFindAgain");
    WriteList(d.dir, "30", 30);
    TestGame tg("5number 25<Enter>1"
                "225<Enter>1");
    EXPECT_EQ(Select(tg), Entry(25));
    EXPECT_EQ(Select(tg), Entry(25));
    ExpectPage(tg, 25, 30, 25);
}

// A line longer than the screen is cut at its width; UTF-8 is shown in the
// PC's characters.
TEST(GameList, LongLinesAreCutAtTheScreensWidth) {
    InFreshDir d("ListLongLine");
    WriteFile(d.dir + "/GAME.LST", "2\nName\n----\nLONG     " + std::string(90, 'y') +
                                       "\nUTF      Cho U - Yuki Satoshi, \xc3\xa9t\xc3\xa9\n");
    TestGame tg("21");
    EXPECT_EQ(Select(tg), "UTF     ");
    EXPECT_EQ(ScreenRow(*tg, 10), "LONG     " + std::string(71, 'y'));
    EXPECT_EQ(ScreenRow(*tg, 11).substr(0, 37),
              "UTF      Cho U - Yuki Satoshi, \xc3\xa9t\xc3\xa9 ");
    EXPECT_EQ(tg->scr().At(32, 11).ch, 0x82); // é in code page 437
}

TEST(GameList, AGameDirectoryWithItsOwnListIsListedFromIt) {
    InFreshDir d("ListOfGameDir");
    WriteList(d.dir, "5", 5);
    std::filesystem::create_directory(d.dir + "/pro");
    WriteFile(d.dir + "/pro/game.lst",
              "1\r\nName     Event\r\n-------- -----\r\nHON41-1  Honinbo\r\n");
    TestGame tg("1");
    tg->sh.GameDir = "pro\\";
    EXPECT_EQ(Select(tg), "HON41-1 ");
    // A game directory without a list of its own shows the current one.
    TestGame other("21");
    other->sh.GameDir = "gam\\";
    EXPECT_EQ(Select(other), Entry(2));
}

TEST(GameList, FixedNamesAndGivingUp) {
    struct Case {
        std::string keys, name;
    } cases[] = {{"0", " "}, {"4", "TEMPHIST"}, {"7", "TEMP"}, {"<Home>", "TEMP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        InFreshDir d("ListFixed");
        WriteList(d.dir, "5", 5);
        TestGame tg(c.keys);
        EXPECT_EQ(Select(tg), c.name);
    }
}

TEST(GameList, EmptyListGivesUpOnSelect) {
    InFreshDir d("ListEmpty");
    WriteList(d.dir, "0", 0);
    TestGame tg("23891");
    EXPECT_EQ(Select(tg), " ");
    ExpectPage(tg, 1, 0, 0);
}

TEST(GameList, MissingListIsReportedAndGivesUp) {
    InFreshDir d("ListMissing");
    TestGame tg;
    long before = tg.plat.VirtualMs();
    EXPECT_EQ(Select(tg), " ");
    EXPECT_EQ(ScreenRow(*tg, 1), "Cant find list of available games.  " + std::string(44, ' '));
    EXPECT_EQ(ScreenRow(*tg, 2), " Run TABULOR to make a new list.    " + std::string(44, ' '));
    EXPECT_GE(tg.plat.VirtualMs() - before, 2000);
}

TEST(GameList, SevenCharacterNameOpensItsFile) {
    InFreshDir d("ListShortName");
    WriteFile(d.dir + "/GAME.LST",
              "2\nName     Event\n-------- -----\nHANDI2   Two stones\nLADDER7  A ladder\n");
    WriteFile(d.dir + "/gam/LADDER7.GAM", "sE\"A ladder\"\r\n(N  1BQ16\r\n)");
    TestGame tg("21");
    std::string name = Select(tg);
    EXPECT_EQ(name, "LADDER7 ");
    ASSERT_TRUE(OpenGameFile(*tg, name)); // the game directory is "gam\"
    EXPECT_EQ(tg->sh.GameHeader[1].Value, "A ladder");
}

} // namespace
} // namespace go::test
