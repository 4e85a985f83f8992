// One program at a time plays in a folder: a second one started there while
// the first holds the lock on its game log says so and writes nothing; the
// programs that write no game files there are not locked out; the new files
// that rewrites of killed programs left behind are removed at start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

// Holds an advisory lock on a file as a running program holds it.
struct HeldLock {
    explicit HeldLock(const std::string& path) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        EXPECT_GE(fd, 0) << path;
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << path;
    }
    ~HeldLock() {
        if (fd >= 0) ::close(fd);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    int fd = -1;
};

std::string PlayFolder(const std::string& name) {
    std::string dir = FreshDir(name);
    CopyDataFile("MESSAGE.TXT", dir);
    fs::create_directories(dir + "/gam");
    return dir;
}

const std::string TwoPeopleStoreAndMove = "077Wu<Enter>87Bo<Enter>4<Enter>17D4<Enter>000";

TEST(PlayFolder, ASecondProgramSaysSoAndWritesNothing) {
    const std::string dir = PlayFolder("SecondProgram");
    const std::string log = "the first program's log\n";
    const std::string saved = RecordHeader("Ann", "Bob") + "N  1BQ16\r\n";
    const std::string history = RecordHeader("Old", "Game") + ")\r\n";
    WriteFile(dir + "/GameLog.log", log);
    WriteFile(dir + "/gam/TEMP.GAM", saved);
    WriteFile(dir + "/gam/TEMPHIST.GAM", history);
    WriteFile(dir + "/gam/.TEMP.GAM.a1B2c3", "a rewrite under way\r\n");
    {
        HeldLock first(dir + "/GameLog.log");
        RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.out, "") << "no screen is shown";
        EXPECT_NE(
            r.err.find("another gogame is playing in the folder " + fs::canonical(dir).string()),
            std::string::npos)
            << r.err;
        EXPECT_EQ(ReadFile(dir + "/GameLog.log"), log);
        EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), saved);
        EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), history);
        EXPECT_TRUE(fs::exists(dir + "/gam/.TEMP.GAM.a1B2c3")) << "nothing is removed either";
    }
    // Once the first program has ended, the folder is free again.
    RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)");
    EXPECT_FALSE(fs::exists(dir + "/gam/.TEMP.GAM.a1B2c3")) << "left over, so removed";
}

TEST(PlayFolder, ProgramsThatWriteNoGameFilesAreNotLockedOut) {
    const std::string dir = PlayFolder("NotLockedOut");
    WriteFile(dir + "/gam/ONE.GAM", RecordHeader("Ann", "Bob") + "N  1BQ16\r\n)\r\n");
    HeldLock first(dir + "/GameLog.log");
    const std::string bin = GOGAME_BINARY;
    const std::string gamtool = (fs::path(bin).parent_path() / "gamtool").string();
    for (const std::string& cmd :
         {"'" + bin + "' --analyse gam/ONE.GAM >/dev/null", "echo quit | '" + bin + "' --gtp",
          "'" + gamtool + "' list gam >/dev/null"}) {
        SCOPED_TRACE(cmd);
        EXPECT_EQ(std::system(("cd '" + dir + "' && " + cmd).c_str()), 0);
    }
}

TEST(PlayFolder, LeftOverRewriteFilesAreRemovedAtStart) {
    const std::string dir = PlayFolder("LeftOvers");
    const std::vector<std::string> leftOver = {"gam/.TEMP.GAM.a1B2c3", "gam/.TEMPHIST.GAM.Zz09xy",
                                               ".TEMP.GAM.q1w2e3", "gam/.Club.gam.ABCDEF"};
    // A rewrite under way in another program (gamtool import, say), other
    // hidden files and names of another pattern stay.
    const std::vector<std::string> kept = {"gam/.notes.txt.a1B2c3", "gam/.TEMP.GAM.a1B2",
                                           "gam/.GAM.a1B2c3", "gam/.KEEP.GAM.in-use"};
    for (const std::string& f : leftOver) WriteFile(dir + "/" + f, "N  1BD 4\r\n");
    for (const std::string& f : kept) WriteFile(dir + "/" + f, "N  1BD 4\r\n");
    WriteFile(dir + "/gam/.BUSY.GAM.a1B2c3", "N  1BD 4\r\n");
    HeldLock busy(dir + "/gam/.BUSY.GAM.a1B2c3");

    RunResult r = RunHeadless(dir, {"--keys", "00"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& f : leftOver) EXPECT_FALSE(fs::exists(dir + "/" + f)) << f;
    for (const std::string& f : kept) EXPECT_TRUE(fs::exists(dir + "/" + f)) << f;
    EXPECT_TRUE(fs::exists(dir + "/gam/.BUSY.GAM.a1B2c3")) << "a locked rewrite is in use";
}

} // namespace
} // namespace go::test
