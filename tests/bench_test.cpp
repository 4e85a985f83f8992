// The machine player's bench: its output format and its signature, which
// changes only when the machine's choice of a move changes.  When a change
// of behaviour is meant, the new signature goes here with the reason in the
// commit message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

#include "test_support.h"

namespace go::test {
namespace {

constexpr const char* ExpectedSignature = "c60cfdebe518ee3f";

struct Output {
    int status = -1;
    std::string out;
};

Output RunBench(const std::string& args) {
    const std::string cmd = std::string(GOGAME_BINARY) + " --bench " + args + " 2>/dev/null";
    Output o;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) o.out.append(buf, n);
    o.status = WEXITSTATUS(pclose(p));
    return o;
}

// The value of the line "key: value".
std::string Value(const std::string& out, const std::string& key) {
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
    return "";
}

TEST(Bench, SampleGamesGiveTheFixedSignature) {
    const Output o = RunBench("");
    ASSERT_EQ(o.status, 0) << o.out;
    const std::regex position(R"(^[A-Z0-9]+\.GAM [0-9]+0 ([A-T][0-9]{1,2}|pass)$)");
    std::istringstream in(o.out);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) lines += std::regex_match(line, position) ? 1 : 0;
    EXPECT_EQ(std::to_string(lines), Value(o.out, "positions"));
    EXPECT_GT(lines, 20);
    for (const char* key : {"median_ms", "p90_ms", "max_ms"})
        EXPECT_TRUE(std::regex_match(Value(o.out, key), std::regex(R"([0-9]+\.[0-9]{3})"))) << key;
    // The signature is the last line.
    EXPECT_EQ(o.out.substr(o.out.rfind("signature: ")),
              std::string("signature: ") + ExpectedSignature + "\n");
    // The same on every run; the timings before it differ, so their widths too.
    EXPECT_EQ(Value(RunBench("").out, "signature"), ExpectedSignature);
}

TEST(Bench, GamesOfAFolder) {
    const std::string dir = FreshDir("bench-folder");
    CopyDataFile("gam/LADDER.GAM", dir);
    const Output o = RunBench(dir + "/gam");
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.out.find("LADDER.GAM 10 "), 0u);
    EXPECT_EQ(Value(o.out, "positions"), "2");
    EXPECT_NE(RunBench(dir + "/none").status, 0); // a folder without games is refused
}

} // namespace
} // namespace go::test
