// Files that never end or are far too large, given to the readers of game
// records outside the game: --analyse and gamtool refuse them with the
// reason at once, where they used to read on for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

struct ShellRun {
    int status = -1;
    std::string out;
};

// Runs a shell command in dir, stopped after 30 seconds, with its output.
ShellRun Shell(const std::string& dir, const std::string& cmd) {
    const std::string full = "cd '" + dir + "' && timeout -s KILL 30 " + cmd + " >.out 2>&1";
    const int st = std::system(full.c_str());
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, ReadFile(dir + "/.out")};
}

TEST(EndlessFiles, AreRefusedByTheAnalysisAndGamtool) {
    const std::string dir = FreshDir("EndlessFiles");
    fs::create_symlink("/dev/zero", dir + "/ZERO.GAM");
    ASSERT_EQ(::mkfifo((dir + "/PIPE.GAM").c_str(), 0600), 0);
    {
        // A sparse file of 5 MB that begins like a record.
        std::ofstream big(dir + "/BIG.GAM", std::ios::binary);
        big << RecordHeader("Wu", "Bo");
        big.seekp(5 << 20);
        big << "N  1BD 4\r\n";
    }
    const std::string bin = GOGAME_BINARY;
    const std::string gamtool = (fs::path(bin).parent_path() / "gamtool").string();
    struct Case {
        std::string cmd, says;
        int status = 1;
    };
    const std::vector<Case> cases = {
        {"'" + bin + "' --analyse /dev/zero", "/dev/zero: not a regular file"},
        {"'" + bin + "' --analyse ZERO.GAM", "ZERO.GAM: not a regular file"},
        {"'" + bin + "' --analyse PIPE.GAM", "PIPE.GAM: not a regular file"},
        {"'" + bin + "' --analyse BIG.GAM", "BIG.GAM: larger than 4194304 bytes"},
        {"'" + gamtool + "' export ZERO.GAM -o -", "not a regular file"},
        {"'" + gamtool + "' export BIG.GAM -o -", "larger than 4194304 bytes"},
        {"'" + gamtool + "' list .", "ZERO.GAM: skipped, not a regular file", 0},
        {"'" + gamtool + "' list .", "PIPE.GAM: skipped, not a regular file", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        const ShellRun r = Shell(dir, c.cmd);
        EXPECT_EQ(r.status, c.status) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

} // namespace
} // namespace go::test
