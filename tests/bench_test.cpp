// The machine player's bench: its output format and its signatures, which
// change only when the machine's choice of a move (or the tables of the
// analysis pass) change.  When a change of behaviour is meant, the new
// signature goes here with the reason in the commit message.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "test_support.h"

namespace go::test {
namespace {

constexpr const char* ExpectedSignature = "c60cfdebe518ee3f";
constexpr const char* ExpectedAnalysisSignature = "1026bcb5";

// Runs "gogame --bench" with the arguments in dir.
ProgramRun RunBench(const std::string& dir, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {GOGAME_BINARY, "--bench"});
    return RunProgram(dir, args);
}

// The value of the line "key: value".
std::string Value(const std::string& out, const std::string& key) {
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
    return "";
}

// The shipped data folder as the bench's header names it.
std::string ShippedData() {
    return std::filesystem::canonical(std::string(GOGAME_SOURCE_DIR) + "/data").string();
}

// A short game of five moves, which reaches no bench position.
const std::string ShortGame =
    RecordHeader("Wu", "Bo") + "N  1BQ16\r\nN  2WD4\r\nN  3BQ4\r\nN  4WD16\r\nN  5BK10\r\n)\r\n";

TEST(Bench, SampleGamesGiveTheFixedSignature) {
    const ProgramRun o = RunBench(FreshDir("bench-samples"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // The header names the games with their number and the joseki library.
    EXPECT_EQ(o.out.rfind("games: 5 in " + ShippedData() + "/gam\njoseki: " + ShippedData() +
                              "/JOSEKI.JOS\n",
                          0),
              0u)
        << o.out;
    EXPECT_EQ(Value(o.out, "Signature"), ExpectedAnalysisSignature);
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
}

// A play folder's own games and joseki library never take the place of the
// shipped ones: the bench run there gives the shipped games' figures.
TEST(Bench, PlayFolderLeavesTheShippedGamesAndLibrary) {
    const std::string dir = FreshDir("bench-play-folder");
    WriteFile(dir + "/gam/SHORT.GAM", ShortGame);
    WriteFile(dir + "/JOSEKI.JOS", "J  1BC 3 a one-line library\r\n");
    const ProgramRun o = RunBench(dir);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Value(o.out, "games"), "5 in " + ShippedData() + "/gam");
    EXPECT_EQ(Value(o.out, "joseki"), ShippedData() + "/JOSEKI.JOS");
    EXPECT_EQ(Value(o.out, "Signature"), ExpectedAnalysisSignature);
    EXPECT_EQ(Value(o.out, "signature"), ExpectedSignature);
}

TEST(Bench, GamesOfAFolder) {
    const std::string dir = FreshDir("bench-folder");
    CopyDataFile("gam/LADDER.GAM", dir);
    WriteFile(dir + "/gam/SHORT.GAM", ShortGame);
    const ProgramRun o = RunBench(dir, {dir + "/gam"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Value(o.out, "games"), "2 in " + std::filesystem::canonical(dir + "/gam").string());
    EXPECT_EQ(Value(o.out, "Signature"), ""); // no analysis pass for a folder
    EXPECT_NE(o.out.find("\nLADDER.GAM 10 "), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("SHORT.GAM"), std::string::npos) << o.out;
    EXPECT_EQ(Value(o.out, "positions"), "2");
    const ProgramRun none = RunBench(dir, {dir + "/none"});
    EXPECT_EQ(none.status, 1); // a folder without games is refused
    EXPECT_NE(none.err.find("no game records (.GAM) in " + dir + "/none"), std::string::npos)
        << none.err;
}

// A bench that timed no position says so and gives no signature, where it
// once printed the hash's start value.
TEST(Bench, FolderOfShortGamesGivesNoSignature) {
    const std::string dir = FreshDir("bench-short");
    WriteFile(dir + "/gam/SHORT.GAM", ShortGame);
    WriteFile(dir + "/gam/EMPTY.GAM", RecordHeader("Wu", "Bo") + ")\r\n");
    const ProgramRun o = RunBench(dir, {dir + "/gam"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(std::regex_search(o.out, std::regex("signature", std::regex::icase)), false) << o.out;
    EXPECT_EQ(o.out.find("positions"), std::string::npos) << o.out;
    EXPECT_NE(o.err.find("the bench timed no position"), std::string::npos) << o.err;
}

} // namespace
} // namespace go::test
