// The command line: help, version and the refusal of bad options.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "records/command_line.h"
#include "test_support.h"

namespace go::test {
namespace {

// Checks the command line from two sides. The first tests run the real program, either through a
// shell with its messages and exit status caught here, or in headless mode with a set clock and
// date. The last test calls ParseCommandLine directly on a table of argument lists, so that the
// mode, the seed, the move count and the refusal message can be compared field by field without
// starting a process.
struct Output {
    int status;
    std::string text;
};

Output RunGogame(const std::string& args) {
    // The arguments go to the shell unquoted, so one string can carry several options. 2>&1 folds
    // the error stream into the text, which lets a test find a refusal message wherever it was
    // written.
    std::string cmd = std::string(GOGAME_BINARY) + " " + args + " 2>&1";
    Output o{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) o.text.append(buf, n);
    int st = pclose(p);
    // pclose returns a wait status, not the exit code; WEXITSTATUS takes the code out of it.
    o.status = WEXITSTATUS(st);
    return o;
}

TEST(CommandLine, HelpAndVersion) {
    Output help = RunGogame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.text.find("--headless"), std::string::npos);
    EXPECT_NE(help.text.find("--analyse"), std::string::npos);
    Output version = RunGogame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text.rfind("gogame ", 0), 0u);
}

TEST(CommandLine, BadOptionsAreRefused) {
    for (const char* args : {"--frobnicate", "--headless", "--headless --clock 25:00:00 --keys 0",
                             "--headless --keys-file /nonexistent/keys"}) {
        Output o = RunGogame(args);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_FALSE(o.text.empty()) << args;
    }
}

TEST(CommandLine, HeadlessClockAndDateAreUsed) {
    std::string dir = FreshDir("ClockOption");
    // No help file: two seconds before the file is looked for, two more after the message.
    RunResult r =
        RunHeadless(dir, {"--clock", "23:59:59", "--date", "2026-12-18", "--keys", "<dump>"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out.rfind("=== screen 00:00:03.00 cursor", 0), 0u) << r.out.substr(0, 60);
}

// The options common to several modes are read by one reader: --seed and
// --move wherever a mode takes them, told alike when their value is bad,
// and refused by a mode that does not take them.
TEST(CommandLine, CommonOptionsAreReadAlikeInEveryMode) {
    const struct {
        std::vector<std::string> args;
        RunMode mode;
        // The value ParseCommandLine returns, not a sign that the mode can run: --terminal-colours
        // with --seed 3 gives true and RunMode::Usage.
        bool ok;
        long seed; // -1: none given
        // Compared with cl.Moves as it stands, so -1 is also what the parser must leave when no
        // --move was given.
        int moves;
        std::string error; // the start of the message when refused
    } cases[] = {
        {{}, RunMode::Terminal, true, -1, -1, ""},
        {{"--terminal-colours"}, RunMode::Terminal, true, -1, -1, ""},
        {{"--terminal-colours", "--seed", "3"}, RunMode::Usage, true, -1, -1, ""},
        {{"--headless", "--keys", "0", "--seed", "9"}, RunMode::Headless, true, 9, -1, ""},
        {{"--gtp", "--seed", "4"}, RunMode::Gtp, true, 4, -1, ""},
        {{"--gtp", "--seed", "x"}, RunMode::Gtp, false, -1, -1, "--seed needs a whole number"},
        {{"--gtp", "--move", "3"}, RunMode::Gtp, false, -1, -1, "usage: gogame --gtp"},
        {{"--analyse", "F.GAM", "--move", "12"}, RunMode::Analyse, true, -1, 12, ""},
        {{"--analyse", "F.GAM", "--seed", "1"}, RunMode::Analyse, false, -1, -1, "usage:"},
        {{"--explain", "F.GAM", "--seed", "5", "--move", "2", "--tables"},
         RunMode::Explain,
         true,
         5,
         2,
         ""},
        {{"--explain", "F.GAM", "--move", "x"},
         RunMode::Explain,
         false,
         -1,
         -1,
         "--move needs a whole number"},
        {{"--predict", "gam", "--every", "2", "--seed", "6"}, RunMode::Predict, true, 6, -1, ""},
        {{"--predict", "gam", "--seed"}, RunMode::Predict, false, -1, -1, "incomplete option"},
        {{"--bench", "games"}, RunMode::Bench, true, -1, -1, ""},
        {{"--bench", "a", "b"}, RunMode::Bench, false, -1, -1, "usage: gogame --bench"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"gogame"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // argv points into the strings of words, so words must be complete before this loop and
        // outlive the parse.
        for (std::string& w : words) argv.push_back(w.data());
        CommandLine cl;
        std::string error;
        const std::string shown = ::testing::PrintToString(c.args);
        ASSERT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error), c.ok)
            << shown << ": " << error;
        // Checked before the refused cases are skipped: a refused line must still report the mode
        // it asked for.
        EXPECT_EQ(cl.Mode, c.mode) << shown;
        if (!c.ok) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << shown << ": " << error;
            continue;
        }
        EXPECT_EQ(cl.SeedGiven ? static_cast<long>(cl.Seed) : -1L, c.seed) << shown;
        EXPECT_EQ(cl.Moves, c.moves) << shown;
    }
}

} // namespace
} // namespace go::test
