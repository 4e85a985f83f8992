// The list maker gamtool: the list it writes for a folder of game files, the
// files it skips, and that the file selection menu reads its list.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "console/game_file.h"
#include "console/game_list.h"
#include "records/record_file.h"
#include "records/sgf_reader.h"
#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

struct ToolResult {
    int status = -1;
    std::string out, err;
};

// Goes into a directory for the lifetime of the object.
struct InDir {
    explicit InDir(const std::string& dir) {
        old = getcwd(nullptr, 0);
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    ~InDir() {
        if (chdir(old) != 0) std::abort();
        free(old);
    }
    char* old = nullptr;
};

// Runs gamtool, which is built beside the program, with the arguments; a
// prefix goes before the command in the shell.
ToolResult RunGamtool(const std::string& dir, const std::string& args,
                      const std::string& prefix = "") {
    std::string bin = (std::filesystem::path(GOGAME_BINARY).parent_path() / "gamtool").string();
    EXPECT_TRUE(std::filesystem::exists(bin)) << bin << " is not built";
    std::string cmd =
        prefix + "'" + bin + "' " + args + " >'" + dir + "/.out' 2>'" + dir + "/.err'";
    int st = std::system(cmd.c_str());
    ToolResult r;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = ReadFile(dir + "/.out");
    r.err = ReadFile(dir + "/.err");
    return r;
}

TEST(Gamtool, ListsGoodGameFilesSortedAndWarnsAboutTheOthers) {
    std::string out = FreshDir("GamtoolOut");
    std::string dir = FreshDir("GamtoolGames");
    WriteFile(dir + "/ZETA.GAM", "sE\"Final round\"\r\nN\"Zeta game\"\r\n(N  1BQ16\r\n)\r\n");
    WriteFile(dir + "/alpha.gam", "sE\"\"\r\nN\"Alpha game\"\r\n(\r\n)\r\n");
    WriteFile(dir + "/BROKEN.GAM", "just some notes\r\nN  1BQ16\r\n");
    WriteFile(dir + "/NOMARK.GAM", "sE\"Never ends\"\r\n");
    WriteFile(dir + "/LONGERNAME.GAM", "sE\"Too long\"\r\n(");
    WriteFile(dir + "/README.TXT", "E\"not a game\"(");

    ToolResult r = RunGamtool(out, "list '" + dir + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2\n"
                     "Name     Black - White, date, event\n"
                     "-------- ------------------------------\n"
                     "alpha    Alpha game\n"
                     "ZETA     Final round\n");
    for (const char* skipped : {"BROKEN.GAM", "NOMARK.GAM", "LONGERNAME.GAM"})
        EXPECT_NE(r.err.find(skipped), std::string::npos) << skipped;
    EXPECT_NE(r.err.find("BROKEN.GAM: skipped, not a readable game record"), std::string::npos);
    EXPECT_EQ(r.err.find("README"), std::string::npos);

    // The list is one the file selection reads, and its names open their files.
    WriteFile(dir + "/GAME.LST", r.out);
    InDir in(dir);
    TestGame tg("1");
    std::string name;
    SelectGameFile(*tg, name);
    tg->sh.GameDir = "";
    EXPECT_TRUE(OpenGameFile(*tg, name));
    EXPECT_EQ(tg->sh.GameHeader[11].Value, "Alpha game");
}

TEST(Gamtool, BadUsageAndUnreadableFolderGiveStatusTwo) {
    std::string out = FreshDir("GamtoolUsage");
    struct Case {
        std::string args;
        int status;
    } cases[] = {
        {"--help", 0},
        {"", 2},
        {"list", 2},
        {"sort '" + out + "'", 2},
        {"list '" + out + "/missing'", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ToolResult r = RunGamtool(out, c.args);
        EXPECT_EQ(r.status, c.status);
        if (c.status == 0)
            EXPECT_NE(r.out.find("usage: gamtool list DIR"), std::string::npos);
        else
            EXPECT_FALSE(r.err.empty());
    }
}

// Beside the name: Black - White, date, event (or game name), the parts the
// header has, cut to 70 characters.
TEST(Gamtool, ListsPlayersDateAndEventCutToSeventyCharacters) {
    std::string out = FreshDir("GamtoolPlayersOut");
    std::string dir = FreshDir("GamtoolPlayers");
    auto game = [](const std::string& e, const std::string& d, const std::string& w,
                   const std::string& b, const std::string& n) {
        return "sE\"" + e + "\"\r\nD\"" + d + "\"\r\nW\"" + w + "\"\r\nB\"" + b + "\"\r\nN\"" + n +
               "\"\r\n(N  1BQ16\r\n)\r\n";
    };
    WriteFile(dir + "/HON41-1.GAM", game("", "1941-", "Sekiyama Riichi", "Kato Shin", ""));
    WriteFile(dir + "/HON6-1.GAM", game("6th Honinbo, game 1", "1951-07-11", "Hashimoto Utaro",
                                        "Sakata Eio", "Honinbo"));
    WriteFile(dir + "/NAMED.GAM", game("", "", "", "Wu", "Evening game"));
    WriteFile(dir + "/LONG.GAM",
              game(std::string(60, 'e'), "2026-01-02", "White player", "Black player", ""));
    // A UTF-8 event is cut between characters, not inside one.
    WriteFile(dir + "/UTF.GAM",
              game("\xc3\xa9v\xc3\xa9nement " + std::string(60, 'x'), "", "", "", ""));
    ToolResult r = RunGamtool(out, "list '" + dir + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "5\n"
                     "Name     Black - White, date, event\n"
                     "-------- ------------------------------\n"
                     "HON41-1  Kato Shin - Sekiyama Riichi, 1941-\n"
                     "HON6-1   Sakata Eio - Hashimoto Utaro, 1951-07-11, 6th Honinbo, game 1\n"
                     "LONG     Black player - White player, 2026-01-02, " +
                         std::string(70 - 41, 'e') +
                         "\n"
                         "NAMED    Wu - ?, Evening game\n"
                         "UTF      \xc3\xa9v\xc3\xa9nement " +
                         std::string(70 - 10, 'x') + "\n");
}

// The list gamtool writes, as a user meets it in "8- Old file": the players
// and the year beside each name, and "5- Find" by a player's name and by a
// year across pages, "Not found" for a text no game holds.
TEST(Gamtool, FileSelectionShowsPlayersAndYearAndFindsAGame) {
    std::string dir = FreshDir("GamtoolFind");
    CopyDataFile("MESSAGE.TXT", dir);
    std::filesystem::create_directories(dir + "/gam");
    auto game = [](const std::string& e, const std::string& d, const std::string& w,
                   const std::string& b) {
        return "sE\"" + e + "\"\r\nD\"" + d + "\"\r\nW\"" + w + "\"\r\nB\"" + b +
               "\"\r\n(N  1BQ16\r\nN  2WD 4\r\n)\r\n";
    };
    // Thirty games, three pages; two of them played in 1951.
    for (int i = 1; i <= 30; ++i) {
        std::string n = (i < 10 ? "G0" : "G") + std::to_string(i);
        std::string record = game("League round " + std::to_string(i), std::to_string(1960 + i),
                                  "White " + std::to_string(i), "Black " + std::to_string(i));
        if (i == 5) record = game("Oteai", "1951-01-20", "Kitani Minoru", "Go Seigen");
        if (i == 27)
            record = game("6th Honinbo, game 1", "1951-07-11", "Hashimoto Utaro", "Sakata Eio");
        WriteFile(dir + "/gam/" + n + ".GAM", record);
    }
    ToolResult list = RunGamtool(dir, "list '" + dir + "/gam'");
    ASSERT_EQ(list.status, 0) << list.err;
    WriteFile(dir + "/GAME.LST", list.out);

    RunResult r = RunHeadless(dir, {"--keys", "088<dump>"
                                              "5sakata<Enter><dump>"
                                              "51951<Enter><dump>"
                                              "5Nobody<Enter><dump>"
                                              "1<dump>00"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.screens.size(), 5u);
    auto row = [&](int screen, int line) { return r.screens[screen].at(line - 1); };
    EXPECT_EQ(row(0, 4).substr(0, 53), "4- TempHist.gam          5- Find                  6- ");
    auto shows = [&](int screen, int line, const std::string& text) {
        EXPECT_EQ(row(screen, line), (text + std::string(80, ' ')).substr(0, 80));
    };
    shows(0, 10, "G01      Black 1 - White 1, 1961, League round 1");
    shows(0, 14, "G05      Go Seigen - Kitani Minoru, 1951-01-20, Oteai");
    // By a player's name, on the third page.
    EXPECT_EQ(row(1, 10).substr(0, 8), "G25     ");
    shows(1, 12, "G27      Sakata Eio - Hashimoto Utaro, 1951-07-11, 6th Honinbo, game 1");
    EXPECT_EQ(row(1, 15).substr(0, 3), "G30");
    EXPECT_EQ(row(1, 16), std::string(80, ' '));
    // By the year, wrapping round to the first page.
    EXPECT_EQ(row(2, 10).substr(0, 3), "G01");
    // A text no game holds: the page stays, the note below it.
    for (int line = 10; line <= 21; ++line) EXPECT_EQ(row(3, line), row(2, line));
    EXPECT_EQ(row(3, 23).substr(0, 10), "Not found ");
    // The highlighted game is the one of 1951 on the first page.
    EXPECT_TRUE(r.screens[4].at(7).find("Event: Oteai") != std::string::npos ||
                r.screens[4].at(8).find("Event: Oteai") != std::string::npos)
        << r.out;
}

// A game stored under a long typed name is listed at the next start (the
// list made again from the game folder, as play.sh does) and replays.
TEST(Gamtool, GameStoredUnderALongNameIsListedAndReplays) {
    std::string dir = FreshDir("GamtoolLongName");
    CopyDataFile("MESSAGE.TXT", dir);
    std::filesystem::create_directories(dir + "/gam");
    RunResult stored = RunHeadless(dir, {"--keys", "077Wu<Enter>87Bo<Enter>"
                                                   "4Newcomer vs machine<Enter>1"
                                                   "7D4<Enter>7Q16<Enter>7C3<Enter>00"});
    ASSERT_EQ(stored.status, 0) << stored.err;
    ToolResult list = RunGamtool(dir, "list '" + dir + "/gam'");
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.err, ""); // no file left out
    EXPECT_NE(list.out.find("\nNewcomer Bo - Wu\n"), std::string::npos) << list.out;
    WriteFile(dir + "/GAME.LST", list.out);

    RunResult replay = RunHeadless(dir, {"--keys", "0881<dump>173<Enter><dump><Enter>000"});
    ASSERT_GE(replay.screens.size(), 2u) << replay.err;
    EXPECT_EQ(replay.screens[0].at(8).substr(0, 9), "Black: Bo") << replay.out;
    EXPECT_EQ(BoardCell(replay.screens[1], "D4"), " X ");
    EXPECT_EQ(BoardCell(replay.screens[1], "Q16"), "◄█►");
    EXPECT_EQ(BoardCell(replay.screens[1], "C3"), " X ");
}

// Import into a folder that a playing program holds as its game directory
// is refused before anything is written there.
TEST(Gamtool, ImportIntoAFolderAnotherProgramWritesInIsRefused) {
    std::string dir = FreshDir("GamtoolImportLocked");
    fs::create_directories(dir + "/games");
    const int fd = ::open((dir + "/games/.gogame-lock").c_str(), O_RDWR | O_CREAT, 0600);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);
    const std::string sgf = std::string(GOGAME_SOURCE_DIR) + "/tests/sgf/passes.sgf";
    ToolResult r = RunGamtool(dir, "import '" + sgf + "' -o '" + dir + "/games'");
    ::close(fd);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("games: refused, another gogame writes in it"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir + "/games/PASSES.GAM"));
}

TEST(Gamtool, ImportAndExportFromTheCommandLine) {
    std::string dir = FreshDir("GamtoolImport");
    const std::string sgf = std::string(GOGAME_SOURCE_DIR) + "/tests/sgf/passes.sgf";
    ToolResult r = RunGamtool(dir, "import '" + sgf + "' -o '" + dir + "/games'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir + "/games/PASSES.GAM"));
    r = RunGamtool(dir, "import '" + sgf + "' -o '" + dir + "/games'");
    EXPECT_EQ(r.status, 1); // the game file exists
    r = RunGamtool(dir, "import --force '" + sgf + "' -o '" + dir + "/games'");
    EXPECT_EQ(r.status, 0) << r.err;
    r = RunGamtool(dir, "export '" + dir + "/games/PASSES.GAM' -o -");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(";B[pd];W[];B[];W[dd]"), std::string::npos) << r.out;
    for (const char* bad : {"import", "export", "export a b", "import --bogus x", "import x -o",
                            "export x -o a -o b"}) {
        SCOPED_TRACE(bad);
        r = RunGamtool(dir, bad);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
}

// Under a file-size limit of 0 (ulimit -f 0) the export cannot write its
// file: gamtool says so and ends with status 1, leaving no file behind,
// where the signal of the refused write would end it at once.
TEST(Gamtool, ExportUnderAFileSizeLimitIsRefusedWithAMessage) {
    std::string dir = FreshDir("GamtoolFileSize");
    const std::string sgf = std::string(GOGAME_SOURCE_DIR) + "/tests/sgf/passes.sgf";
    ASSERT_EQ(RunGamtool(dir, "import '" + sgf + "' -o '" + dir + "'").status, 0);
    const std::string bin =
        (std::filesystem::path(GOGAME_BINARY).parent_path() / "gamtool").string();
    // The output goes through a pipe, which the limit does not touch.
    const std::string cmd = "cd '" + dir + "' && (ulimit -f 0; exec '" + bin +
                            "' export PASSES.GAM -o out.sgf) 2>&1; echo \"status $?\"";
    std::FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    EXPECT_NE(out.find("gamtool: out.sgf: cannot be written: File too large"), std::string::npos)
        << out;
    EXPECT_NE(out.find("status 1"), std::string::npos) << out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string().rfind(".out.sgf", 0), 0u) << e.path();
    EXPECT_FALSE(std::filesystem::exists(dir + "/out.sgf"));
}

// A game file or an SGF file that is a symbolic link keeps its link when
// import or export replaces it: the file it points to gets the new text.
TEST(Gamtool, ReplacingALinkedFileWritesItsTarget) {
    std::string dir = FreshDir("GamtoolLinks");
    const std::string sgf = std::string(GOGAME_SOURCE_DIR) + "/tests/sgf/passes.sgf";
    ToolResult plain = RunGamtool(dir, "import '" + sgf + "' -o '" + dir + "/plain'");
    ASSERT_EQ(plain.status, 0) << plain.err;
    fs::create_directories(dir + "/games");
    fs::create_directories(dir + "/keep");
    WriteFile(dir + "/keep/P.GAM", "an older game\r\n");
    WriteFile(dir + "/keep/P.sgf", "an older export\n");
    fs::create_symlink("../keep/P.GAM", dir + "/games/PASSES.GAM");
    fs::create_symlink(dir + "/keep/P.sgf", dir + "/out.sgf");
    ToolResult r = RunGamtool(dir, "import --force '" + sgf + "' -o '" + dir + "/games'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir + "/games/PASSES.GAM"));
    EXPECT_EQ(ReadFile(dir + "/keep/P.GAM"), ReadFile(dir + "/plain/PASSES.GAM"));
    r = RunGamtool(dir, "export --force '" + dir + "/games/PASSES.GAM' -o '" + dir + "/out.sgf'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir + "/out.sgf"));
    EXPECT_NE(ReadFile(dir + "/keep/P.sgf").find(";B[pd];W[];B[];W[dd]"), std::string::npos);
}

// Three small games as SGF files A, B and C in dir, and the game files an
// earlier import left of them in dir/games.
void WriteThreeGames(const std::string& dir) {
    WriteFile(dir + "/a.sgf", "(;FF[4]GM[1]SZ[19]PB[Bo]PW[Wu];B[pd];W[dd];B[pp])\n");
    WriteFile(dir + "/b.sgf", "(;FF[4]GM[1]SZ[19]PB[Bo]PW[Wu];B[dp];W[pd])\n");
    WriteFile(dir + "/c.sgf", "(;FF[4]GM[1]SZ[19]PB[Bo]PW[Wu];B[qq];W[cc];B[jj];W[kk])\n");
    for (const char* name : {"A", "B", "C"})
        WriteFile(dir + "/games/" + name + ".GAM", std::string("the old game ") + name + "\r\n");
}

const char* const ThreeGames = " '%/a.sgf' '%/b.sgf' '%/c.sgf' -o '%/games'";

// Returns the arguments with every % replaced by dir.
std::string In(const std::string& dir, std::string args) {
    for (size_t at; (at = args.find('%')) != std::string::npos;) args.replace(at, 1, dir);
    return args;
}

// Runs gamtool under strace, tracing the calls of the pattern (and with the
// injection when given) into dir/.trace; the trace's lines.  Empty when
// strace cannot run here.
std::vector<std::string> TracedGamtool(const std::string& dir, const std::string& args,
                                       const std::string& inject = "") {
    // The leak checker of a sanitized build does not run under a tracer.
    const std::string prefix = "ASAN_OPTIONS=detect_leaks=0 strace -f -y -qq -o '" + dir +
                               "/.trace' -e trace='/^rename,fsync,getdents64' " +
                               (inject.empty() ? "" : "-e inject='" + inject + "' ");
    RunGamtool(dir, args, prefix);
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(dir + "/.trace"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Tells whether strace can trace a program here.
bool StraceWorks() {
    return std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
}

// An import writes every record to its new file, syncs each new file once,
// renames them, and syncs the folder once at the end; it lists the output
// folder once, however many files it imports.
TEST(Gamtool, ImportSyncsEachRecordOnceBeforeTheRenamesAndListsTheFolderOnce) {
    if (!StraceWorks()) GTEST_SKIP() << "needs strace (Debian package strace)";
    const std::string dir = FreshDir("GamtoolImportSyncs");
    WriteThreeGames(dir);
    const std::vector<std::string> trace =
        TracedGamtool(dir, In(dir, std::string("import --force") + ThreeGames));
    const std::string games = dir + "/games";
    std::vector<std::string> calls; // in order: "file", "rename", "folder"
    int listings = 0;
    for (const std::string& line : trace) {
        if (line.find("fsync(") != std::string::npos)
            calls.push_back(line.find("<" + games + ">") != std::string::npos ? "folder" : "file");
        else if (line.find("rename") != std::string::npos)
            calls.push_back("rename");
        else if (line.find("getdents64(") != std::string::npos &&
                 line.find("<" + games + ">") != std::string::npos && !line.ends_with("= 0"))
            ++listings; // a folder this small is listed whole by one call
    }
    const std::vector<std::string> expected = {"file",   "file",   "file",  "rename",
                                               "rename", "rename", "folder"};
    EXPECT_EQ(calls, expected) << ReadFile(dir + "/.trace");
    EXPECT_EQ(listings, 1) << ReadFile(dir + "/.trace");
    EXPECT_NE(ReadFile(games + "/C.GAM").find("N  4WL 9\r\n"), std::string::npos);
}

// An import stopped at any of its syncs or renames leaves every game file
// either as it was or whole in its new form.
TEST(Gamtool, ImportStoppedMidwayLeavesEachRecordOldOrWholeNew) {
    if (!StraceWorks()) GTEST_SKIP() << "needs strace (Debian package strace)";
    const std::string fresh = FreshDir("GamtoolImportWhole");
    WriteThreeGames(fresh);
    fs::remove_all(fresh + "/games");
    ASSERT_EQ(RunGamtool(fresh, In(fresh, std::string("import") + ThreeGames)).status, 0);
    for (const char* at : {"fsync:signal=KILL:when=1", "fsync:signal=KILL:when=3",
                           "/^rename:signal=KILL:when=1", "/^rename:signal=KILL:when=2",
                           "/^rename:signal=KILL:when=3", "fsync:signal=KILL:when=4"}) {
        SCOPED_TRACE(at);
        const std::string dir = FreshDir("GamtoolImportStopped");
        WriteThreeGames(dir);
        TracedGamtool(dir, In(dir, std::string("import --force") + ThreeGames), at);
        ASSERT_NE(ReadFile(dir + "/.trace").find("killed by SIGKILL"), std::string::npos);
        int renamed = 0;
        for (const char* name : {"A", "B", "C"}) {
            const std::string now = ReadFile(dir + "/games/" + name + ".GAM");
            const bool old = now == std::string("the old game ") + name + "\r\n";
            EXPECT_TRUE(old || now == ReadFile(fresh + "/games/" + name + ".GAM")) << name;
            renamed += old ? 0 : 1;
        }
        // The renames begin only when every new file is on the disk.
        if (std::string(at).starts_with("fsync") && !std::string(at).ends_with("4")) {
            EXPECT_EQ(renamed, 0);
        }
    }
}

// Returns the nodes of an SGF text from the first move on, line ends dropped.
std::string MoveNodes(const std::string& sgf) {
    std::string nodes;
    for (size_t i = sgf.find(";B["); i < sgf.size(); ++i)
        if (sgf[i] != '\n' && sgf[i] != ')') nodes.push_back(sgf[i]);
    return nodes;
}

// Games of more than 999 moves, stored with their numbers modulo 1000, go
// through import and export and back unchanged; a history that leaves out
// passes across move 1000 keeps them as passes.
TEST(Gamtool, GamesPastMove999RoundTrip) {
    std::string dir = FreshDir("GamtoolLong");
    // Stones at 1, 2, 999, 1000, 1001, 1199 and 1200, passes between.
    auto stone = [](int n) {
        static const char* points[] = {"dp", "pp", "cc", "dd", "ee", "qq", "rr"};
        static const int at[] = {1, 2, 999, 1000, 1001, 1199, 1200};
        for (int k = 0; k < 7; ++k)
            if (at[k] == n) return std::string(points[k]);
        return std::string();
    };
    std::string nodes;
    for (int n = 1; n <= 1200; ++n) nodes += std::string(n % 2 ? ";B[" : ";W[") + stone(n) + "]";
    WriteFile(dir + "/long.sgf", "(;FF[4]GM[1]SZ[19]PB[Bo]PW[Wu]" + nodes + ")\n");
    ToolResult r = RunGamtool(dir, "import '" + dir + "/long.sgf' -o '" + dir + "/a'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1200 moves"), std::string::npos) << r.out;
    const std::string gam = ReadFile(dir + "/a/LONG.GAM");
    EXPECT_NE(gam.find("N998WX 0\r\nN999BC17\r\nN  0WD16\r\nN  1BE15\r\nN  2WX 0\r\n"),
              std::string::npos);
    EXPECT_NE(gam.find("N199BR 3\r\nN200WS 2\r\n)\r\n"), std::string::npos);

    r = RunGamtool(dir, "export '" + dir + "/a/LONG.GAM' -o '" + dir + "/long2.sgf'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(MoveNodes(ReadFile(dir + "/long2.sgf")), nodes);
    r = RunGamtool(dir, "import '" + dir + "/long2.sgf' -o '" + dir + "/b'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/b/LONG2.GAM"), gam);

    // A history leaves the passes out: 996 before Q16, two across move 1000.
    WriteFile(dir + "/HIST.GAM",
              RecordHeader("Wu", "Bo") + "N  1BD 4\r\nN998WQ16\r\nN  1BC 3\r\n)\r\n");
    r = RunGamtool(dir, "export '" + dir + "/HIST.GAM' -o '" + dir + "/hist.sgf'");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string expected = ";B[dp]";
    for (int n = 2; n <= 997; ++n) expected += n % 2 ? ";B[]" : ";W[]";
    expected += ";W[pd];B[];W[];B[cq]";
    EXPECT_EQ(MoveNodes(ReadFile(dir + "/hist.sgf")), expected);
}

// Runs gamtool like RunGamtool with its address space limited to limitKb.
ToolResult RunGamtoolInMemory(const std::string& dir, const std::string& args, long limitKb) {
    return RunGamtool(dir, args + ")", "(ulimit -v " + std::to_string(limitKb) + "; ");
}

// A file that would need more memory than the program may take is refused
// with a reason, and the files after it are still imported.
TEST(Gamtool, FileBeyondTheMemoryLimitIsRefused) {
#ifdef GOGAME_SANITIZE
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit allows";
#endif
    std::string dir = FreshDir("GamtoolMemory");
    WriteFile(dir + "/tiny.sgf", "(;FF[4]GM[1]SZ[19];B[pd];W[dd])\n");
    // Tiny properties filling the largest file read: 16 MB of text alone.
    std::string big = "(;FF[4]GM[1]SZ[19]";
    const size_t units = (MaxSgfFileBytes - 64) / 3;
    big.reserve(big.size() + 3 * units + 16);
    for (size_t i = 0; i < units; ++i) big += "A[]";
    WriteFile(dir + "/big.sgf", big + ";B[pd])\n");
    ToolResult whole = RunGamtool(dir, "import '" + dir + "/big.sgf' -o '" + dir + "/free'");
    ASSERT_EQ(whole.status, 0) << whole.err; // accepted when memory allows

    // The smallest limit under which a tiny game is imported, and a few MB more.
    long limitKb = 0;
    for (long kb = 4096; kb <= 65536 && limitKb == 0; kb += 2048) {
        fs::remove_all(dir + "/probe");
        if (RunGamtoolInMemory(dir, "import '" + dir + "/tiny.sgf' -o '" + dir + "/probe'", kb)
                .status == 0)
            limitKb = kb;
    }
    if (limitKb == 0) GTEST_SKIP() << "gamtool does not run under a limit of 64 MB";
    ToolResult r = RunGamtoolInMemory(
        dir, "import '" + dir + "/big.sgf' '" + dir + "/tiny.sgf' -o '" + dir + "/low'",
        limitKb + 6144);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("big.sgf: refused, there is not enough memory to read it"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("tiny.sgf: imported as"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 imported, 1 refused"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir + "/low/BIG.GAM"));
}

} // namespace
} // namespace go::test
