// Stored games survive ordinary use through the real program: storing over a
// record, take-back and the save file, take-back of handicap stones, long
// games, the history of a replayed last game, capture tags of replayed moves,
// header values, line ends, the debug menu inside a pause and a new game's
// lead; and the writers' and readers' rules behind them.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/game_file.h"
#include "platform/text_file.h"
#include "records/record_file.h"
#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

// Sign-on left, both colours given to people.
const std::string TwoPeople = "077Wu<Enter>87Bo<Enter>";

bool Has(const Screen& scr, const std::string& text) {
    for (const std::string& l : scr)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

bool AnyScreenHas(const RunResult& r, const std::string& text) {
    for (const Screen& s : r.screens)
        if (Has(s, text)) return true;
    return false;
}

// Item 1: storing over an existing record asks first, in any letter case;
// TEMP is replaced without asking; the file being replayed is refused.
TEST(NothingLost, StoringOverARecordAsksAndTheReplayedFileIsRefused) {
    std::string dir = GameDir("StoreOver");
    const std::string kept = RecordHeader("Ko", "Fight", "A stored game") + "N  1BD 4\r\n)\r\n";
    WriteFile(dir + "/gam/KOFIGHT.GAM", kept);
    WriteFile(dir + "/gam/TEMP.GAM", "scratch\r\n");

    RunResult no = RunHeadless(dir, {"--keys", TwoPeople + "4kofight<Enter><dump>n<dump>00"});
    ASSERT_EQ(no.status, 0) << no.err;
    EXPECT_TRUE(Has(no.screens.at(0), "The file exists. Replace it ?  y/n"));
    EXPECT_TRUE(Has(no.screens.at(1), "The game is not stored."));
    EXPECT_EQ(ReadFile(dir + "/gam/KOFIGHT.GAM"), kept);

    RunResult yes = RunHeadless(dir, {"--keys", TwoPeople + "4KOFIGHT<Enter>y00"});
    ASSERT_EQ(yes.status, 0) << yes.err;
    EXPECT_EQ(ReadFile(dir + "/gam/KOFIGHT.GAM"), RecordHeader("Wu", "Bo") + ")");

    // The scratch file is replaced at once: no question, no key read.
    RunResult temp = RunHeadless(dir, {"--keys", TwoPeople + "4<Enter>00"});
    ASSERT_EQ(temp.status, 0) << temp.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + ")");

    // Replaying "7- Temp.gam", storing as TEMP is refused and the record kept.
    WriteFile(dir + "/GAME.LST", "1\r\nName\r\n----\r\nKOFIGHT\r\n");
    const std::string replayed = RecordHeader("Re", "Play") + "N  1BD 4\r\nN  2WQ16\r\n)\r\n";
    WriteFile(dir + "/gam/TEMP.GAM", replayed);
    RunResult busy = RunHeadless(dir, {"--keys", "0887"
                                                 "4<Enter><dump>"
                                                 "4temp<Enter><dump>"
                                                 "0"});
    ASSERT_EQ(busy.status, 0) << busy.err;
    ASSERT_EQ(busy.screens.size(), 3u);
    for (int i : {0, 1})
        EXPECT_TRUE(Has(busy.screens[i], "That game is being replayed: it is not replaced."));
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), replayed);
}

// A typed name is stored under its ASCII letters, digits, "-" and "_" cut to
// 8, and the note says so when that is not the name as typed.
TEST(NothingLost, LongStoreNameIsStoredUnderItsListedForm) {
    struct Case {
        std::string typed, stored;
        bool noted;
    } cases[] = {
        {"CLUBFINAL", "CLUBFINA", true},
        {"Newcomer vs machine", "Newcomer", true},
        {"Ko-fight, 1951!", "Ko-fight", true},
        {"a b c d e_f g h i", "abcde_fg", true},
        {"my game", "mygame", true},
        {"G-7_", "G-7_", false},
        {"<Esc>x", "x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string dir = GameDir("LongName");
        RunResult r = RunHeadless(dir, {"--keys", TwoPeople + "4" + c.typed + "<Enter><dump>00"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string note =
            "A name keeps at most 8 letters, digits, - and _: stored as " + c.stored + ".";
        EXPECT_EQ(r.screens.at(0).at(7).substr(0, note.size()),
                  c.noted ? note : std::string(note.size(), ' '));
        EXPECT_EQ(ReadFile(dir + "/gam/" + c.stored + ".GAM"), RecordHeader("Wu", "Bo") + ")");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir + "/gam"), fs::directory_iterator()),
                  2); // the stored game and the history
    }
}

// Issue 25 item 6: a store name with a path in it, or with nothing of a name
// left, is refused and asked for again; it never reaches a file outside the
// game directory, and never becomes TEMP.
TEST(NothingLost, StoreNamesAreNames) {
    std::string dir = GameDir("StoreNames");
    const fs::path outside = fs::path(dir).parent_path() / "y.GAM";
    fs::remove(outside);
    const std::string kept = RecordHeader("Ko", "Fight", "Kept") + "N  1BD 4\r\n)";
    WriteFile(dir + "/gam/TEMP.GAM", kept);
    RunResult r = RunHeadless(dir, {"--keys", TwoPeople + "4" +
                                                  "..\\..\\y<Enter><dump>"
                                                  "日本語<Enter><dump>"
                                                  "a/b<Enter><dump>"
                                                  "!!! ??? !!!<Enter><dump>"
                                                  "..<Enter><dump>"
                                                  "Club<Enter><after:500><dump>"
                                                  "00"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 7u);
    const std::string path = "A name only: no /, \\ or .. in it. Type another.";
    const std::string none = "No letter, digit, - or _ in that name. Type another.";
    const std::string said[] = {path, none, path, none, path};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.screens[i][3], "File name to be used ? " + std::string(57, ' '));
        EXPECT_EQ(r.screens[i][4].substr(0, said[i].size() + 1), said[i] + " ");
    }
    EXPECT_EQ(r.screens[5][4].substr(0, 38), "Output file name will be: gam\\Club.GAM");
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(fs::path(dir) / "y.GAM"));
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), kept);
    EXPECT_EQ(ReadFile(dir + "/gam/Club.GAM"), RecordHeader("Wu", "Bo") + ")");
}

// The replace question and the refusal of the replayed file are asked of the
// name the game is stored under.
TEST(NothingLost, TheListedFormIsTheNameAskedAbout) {
    std::string dir = GameDir("LongNameOver");
    const std::string kept = RecordHeader("Ko", "Fight", "A stored game") + "N  1BD 4\r\n)\r\n";
    WriteFile(dir + "/gam/CLUBFINA.GAM", kept);
    RunResult r = RunHeadless(dir, {"--keys", TwoPeople + "4CLUBFINAL<Enter><dump>n00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.screens.at(0), "The file exists. Replace it ?  y/n"));
    EXPECT_EQ(ReadFile(dir + "/gam/CLUBFINA.GAM"), kept);
    EXPECT_FALSE(fs::exists(dir + "/gam/CLUBFINAL.GAM"));

    WriteFile(dir + "/GAME.LST", "1\r\nName\r\n----\r\nCLUBFINA\r\n");
    RunResult busy =
        RunHeadless(dir, {"--keys", "0881" + std::string("4Club final<Enter><dump>0")});
    ASSERT_EQ(busy.status, 0) << busy.err;
    EXPECT_TRUE(Has(busy.screens.at(0), "That game is being replayed: it is not replaced."));
    EXPECT_EQ(ReadFile(dir + "/gam/CLUBFINA.GAM"), kept);
}

// Item 6: a take-back rewrites the save file, which replays the game on the board.
TEST(NothingLost, TakeBackRewritesTheSaveFile) {
    std::string dir = GameDir("TakeBackSave");
    RunResult r = RunHeadless(
        dir, {"--keys", TwoPeople + "4<Enter>1" + "7D4<Enter>7Q16<Enter>7C3<Enter>9" + "0" + "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
              RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN  2WQ16\r\n)");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN  2WQ16\r\n)\r\n");
}

// Item 7: once the handicap stones are taken back the history keeps every
// move played after them and no stone that left the board.
TEST(NothingLost, TakingBackHandicapStonesKeepsTheLaterMoves) {
    std::string dir = GameDir("HandicapBack");
    RunResult r =
        RunHeadless(dir, {"--keys", TwoPeople + "92" + "4<Enter>" + "1" + "999" +
                                        "7C3<Enter>7D5<Enter>7E5<Enter><dump>" + "0" + "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(BoardCell(r.screens.at(0), "Q16"), "─∙─");
    EXPECT_EQ(BoardCell(r.screens.at(0), "D4"), "─∙─");
    const std::string moves = "N  1BC 3\r\nN  2WD 5\r\nN  3BE 5\r\n";
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), RecordHeader("Wu", "Bo") + moves + ")\r\n");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + moves + ")");
}

// Issue 25 item 7: once a position is loaded from BANMAP, the save file ends
// with the moves played before it and takes no more, a store is refused,
// and the history of the last run is left as it was; each is told.
TEST(NothingLost, LoadedPositionStopsTheRecords) {
    std::string dir = GameDir("LoadedPosition");
    const std::string history = RecordHeader("Old", "Game", "Last run") + "N  1BC 3\r\n)\r\n";
    WriteFile(dir + "/gam/TEMPHIST.GAM", history);
    std::string units; // one Black stone at K10
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) units += x == 10 && y == 10 ? "1 " : "-1 ";
    WriteFile(dir + "/BANMAP", units);
    RunResult r =
        RunHeadless(dir, {"--keys", TwoPeople + "4MYGAME<Enter>" + "1" + "7D4<Enter>7Q16<Enter>0" +
                                        "35<dump>0" + "4<after:500><dump>" + "1" +
                                        "7D4<Enter>7E5<Enter><dump>0" + "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.screens.size(), 4u);
    const std::string stopped =
        "Position loaded: saving stopped; gam\\MYGAME.GAM holds the moves before it";
    EXPECT_EQ(r.screens[0][24].substr(0, stopped.size()), stopped);
    EXPECT_TRUE(Has(r.screens[1], "Position loaded: the game cannot be stored."));
    EXPECT_EQ(BoardCell(r.screens[2], "K10"), " X ");
    EXPECT_EQ(BoardCell(r.screens[2], "D4"), " X ");
    EXPECT_EQ(BoardCell(r.screens[2], "Q16"), "─∙─");
    EXPECT_EQ(ReadFile(dir + "/gam/MYGAME.GAM"),
              RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN  2WQ16\r\n)");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), history);
    EXPECT_NE(r.err.find(stopped), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Position loaded: gam\\TEMPHIST.GAM is left as it was"), std::string::npos)
        << r.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir + "/gam"), fs::directory_iterator()), 2);
}

// Issue 25 item 7: after a take-back into the handicap stones the save file
// numbers the later moves as the history does, passes counted.
TEST(NothingLost, TakeBackIntoTheHandicapNumbersTheSaveFileAsTheHistory) {
    std::string dir = GameDir("HandicapNumbers");
    RunResult r =
        RunHeadless(dir, {"--keys", TwoPeople + "93" + "4<Enter>" + "1" + "7C3<Enter>7D5<Enter>" +
                                        "999" + "7E5<Enter>7F5<Enter><dump>" + "0" + "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(BoardCell(r.screens.at(0), "Q4"), "─∙─");
    const std::string saved = ReadFile(dir + "/gam/TEMP.GAM");
    EXPECT_EQ(saved,
              RecordHeader("Wu", "Bo") +
                  "N  1BQ16\r\nN  2WX 0\r\nN  3BD 4\r\nN  4WX 0\r\nN  5BE 5\r\nN  6WF 5\r\n)");
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              RecordHeader("Wu", "Bo") + "N  1BQ16\r\nN  3BD 4\r\nN  5BE 5\r\nN  6WF 5\r\n)\r\n");
}

// Item 8: a game of 1,200 moves is stored, quit and replayed to its end;
// numbers from 1000 on are stored modulo 1000.
TEST(NothingLost, LongGameIsStoredAndReplayedToItsEnd) {
    std::string dir = GameDir("ThousandMoves");
    std::string passes;
    for (int i = 0; i < 1198; ++i) passes += "5y";
    RunResult r = RunHeadless(
        dir, {"--keys", TwoPeople + "4LONG<Enter>1" + passes + "7D4<Enter>7Q16<Enter>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string saved = ReadFile(dir + "/gam/LONG.GAM");
    EXPECT_NE(saved.find("N999BX 0\r\nN  0WX 0\r\nN  1BX 0\r\n"), std::string::npos);
    EXPECT_NE(saved.find("N199BD 4\r\nN200WQ16\r\n)"), std::string::npos);
    EXPECT_NE(ReadFile(dir + "/gam/TEMPHIST.GAM").find("(N199BD 4\r\nN200WQ16\r\n)\r\n"),
              std::string::npos);

    WriteFile(dir + "/GAME.LST", "1\r\nName\r\n----\r\nLONG\r\n");
    RunResult p = RunHeadless(dir, {"--keys", "0881"
                                              "1"
                                              "71300<Enter><dump><Enter>0"});
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_FALSE(AnyScreenHas(p, "Not legal move? :"));
    EXPECT_TRUE(Has(p.screens.at(0), "Found EOF "));
    EXPECT_EQ(BoardCell(p.screens.at(0), "D4"), BlackStone);
    EXPECT_EQ(BoardCell(p.screens.at(0), "Q16"), WhiteStone);
}

struct KeepCase {
    const char* name;
    std::string keys;
    int status;
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.name;
}

struct KeepsTheLastGame : ::testing::TestWithParam<KeepCase> {};

// Item 9: "2- Continue last game" and then quitting, or a hang-up before the
// replay ends, keeps the history file as it was.
TEST_P(KeepsTheLastGame, WhenOnlyItsBeginningWasPlayed) {
    const KeepCase& c = GetParam();
    std::string dir = GameDir(std::string("Keep") + c.name);
    const std::string last =
        RecordHeader("Wan", "Bai", "The last game") + "N  1BD 4\r\nN  2WQ16\r\nN  3BC 3\r\n)\r\n";
    WriteFile(dir + "/gam/TEMPHIST.GAM", last);
    RunResult r = RunHeadless(dir, {"--keys", c.keys});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), last);
}

INSTANTIATE_TEST_SUITE_P(Table, KeepsTheLastGame,
                         ::testing::Values(KeepCase{"NothingPlayed", "0820", 0},
                                           KeepCase{"QuitBeforeTheEnd",
                                                    "0821"
                                                    "1"
                                                    "1"
                                                    "0"
                                                    "0",
                                                    0},
                                           KeepCase{"HangUpInTheReplay",
                                                    "0821"
                                                    "1<raise:HUP>",
                                                    128 + 1},
                                           KeepCase{"NewGameQuitAtOnce", "00", 0}),
                         [](const ::testing::TestParamInfo<KeepCase>& info) {
                             return std::string(info.param.name);
                         });

// Item 9, the other side: a game that goes on differently is written.
TEST(NothingLost, HistoryIsWrittenWhenTheGameWentOnDifferently) {
    std::string dir = GameDir("KeepNot");
    WriteFile(dir + "/gam/TEMPHIST.GAM",
              RecordHeader("Wan", "Bai") + "N  1BD 4\r\nN  2WQ16\r\n)\r\n");
    RunResult r = RunHeadless(dir, {"--keys", "0821"
                                              "1"
                                              "0"
                                              "77Wu<Enter>87Bo<Enter>"
                                              "1"
                                              "7K10<Enter>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN  2WK10\r\n)\r\n");
}

struct NewGameCase {
    const char* name;
    std::string keys;
    std::string history;
};

void PrintTo(const NewGameCase& c, std::ostream* os) {
    *os << c.name;
}

struct NewGameOverTheLast : ::testing::TestWithParam<NewGameCase> {};

// A new game that repeats the start of the last one, or has its own game data
// and no moves, is a game of its own: the history is written for it, so that
// "2- Continue last game" replays it with its own header.
TEST_P(NewGameOverTheLast, IsWrittenToTheHistory) {
    const NewGameCase& c = GetParam();
    std::string dir = GameDir(std::string("NewOverLast") + c.name);
    WriteFile(dir + "/gam/TEMPHIST.GAM", RecordHeader("Wan", "Bai", "The last game") +
                                             "N  1BD 4\r\nN  2WQ16\r\nN  3BC 3\r\n)\r\n");
    RunResult r = RunHeadless(dir, {"--keys", c.keys});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), c.history);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NewGameOverTheLast,
    ::testing::Values(NewGameCase{"OtherPlayers",
                                  "077Wu<Enter>87Bo<Enter>1"
                                  "7D4<Enter>7Q16<Enter>00",
                                  RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN  2WQ16\r\n)\r\n"},
                      NewGameCase{"OtherEvent",
                                  "077Wan<Enter>87Bai<Enter>2Club night<Enter>--<Enter>1"
                                  "7D4<Enter>00",
                                  RecordHeader("Wan", "Bai", "Club night") + "N  1BD 4\r\n)\r\n"},
                      NewGameCase{"GameDataWithoutMoves", "02The next game<Enter>--<Enter>0",
                                  RecordHeader("Machine", "Machine", "The next game") + ")\r\n"},
                      NewGameCase{"ReplayedThenRenamed",
                                  "0821"
                                  "1"
                                  "0"
                                  "77Wu<Enter>0",
                                  RecordHeader("Wu", "Bai", "The last game") +
                                      "N  1BD 4\r\n)\r\n"}),
    [](const ::testing::TestParamInfo<NewGameCase>& info) { return std::string(info.param.name); });

// Returns the names of the hidden files of a folder but its lock file: the
// new files of rewrites, which must never stay behind.
std::vector<std::string> HiddenFiles(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string()[0] == '.' && e.path().filename() != LockFileName)
            names.push_back(e.path().string());
    return names;
}

// A save file and a history that are symbolic links (a relative one, and a
// chain ending in an absolute one) stay links: every rewrite, the take-back's
// included, replaces the file they point to, in that file's own folder.
TEST(NothingLost, LinkedSaveFileAndHistoryUpdateTheirTargets) {
    std::string dir = GameDir("Links");
    for (const char* sub : {"/store", "/other"}) fs::create_directories(dir + sub);
    WriteFile(dir + "/store/REAL.GAM", "an older game\r\n");
    WriteFile(dir + "/other/HIST.GAM", RecordHeader("Wan", "Bai") + "N  1BK10\r\n)\r\n");
    fs::create_symlink("../store/REAL.GAM", dir + "/gam/TEMP.GAM");
    fs::create_symlink(dir + "/other/HIST.GAM", dir + "/gam/HISTLINK");
    fs::create_symlink("HISTLINK", dir + "/gam/TEMPHIST.GAM");
    RunResult r = RunHeadless(
        dir, {"--keys", TwoPeople + "4<Enter>1" + "7D4<Enter>7Q16<Enter>7C3<Enter>9" + "0" + "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir + "/gam/TEMP.GAM"));
    EXPECT_TRUE(fs::is_symlink(dir + "/gam/TEMPHIST.GAM"));
    EXPECT_TRUE(fs::is_symlink(dir + "/gam/HISTLINK"));
    EXPECT_EQ(ReadFile(dir + "/store/REAL.GAM"),
              RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN  2WQ16\r\n)");
    EXPECT_EQ(ReadFile(dir + "/other/HIST.GAM"),
              RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN  2WQ16\r\n)\r\n");
    for (const char* sub : {"/gam", "/store", "/other"})
        EXPECT_EQ(HiddenFiles(dir + sub), std::vector<std::string>{}) << sub;
}

// Item 10: a stored game that repeats a move number; taking back its last
// move puts back no stone captured by the earlier move of that number.
TEST(NothingLost, RepeatedStoredNumbersDoNotMixUpTheCaptures) {
    std::string dir = GameDir("RepeatedNumbers");
    WriteFile(dir + "/gam/TEMPHIST.GAM",
              RecordHeader("Wan", "Bai") + "N  1BA 2\r\nN  2WA 1\r\nN  3BB 1\r\nN  3WQ16\r\n)\r\n");
    RunResult r = RunHeadless(dir, {"--keys", "0821"
                                              "74<Enter><dump>"
                                              "0" +
                                                  std::string("77Wu<Enter>87Bo<Enter>") +
                                                  "1"
                                                  "9<dump>"});
    ASSERT_EQ(r.status, 3) << r.err;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_EQ(BoardCell(r.screens[0], "A1"), " ╚═");
    EXPECT_EQ(BoardCell(r.screens[0], "Q16"), WhiteStone);
    EXPECT_EQ(BoardCell(r.screens[1], "Q16"), "─∙─");
    EXPECT_EQ(BoardCell(r.screens[1], "A1"), " ╚═"); // still captured
    EXPECT_EQ(BoardCell(r.screens[1], "B1"), BlackStone);
}

// Item 5: "(" and a double quote typed in header values are stored as "["
// and a single quote, so the record reads back as written.
TEST(NothingLost, HeaderValuesWithParenthesesOrQuotesReadBack) {
    std::string dir = GameDir("HeaderQuotes");
    RunResult r = RunHeadless(dir, {"--keys", "077Wu (the \"elder\")<Enter>87Bo<Enter>" +
                                                  std::string("2Club (\"open\")<Enter>--<Enter>") +
                                                  "1"
                                                  "7D4<Enter>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
              RecordHeader("Wu [the 'elder']", "Bo", "Club ['open']") + "N  1BD 4\r\n)\r\n");

    // The writer too: a value set by other means is stored the same way.
    InFreshDir in("HeaderQuotesWriter");
    TestGame tg;
    Game& g = *tg;
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Key = HeaderKeys[i - 1];
    g.sh.GameHeader[12].Value = "a \"quoted\" (remark)";
    g.fileRec.SavePath = "REC.GAM";
    g.sh.GameDir = "";
    ASSERT_TRUE(WriteGameHeader(g));
    ASSERT_TRUE(CommitSaveFile(g));
    g.files.SaveFile.Close();
    ASSERT_TRUE(OpenGameFile(g, "REC"));
    EXPECT_EQ(g.sh.GameHeader[12].Value, "a 'quoted' [remark]");
    EXPECT_FALSE(ReadMoveLine(g, g.b.LastMove, g.sh.MoveX, g.sh.MoveY, g.sh.InputLine));
}

struct LineEndCase {
    const char* name;
    std::string moves;
};

void PrintTo(const LineEndCase& c, std::ostream* os) {
    *os << c.name;
}

struct RecordLineEnds : ::testing::TestWithParam<LineEndCase> {};

// Item 12: CR-only line ends read like CRLF, and blank lines at the end of a
// record end the replay with "Found EOF ".
TEST_P(RecordLineEnds, ReplayToFoundEof) {
    const LineEndCase& c = GetParam();
    std::string dir = GameDir(std::string("LineEnds") + c.name);
    WriteFile(dir + "/gam/TEMPHIST.GAM", "sE\"Ends\"\rW\"Wan\"\rB\"Bai\"\r(" + c.moves);
    RunResult r = RunHeadless(dir, {"--keys", "0821"
                                              "79<Enter><dump>"});
    ASSERT_EQ(r.screens.size(), 2u) << r.err;
    EXPECT_FALSE(Has(r.screens[0], "Not legal move? :"));
    EXPECT_TRUE(Has(r.screens[0], "Found EOF "));
    EXPECT_EQ(BoardCell(r.screens[0], "D4"), BlackStone);
    EXPECT_EQ(BoardCell(r.screens[0], "Q16"), WhiteStone);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordLineEnds,
    ::testing::Values(LineEndCase{"LoneCr", "N  1BD 4\rN  2WQ16\r)\r"},
                      LineEndCase{"LoneCrNoEndMark", "N  1BD 4\rN  2WQ16\r"},
                      LineEndCase{"BlankLinesAtTheEnd", "N  1BD 4\r\nN  2WQ16\r\n\r\n  \r\n\r\n"},
                      LineEndCase{"BlankLinesBeforeTheMark", "N  1BD 4\nN  2WQ16\n\n\n)\n"}),
    [](const ::testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

// Item 15: "d" in a pause inside the debug menu does not open the menu again,
// so "0" leaves it for the initial menu.
TEST(NothingLost, DebugMenuIsNotOpenedInsideItself) {
    std::string dir = GameDir("DebugInside");
    std::string presses;
    for (int i = 0; i < 3; ++i) presses += "<after:100>d";
    RunResult r = RunHeadless(dir, {"--keys", "03"
                                              "4" +
                                                  presses + "0<dump>"});
    ASSERT_FALSE(r.screens.empty()) << r.err;
    EXPECT_EQ(r.Final().at(0).substr(0, 33), "GO game - initial menu - 10/10/89");
}

// Item 16: after "6- Start another game" the status panel shows no lead of
// the game before.
TEST(NothingLost, NewGameShowsNoLeadOfTheOldOne) {
    std::string dir = GameDir("NoOldLead");
    RunResult r =
        RunHeadless(dir, {"--keys", TwoPeople + "1" + "7D4<Enter>7Q16<Enter>7C3<Enter><dump>" +
                                        "0" + "6" + TwoPeople + "1" + "84<dump>"});
    ASSERT_EQ(r.screens.size(), 3u) << r.err;
    EXPECT_TRUE(Has(r.screens[0], "Aprx lead"));
    EXPECT_EQ(BoardCell(r.screens[1], "D4"), "─∙─");
    EXPECT_FALSE(Has(r.screens[1], "Aprx lead"));
}

// Item 2, at the writer: a whole-file rewrite leaves the old file as it was
// until it is complete, and a rewrite given up leaves nothing behind.
TEST(NothingLost, RewriteReplacesTheOldFileOnlyWhenComplete) {
    InFreshDir in("AtomicRewrite");
    WriteFile(in.dir + "/gam/TEMPHIST.GAM", "the previous game\r\n");
    TestGame tg;
    Game& g = *tg;
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Key = HeaderKeys[i - 1];
    g.fileRec.SavePath = "gam\\TEMPHIST.GAM";
    ASSERT_TRUE(WriteGameHeader(g));
    EXPECT_EQ(ReadFile(in.dir + "/gam/TEMPHIST.GAM"), "the previous game\r\n");
    g.files.SaveFile.Close(); // given up before it was complete
    EXPECT_EQ(ReadFile(in.dir + "/gam/TEMPHIST.GAM"), "the previous game\r\n");
    ASSERT_TRUE(WriteGameHeader(g));
    ASSERT_TRUE(CommitSaveFile(g));
    g.files.SaveFile.Close();
    EXPECT_EQ(ReadFile(in.dir + "/gam/TEMPHIST.GAM").substr(0, 4), "sE\"\"");
    int files = 0;
    for (const auto& e : fs::directory_iterator(in.dir + "/gam"))
        files += e.is_regular_file() && e.path().filename() != LockFileName;
    EXPECT_EQ(files, 1);
}

// The text file rules the readers share: a lone CR ends a line, blank lines
// are skipped only whole, and a folder is never opened as a file.
TEST(NothingLost, TextFileLineEndsAndFolders) {
    InFreshDir in("TextFileRules");
    WriteFile(in.dir + "/a.txt", "one\rtwo\r\nthree\n  \n\t\nfour");
    TextFile f;
    ASSERT_TRUE(f.Reset(in.dir + "/a.txt"));
    EXPECT_EQ(f.ReadLine(), "one");
    EXPECT_EQ(f.ReadLine(), "two");
    EXPECT_EQ(f.ReadLine(), "three");
    f.SkipBlankLines();
    EXPECT_EQ(f.ReadLine(), "four");
    EXPECT_TRUE(f.Eof());
    EXPECT_FALSE(f.Reset(in.dir));
    EXPECT_FALSE(f.Rewrite(in.dir));
    EXPECT_FALSE(f.RewriteAtomic(in.dir));
    EXPECT_EQ(f.Error(), "Is a directory");
    EXPECT_EQ(EscapeControl("a\x1b[31m\nb"), "a\\x1b[31m\\x0ab");
}

} // namespace
} // namespace go::test
