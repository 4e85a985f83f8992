// The headless mode finds its help texts as the terminal does: in the
// current directory, then beside the program (here the build tree's data),
// or in the one folder GOGAME_DATA_DIR names; an empty GOGAME_DATA_DIR, as
// the tests set it, leaves the current directory alone.  --explain escapes
// the file name on its first line.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

// Runs the headless program in dir with GOGAME_DATA_DIR as given (unset when
// null), showing the sign-on and leaving it.
ProgramRun SignOnWith(const std::string& dir, const char* dataDir) {
    std::vector<std::string> argv = {"/usr/bin/env"};
    if (dataDir)
        argv.push_back(std::string("GOGAME_DATA_DIR=") + dataDir);
    else
        argv.insert(argv.end(), {"-u", "GOGAME_DATA_DIR"});
    argv.insert(argv.end(), {GOGAME_BINARY, "--headless", "--keys", "<dump>00"});
    return RunProgram(dir, argv);
}

TEST(DataLookup, TheHeadlessModeFindsTheHelpTextsAsTheTerminalDoes) {
    const std::string dir = FreshDir("LookupBeside");
    ProgramRun beside = SignOnWith(dir, nullptr);
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_NE(beside.out.find("Choose 7, 9, 1, 3 or 0:"), std::string::npos) << beside.out;
    EXPECT_FALSE(fs::exists(dir + "/MESSAGE.TXT"));

    const std::string own = FreshDir("LookupOwnFolder");
    WriteFile(own + "/MESSAGE.TXT", "/NSIGNON\r\n/C\r\nThe help of this folder\r\n/Q\r\n");
    ProgramRun named = SignOnWith(dir, own.c_str());
    EXPECT_NE(named.out.find("The help of this folder"), std::string::npos) << named.out;

    ProgramRun off = SignOnWith(dir, "");
    EXPECT_NE(off.out.find("Cant find message file.  "), std::string::npos) << off.out;
}

TEST(DataLookup, ExplainEscapesTheFileNameOnItsFirstLine) {
    const std::string dir = FreshDir("ExplainName");
    CopyDataFile("JOSEKI.JOS", dir);
    const std::string name = "a\x1b[2Jb.GAM";
    fs::copy_file(std::string(GOGAME_SOURCE_DIR) + "/data/gam/KOFIGHT.GAM", dir + "/" + name);
    ProgramRun r = RunProgram(dir, {GOGAME_BINARY, "--explain", name, "--move", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string first = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(first.rfind("explain a\\x1b[2Jb.GAM move 10 ", 0), 0u) << first;
}

} // namespace
} // namespace go::test
