// Links in a play folder or a game directory are followed only when they
// belong to the running user or to root: a link another user planted is
// refused with a message and never replaced, so the program run as root
// never empties, replaces or makes a file of someone else through it.  A
// followed record keeps its owner, group and mode; one that replaces a link
// to a device gets the mode of any new file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t OtherUser = 65534; // nobody

const std::string TwoPeopleStoreAndMove = "077Wu<Enter>87Bo<Enter>4<Enter>17D4<Enter>000";

std::string PlayFolder(const std::string& name) {
    std::string dir = FreshDir(name);
    CopyDataFile("MESSAGE.TXT", dir);
    fs::create_directories(dir + "/gam");
    return dir;
}

// What a file is on the disk: content, inode, owner, group, mode and links.
struct FileFacts {
    std::string content;
    ino_t ino = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    bool operator==(const FileFacts&) const = default;
};

FileFacts Facts(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {ReadFile(path), st.st_ino, st.st_uid, st.st_gid, st.st_mode & 07777, st.st_nlink};
}

// Makes a file of the other user's, mode 0640, with a second hard link.
void OthersFile(const std::string& path, const std::string& content) {
    WriteFile(path, content);
    ASSERT_EQ(::chown(path.c_str(), OtherUser, OtherUser), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(::link(path.c_str(), (path + ".hard").c_str()), 0);
}

// Plants a symbolic link at path, owned by the other user.
void PlantLink(const std::string& target, const std::string& path) {
    fs::create_symlink(target, path);
    ASSERT_EQ(::lchown(path.c_str(), OtherUser, OtherUser), 0);
}

TEST(PlantedLinks, TheirTargetsKeepContentInodeOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant links of another user";
    const std::string victim = FreshDir("PlantedVictim");
    OthersFile(victim + "/history", "the other user's history\n");
    OthersFile(victim + "/log", "the other user's log\n");
    const FileFacts history = Facts(victim + "/history"), log = Facts(victim + "/log");

    // The log: the program does not start, and says why.
    const std::string logged = PlayFolder("PlantedLog");
    PlantLink(victim + "/log", logged + "/GameLog.log");
    RunResult r = RunHeadless(logged, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("GameLog.log is a link of another user (uid 65534); it is not followed"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Facts(victim + "/log"), log);

    // The save file and the history: the game is played, neither is written,
    // and the user is told.
    const std::string dir = PlayFolder("PlantedRecords");
    PlantLink(victim + "/history", dir + "/gam/TEMPHIST.GAM");
    PlantLink(victim + "/missing", dir + "/gam/TEMP.GAM");
    r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string name : {"TEMP.GAM", "TEMPHIST.GAM"}) {
        EXPECT_NE(r.err.find("gam/" + name + " is a link of another user"), std::string::npos)
            << r.err;
        EXPECT_TRUE(fs::is_symlink(dir + "/gam/" + name)) << name << " is never replaced";
    }
    EXPECT_EQ(Facts(victim + "/history"), history);
    EXPECT_FALSE(fs::exists(victim + "/missing")) << "the missing target is not made";
}

// A link of root's, or of the running user, is followed: the rewrite keeps
// the target's owner, group and mode.
TEST(PlantedLinks, AFollowedRecordKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const std::string victim = FreshDir("FollowedTarget");
    WriteFile(victim + "/history", RecordHeader("Old", "Game") + ")\r\n");
    ASSERT_EQ(::chown((victim + "/history").c_str(), OtherUser, OtherUser), 0);
    ASSERT_EQ(::chmod((victim + "/history").c_str(), 0640), 0);
    const std::string dir = PlayFolder("FollowedLink");
    fs::create_symlink(victim + "/history", dir + "/gam/TEMPHIST.GAM");
    RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir + "/gam/TEMPHIST.GAM"));
    const FileFacts now = Facts(victim + "/history");
    EXPECT_EQ(now.content, RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)\r\n");
    EXPECT_EQ(now.uid, OtherUser);
    EXPECT_EQ(now.gid, OtherUser);
    EXPECT_EQ(now.mode, 0640u);
}

// A record that replaces a link to a device is a new file, with the mode of
// one: 0666 less the umask, never the device's.
TEST(PlantedLinks, ARecordInPlaceOfALinkToADeviceGetsTheModeOfANewFile) {
    const std::string dir = PlayFolder("LinkToDevice");
    fs::create_symlink("/dev/zero", dir + "/gam/TEMP.GAM");
    RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 0) << r.err;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::lstat((dir + "/gam/TEMP.GAM").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)");
}

} // namespace
} // namespace go::test
