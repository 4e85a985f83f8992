// Bad input gets a clear answer: numbers on the command line, --analyse on
// what is no game record, endless key files, and gamtool list over hostile
// file names, titles and files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

struct Output {
    int status = -1;
    std::string out, err;
};

// Runs a command with standard output and standard error kept apart.
Output RunIn(const std::string& dir, const std::string& cmd) {
    int st = std::system(("cd '" + dir + "' && " + cmd + " >.out 2>.err").c_str());
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, ReadFile(dir + "/.out"), ReadFile(dir + "/.err")};
}

bool HasControlBytes(const std::string& s) {
    for (unsigned char c : s)
        if ((c < 0x20 && c != '\n') || c == 0x7f) return true;
    return false;
}

// Item 11 and 13: each bad value is refused with a message naming what is
// wrong and the status given; no message carries a raw control byte.
TEST(BadInput, CommandLineRefusals) {
    std::string dir = FreshDir("CommandLine");
    WriteFile(dir + "/notes.GAM", "just some notes\r\n");
    WriteFile(dir + "/bad\x1b[2Jname.GAM", "x");
    WriteFile(dir + "/ctl.GAM", "sE\"x\"\r\n(N  1BD 4\r\nN  2WD\x07 4\r\n)\r\n");
    const std::string bin = std::string("'") + GOGAME_BINARY + "'";
    struct Case {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--analyse .", 1, "Is a directory"},
        {"--analyse notes.GAM", 1, "notes.GAM is not a game record"},
        {"--analyse \"$(printf 'bad\\033[2Jname.GAM')\"", 1, "bad\\x1b[2Jname.GAM"},
        {"--analyse ctl.GAM", 1, "\\x07"},
        {"--analyse notes.GAM --move abc", 2, "--move needs a whole number"},
        {"--analyse notes.GAM --move 1e3", 2, "--move needs a whole number"},
        {"--analyse notes.GAM --move -1", 2, "--move needs a whole number"},
        {"--analyse notes.GAM --move 99999999999", 2, "--move needs a whole number"},
        {"--headless --seed abc --keys 0", 2, "--seed needs a whole number"},
        {"--headless --seed 99999999999 --keys 0", 2, "--seed needs a whole number"},
        {"--headless --seed -1 --keys 0", 2, "--seed needs a whole number"},
        {"--headless --max-virtual-ms 1e3 --keys 0", 2, "--max-virtual-ms needs a whole number"},
        {"--headless --clock 10:00:00x --keys 0", 2, "bad --clock"},
        {"--headless --date 2023-02-29 --keys 0", 2, "bad --date"},
        {"--headless --keys-file /dev/zero", 2, "is longer than 4194304 bytes"},
        {"--headless --keys-file .", 2, "Is a directory"},
        {"--headless --keys '<after:99999999999>0'", 2, "delay too long"},
        {"--headless --keys '<F99999999999>'", 2, "unknown key name"},
        {"--headless --keys \"$(printf '<\\033[2J>')\"", 2, "<\\x1b[2J>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Output o = RunIn(dir, bin + " " + c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_FALSE(HasControlBytes(o.err)) << o.err;
        EXPECT_EQ(o.out.find("MovesPlayed"), std::string::npos);
    }
    // A good record and number still work.
    WriteFile(dir + "/good.GAM", "sE\"x\"\r\n(N  1BD 4\r\nN  2WQ16\r\n)\r\n");
    Output good = RunIn(dir, bin + " --analyse good.GAM --move 1");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("MovesPlayed 1\n"), std::string::npos);
}

// Item 14: gamtool list keeps control characters out of GAME.LST and the
// terminal, tells why a file cannot be opened, and lists no random bytes.
TEST(BadInput, GamtoolListOverHostileFiles) {
    std::string games = FreshDir("HostileGames");
    std::string out = FreshDir("HostileOut");
    WriteFile(games + "/GOOD.GAM", "sE\"Final\x1b[31m round\"\r\n(N  1BQ16\r\n)\r\n");
    WriteFile(games + "/TWO\nLINE.GAM", "sE\"Split\"\r\n(N  1BQ16\r\n)\r\n");
    fs::create_symlink(games + "/nowhere", games + "/DANGLING.GAM");
    std::string noise;
    uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245 + 12345;
        noise += static_cast<char>(x >> 24);
    }
    // Random bytes that happen to begin like a record.
    WriteFile(games + "/NOISE.GAM", "E\"a\"(" + noise);
    WriteFile(games + "/NOISE2.GAM", noise);
    std::string bin = (fs::path(GOGAME_BINARY).parent_path() / "gamtool").string();
    Output o = RunIn(out, "'" + bin + "' list '" + games + "'");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "1\nName     Black - White, date, event\n-------- ------------------------------\n"
              "GOOD     Final [31m round\n");
    EXPECT_FALSE(HasControlBytes(o.err)) << o.err;
    EXPECT_NE(o.err.find("TWO\\x0aLINE.GAM: skipped, the name holds a control character"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("DANGLING.GAM: skipped, cannot be opened: No such file or directory"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("NOISE.GAM: skipped, not a readable game record"), std::string::npos);
    EXPECT_NE(o.err.find("NOISE2.GAM: skipped, not a readable game record"), std::string::npos);
    EXPECT_NE(o.err.find("GOOD.GAM: control characters of the title written as blanks"),
              std::string::npos);
}

// Issue 25 item 7: a column letter in neither table makes a stored line
// unreadable; every mode that plays a record names the line and its number.
TEST(BadInput, StoredColumnLetterOutsideTheTablesIsRefusedWithItsLine) {
    std::string dir = FreshDir("BadColumn");
    fs::create_directories(dir + "/games");
    WriteFile(dir + "/games/BAD.GAM", "sE\"x\"\r\n(N  1BD 4\r\nN  2WI 5\r\nN  3BQ16\r\n)\r\n");
    const std::string bin = std::string("'") + GOGAME_BINARY + "'";
    const std::string gamtool =
        "'" + (fs::path(GOGAME_BINARY).parent_path() / "gamtool").string() + "'";
    struct Case {
        std::string cmd;
        const char* says;
        bool fails; // the bench goes on with the other games
    } cases[] = {
        {bin + " --analyse games/BAD.GAM", "stored move 2 \"N  2WI 5\"", true},
        {bin + " --explain games/BAD.GAM --move 3", "move line 2 \"N  2WI 5\"", true},
        {gamtool + " export games/BAD.GAM -o -", "move line 2 \"N  2WI 5\"", true},
        {bin + " --bench games", "stored move 2 \"N  2WI 5\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        Output o = RunIn(dir, c.cmd);
        if (c.fails) {
            EXPECT_NE(o.status, 0);
        }
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("is not a readable move"), std::string::npos) << o.err;
    }
}

} // namespace
} // namespace go::test
