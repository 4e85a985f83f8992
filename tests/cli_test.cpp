// The command line: help, version and the refusal of bad options.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "test_support.h"

namespace go::test {
namespace {

struct Output {
    int status;
    std::string text;
};

Output RunGogame(const std::string& args) {
    // Error output is joined to standard output, so that the message of a refused option ends up
    // in the text too.
    std::string cmd = std::string(GOGAME_BINARY) + " " + args + " 2>&1";
    Output o{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) o.text.append(buf, n);
    int st = pclose(p);
    // pclose waits for the program and returns its wait status, from which the exit code still has
    // to be taken out.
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
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // text begins with the program's name.
    EXPECT_EQ(version.text.rfind("gogame ", 0), 0u);
}

TEST(CommandLine, BadOptionsAreRefused) {
    // These are an unknown option, a headless run without keys, an hour past 23 and a key file
    // that does not exist. Each must end with exit code 2 and some message.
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
    // The two waits make four seconds, so 23:59:59 becomes 00:00:03: the clock starts where the
    // option says and passes midnight.
    EXPECT_EQ(r.out.rfind("=== screen 00:00:03.00 cursor", 0), 0u) << r.out.substr(0, 60);
}

} // namespace
} // namespace go::test
