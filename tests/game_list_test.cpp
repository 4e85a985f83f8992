// The file selection menu over "GAME.LST": paging, the highlight, the fixed
// names, and lists whose count does not match their lines.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "console/game_file.h"
#include "console/game_list.h"
#include "records/game_list_file.h"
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

// The path of gamtool, beside the program.
std::string GamtoolPath() {
    return (std::filesystem::path(GOGAME_BINARY).parent_path() / "gamtool").string();
}

// Copies shipped sample records into the folder dir.
void CopySamples(const std::string& dir, const std::vector<std::string>& names) {
    for (const std::string& n : names)
        std::filesystem::copy_file(std::string(GOGAME_SOURCE_DIR) + "/data/gam/" + n, dir + "/" + n,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Issue 23 item 2: with no list in the game directory nor in the current
// folder, the list is made from the records there, written as GAME.LST in the
// form gamtool list writes, and shown.
TEST(GameList, MissingListIsMadeFromTheRecordsAsGamtoolListsThem) {
    InFreshDir d("ListMade");
    std::filesystem::create_directories(d.dir + "/gam");
    CopySamples(d.dir + "/gam", {"LADDER.GAM", "HANDI2.GAM", "SNAPBACK.GAM"});
    WriteFile(d.dir + "/gam/NOTES.GAM", "just some notes\r\n"); // no record: left out
    TestGame tg("21");
    EXPECT_EQ(Select(tg), "LADDER  ");
    EXPECT_EQ(ScreenRow(*tg, 10).substr(0, 9), "HANDI2   ");
    EXPECT_EQ(ScreenRow(*tg, 11).substr(0, 9), "LADDER   ");
    EXPECT_EQ(ScreenRow(*tg, 12).substr(0, 9), "SNAPBACK ");
    EXPECT_EQ(ScreenRow(*tg, 22).substr(0, 46), "GAME.LST made in gam\\ from its 3 game records.");
    ProgramRun listed = RunProgram(d.dir, {GamtoolPath(), "list", "gam"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(ReadFile(d.dir + "/gam/GAME.LST"), listed.out);
    EXPECT_FALSE(std::filesystem::exists(d.dir + "/GAME.LST"));
    // The next visit reads the list written, and says nothing of making one.
    TestGame again("221");
    EXPECT_EQ(Select(again), "SNAPBACK");
    EXPECT_EQ(ScreenRow(*again, 22), std::string(80, ' '));
}

// A folder that cannot be written: for root a small file system, filled or
// made read-only once its files are in; for anyone else a folder without
// write permission.  Undone when the object goes.
class UnwritableFolder {
  public:
    UnwritableFolder(const std::string& dir, bool full) : dir_(dir), full_(full) {
        std::filesystem::create_directories(dir);
        if (geteuid() != 0) {
            ready_ = true;
            return;
        }
        mounted_ = ::mount("none", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    // Fills the folder, or makes it read-only, once its files are in.
    void Close() {
        if (!mounted_) {
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
            return;
        }
        if (!full_) {
            ready_ = ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            return;
        }
        std::FILE* f = std::fopen((dir_ + "/.filler").c_str(), "wb");
        if (!f) return;
        std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() &&
               std::fflush(f) == 0) {
        }
        std::fclose(f);
        ready_ = true;
    }
    bool Ready() const { return ready_; }
    bool Mountable() const { return ready_ || mounted_; }
    ~UnwritableFolder() {
        if (mounted_)
            ::umount2(dir_.c_str(), MNT_DETACH);
        else
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  private:
    std::string dir_;
    bool full_, mounted_ = false, ready_ = false;
};

// A game directory that cannot be written (full, or read-only: its games are
// only replayed): the page is read from its records without a file, and the
// lines below it say why and how gamtool list makes the list.
TEST(GameList, UnwritableGameDirectoryShowsThePageAndTheReason) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        InFreshDir d("ListUnwritable");
        UnwritableFolder gam(d.dir + "/gam", full);
        if (!gam.Mountable()) GTEST_SKIP() << "no folder that cannot be written can be made here";
        CopySamples(d.dir + "/gam", {"LADDER.GAM", "HANDI2.GAM"});
        gam.Close();
        ASSERT_TRUE(gam.Ready());
        TestGame tg("1");
        EXPECT_EQ(Select(tg), "HANDI2  ");
        EXPECT_EQ(ScreenRow(*tg, 11).substr(0, 9), "LADDER   ");
        EXPECT_EQ(ScreenRow(*tg, 7).substr(0, 73),
                  "No GAME.LST written in gam\\; make one with: gamtool list gam/ > GAME.LST ");
        const std::string why = ScreenRow(*tg, 22);
        EXPECT_EQ(why.substr(0, 5), "Why: ") << why;
        EXPECT_NE(why.find(full || geteuid() != 0 ? "" : "ListUnwritable/gam cannot be written"),
                  std::string::npos)
            << why;
        EXPECT_GT(why.find_last_not_of(' '), 20u) << why;
        EXPECT_FALSE(std::filesystem::exists(d.dir + "/gam/GAME.LST"));
        EXPECT_FALSE(std::filesystem::exists(d.dir + "/GAME.LST"));
    }
}

// A game directory without a record, or none at all, names the folder of the
// shipped sample games and the way there; no list is written.
TEST(GameList, GameDirectoryWithoutRecordsNamesTheSampleGames) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "empty gam" : "no gam");
        InFreshDir d("ListNoRecords");
        if (folder) std::filesystem::create_directories(d.dir + "/gam");
        TestGame tg("320");
        EXPECT_EQ(Select(tg), " ");
        EXPECT_EQ(ScreenRow(*tg, 10).substr(0, 43), "No game records in the game directory gam\\.");
        const std::string samples = ScreenRow(*tg, 11);
        ASSERT_EQ(samples.substr(0, 24), "The sample games are in ");
        const std::string path = samples.substr(24, samples.find_last_not_of(' ') - 23);
        EXPECT_EQ(path.back(), '/');
        EXPECT_TRUE(std::filesystem::exists(path + "LADDER.GAM")) << path;
        EXPECT_EQ(ScreenRow(*tg, 12).substr(0, 63),
                  "To see them: 0- Forget it, then in the initial menu 5- New game");
        EXPECT_EQ(ScreenRow(*tg, 13).substr(0, 32), "directory, and type that folder.");
        EXPECT_FALSE(std::filesystem::exists(d.dir + "/gam/GAME.LST"));
        EXPECT_FALSE(std::filesystem::exists(d.dir + "/GAME.LST"));
    }
}

// A list that is there but cannot be read is told of, and no list is made.
TEST(GameList, UnreadableListIsReportedAndGivesUp) {
    InFreshDir d("ListUnreadable");
    std::filesystem::create_directories(d.dir + "/gam/GAME.LST"); // a folder in its place
    CopySamples(d.dir + "/gam", {"LADDER.GAM"});
    TestGame tg;
    long before = tg.plat.VirtualMs();
    EXPECT_EQ(Select(tg), " ");
    EXPECT_EQ(ScreenRow(*tg, 1), "Cant find list of available games.  " + std::string(44, ' '));
    EXPECT_EQ(ScreenRow(*tg, 2), " Make a new list with gamtool list.  " + std::string(43, ' '));
    EXPECT_GE(tg.plat.VirtualMs() - before, 2000);
}

// Issue 23 item 2: a game stored is added to the list that "8- Old file"
// opens, and can be chosen there in the same run.
TEST(GameList, GameStoredIsFoundInTheSameRun) {
    std::string dir = FreshDir("ListStored");
    CopyDataFile("MESSAGE.TXT", dir);
    std::filesystem::create_directories(dir + "/gam");
    CopySamples(dir + "/gam", {"LADDER.GAM"});
    const std::string keys = "0"
                             "880" // the list is made, with LADDER
                             "77Wu<Enter>87Bo<Enter>"
                             "4Club<Enter>"
                             "1"
                             "7D4<Enter>0"
                             "88<dump>5club<Enter>1<dump>"
                             "0";
    RunResult r = RunHeadless(dir, {"--keys", keys});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_EQ(r.screens[0][10].substr(0, 17), "Club     Bo - Wu ");
    EXPECT_EQ(r.screens[1][7].substr(0, 9), "White: Wu"); // Club opened for the replay
    const std::string ladder = "LADDER   Demo Black - Demo White, 2026, Demonstration: a ladder\n";
    EXPECT_EQ(ReadFile(dir + "/gam/GAME.LST"),
              "2\nName     Black - White, date, event\n-------- ------------------------------\n" +
                  ladder + "Club     Bo - Wu\n");
}

TEST(GameList, AddingAGameKeepsEveryOtherByte) {
    struct Case {
        const char* what;
        std::string before, after;
        bool added;
    } cases[] = {
        {"a count and CRLF lines", "1\r\nName\r\n----\r\nOLD      x\r\n",
         "2\r\nName\r\n----\r\nOLD      x\r\nClub     Bo - Wu\r\n", true},
        {"blanks around the count, LF", " 9 \nN\n-\nOLD\n", " 10 \nN\n-\nOLD\nClub     Bo - Wu\n",
         true},
        {"a count that is no number", "many\nN\n-\n", "many\nN\n-\nClub     Bo - Wu\n", true},
        {"no line end at the end", "1\nN\n-\nOLD", "2\nN\n-\nOLD\nClub     Bo - Wu\n", true},
        {"an empty list", "", "1\n\n\nClub     Bo - Wu\n", true},
        {"the name in another case", "1\nN\n-\nCLUB     old one\n", "1\nN\n-\nCLUB     old one\n",
         false},
        {"the name in a title line only", "1\nClub\n-\n", "2\nClub\n-\nClub     Bo - Wu\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool added = !c.added;
        EXPECT_EQ(AddToGameList(c.before, {"Club", "Bo - Wu"}, added), c.after);
        EXPECT_EQ(added, c.added);
    }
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
