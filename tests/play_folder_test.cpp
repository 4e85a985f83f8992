// One program at a time writes in a folder: a second one started in a play
// folder, or in one whose game directory is another's, while the first holds
// the folder's lock says so and writes nothing; the programs that write no
// game files there are not locked out; the lock is a file of the running
// user's own that no reader and no link can take; a game log that is a pipe,
// a socket or a device is refused; the new files that rewrites of killed
// programs left behind are removed at start, and other programs' files stay.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>
#include <filesystem>

#include "console/initial_menu.h"
#include "records/game_dirs.h"
#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

// The uid of a user other than root that the tests run as, or plant files
// of (nobody).
constexpr uid_t OtherUser = 65534;

// Holds the lock of a folder as a running program holds it: a write lock on
// its file ".gogame-lock".
struct HeldFolder {
    explicit HeldFolder(const std::string& dir) {
        fd = ::open((dir + "/.gogame-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0) << dir;
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0) << dir;
    }
    ~HeldFolder() {
        if (fd >= 0) ::close(fd);
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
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
    WriteFile(dir + "/gam/.TEMP.GAM.gogame-a1B2c3", "a rewrite under way\r\n");
    {
        HeldFolder first(dir);
        RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "") << "no screen is shown";
        EXPECT_NE(
            r.err.find("another gogame is playing in the folder " + fs::canonical(dir).string()),
            std::string::npos)
            << r.err;
        EXPECT_EQ(ReadFile(dir + "/GameLog.log"), log);
        EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), saved);
        EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), history);
        EXPECT_TRUE(fs::exists(dir + "/gam/.TEMP.GAM.gogame-a1B2c3")) << "nothing is removed";
    }
    // Once the first program has ended, the folder is free again.
    RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)");
    EXPECT_FALSE(fs::exists(dir + "/gam/.TEMP.GAM.gogame-a1B2c3")) << "left over, so removed";
}

TEST(PlayFolder, ProgramsThatWriteNoGameFilesAreNotLockedOut) {
    const std::string dir = PlayFolder("NotLockedOut");
    WriteFile(dir + "/gam/ONE.GAM", RecordHeader("Ann", "Bob") + "N  1BQ16\r\n)\r\n");
    HeldFolder first(dir);
    HeldFolder firstGam(dir + "/gam");
    const std::string bin = GOGAME_BINARY;
    const std::string gamtool = (fs::path(bin).parent_path() / "gamtool").string();
    for (const std::string& cmd :
         {"'" + bin + "' --analyse gam/ONE.GAM >/dev/null", "echo quit | '" + bin + "' --gtp",
          "'" + gamtool + "' list gam >/dev/null"}) {
        SCOPED_TRACE(cmd);
        EXPECT_EQ(std::system(("cd '" + dir + "' && " + cmd).c_str()), 0);
    }
}

// A game directory that another program writes in is never written: not at
// start-up, when the start-up "gam" is a link to it (the start is refused),
// and not when "5- New game directory" names it (the directory stays).  A
// directory the program reaches twice, "gam" a link to the play folder
// itself, is one directory, locked once.
TEST(PlayFolder, AGameDirectoryAnotherProgramWritesInIsLeftAlone) {
    const std::string first = PlayFolder("SharedGamFirst");
    const std::string saved = RecordHeader("Ann", "Bob") + "N  1BQ16\r\n";
    WriteFile(first + "/gam/TEMP.GAM", saved);
    WriteFile(first + "/gam/TEMPHIST.GAM", saved);
    HeldFolder firstFolder(first);
    HeldFolder firstGam(first + "/gam");
    const std::string shared = fs::canonical(first + "/gam").string();

    const std::string linked = FreshDir("SharedGamLinked");
    CopyDataFile("MESSAGE.TXT", linked);
    fs::create_directory_symlink(first + "/gam", linked + "/gam");
    RunResult r = RunHeadless(linked, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("another gogame writes in the game directory " + shared),
              std::string::npos)
        << r.err;

    const std::string typed = PlayFolder("SharedGamTyped");
    r = RunHeadless(typed, {"--keys", "05..\\SharedGamFirst\\gam\\<Enter><dump>" +
                                          TwoPeopleStoreAndMove.substr(1)});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.screens.empty());
    bool told = false;
    for (const std::string& row : r.screens[0])
        told = told || row.find("another gogame writes in the folder") != std::string::npos;
    EXPECT_TRUE(told) << "the user is told why the directory is refused";
    EXPECT_EQ(ReadFile(typed + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)")
        << "the game is stored in the directory that stayed";

    EXPECT_EQ(ReadFile(first + "/gam/TEMP.GAM"), saved);
    EXPECT_EQ(ReadFile(first + "/gam/TEMPHIST.GAM"), saved);

    const std::string self = FreshDir("GamIsThePlayFolder");
    CopyDataFile("MESSAGE.TXT", self);
    fs::create_directory_symlink(".", self + "/gam");
    r = RunHeadless(self, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(self + "/TEMP.GAM"), RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)");
}

// "5- New game directory" holds the new directory before it lets go of the
// old one, and keeps the old one while the save file is open there.
TEST(PlayFolder, TheOldGameDirectoryIsKeptWhileTheSaveFileIsOpenThere) {
    InFreshDir in("KeepOldGameDir");
    fs::create_directories(in.dir + "/gam");
    fs::create_directories(in.dir + "/other");
    TestGame tg("<Enter>other\\<Enter>");
    Game& g = *tg;
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Key = HeaderKeys[i - 1];
    PrepareSaving(g);
    ASSERT_TRUE(g.sh.Saving);
    NewGameDirectory(g);
    EXPECT_EQ(g.sh.GameDir, "other\\");
    EXPECT_TRUE(g.plat.Locks().Holds("gam")) << "the save file is open there";
    EXPECT_TRUE(g.plat.Locks().Holds("other"));
    g.files.SaveFile.Close();
    g.sh.Saving = false;
    KeepGameDirectories(g);
    EXPECT_FALSE(g.plat.Locks().Holds("gam"));
    EXPECT_FALSE(fs::exists(in.dir + "/gam/.gogame-lock")) << "a folder let go keeps no lock file";
    EXPECT_TRUE(g.plat.Locks().Holds("other"));
}

// Runs a child as another user that can only read the game log and holds
// an advisory lock on it, and on the folder's lock file if it can open it,
// until the returned pipe is closed.  The child's status tells whether it
// could lock the folder's lock file (1) or not (0).
pid_t ReaderHoldingTheLog(const std::string& dir, int& release) {
    int ready[2], hold[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(hold), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(hold[1]);
        if (::setgid(OtherUser) != 0 || ::setuid(OtherUser) != 0) _exit(2);
        const int log = ::open((dir + "/GameLog.log").c_str(), O_RDONLY);
        if (log < 0 || ::flock(log, LOCK_EX | LOCK_NB) != 0) _exit(3);
        int locked = 0;
        const int lock = ::open((dir + "/.gogame-lock").c_str(), O_RDONLY);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (lock >= 0 && ::fcntl(lock, F_OFD_SETLK, &fl) == 0) locked = 1;
        (void)!::write(ready[1], "r", 1);
        char c;
        (void)!::read(hold[0], &c, 1);
        _exit(locked);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    char c = 0;
    EXPECT_EQ(::read(ready[0], &c, 1), 1) << "the reader could not lock the log";
    ::close(ready[0]);
    release = hold[1];
    return pid;
}

// Another user who can only read the game log, or even the lock file, holds
// no lock of the folder: the owner still plays there.
TEST(PlayFolder, AReaderOfTheLogCannotLockTheOwnerOut) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
    const std::string dir = PlayFolder("ReaderLock");
    ::chmod(dir.c_str(), 0755);
    for (fs::path p = dir; p != p.parent_path(); p = p.parent_path()) {
        struct stat st;
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0001) == 0)
            ::chmod(p.c_str(), st.st_mode | 0001);
    }
    WriteFile(dir + "/GameLog.log", "an old log\n");
    ::chmod((dir + "/GameLog.log").c_str(), 0644);
    // The lock file of an earlier run is there too.
    ASSERT_EQ(RunHeadless(dir, {"--keys", "00"}).status, 0);
    int release = -1;
    const pid_t reader = ReaderHoldingTheLog(dir, release);
    RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
    ::close(release);
    int st = 0;
    ::waitpid(reader, &st, 0);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)");
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0) << "the reader locked the folder's lock file";
}

// Two play folders whose game logs are both links to the null device are two
// folders: a program in one never keeps one in the other from playing.
TEST(PlayFolder, NullDeviceLogsInTwoFoldersAreTwoFolders) {
    const std::string one = PlayFolder("NullLogOne"), two = PlayFolder("NullLogTwo");
    fs::create_symlink("/dev/null", one + "/GameLog.log");
    fs::create_symlink("/dev/null", two + "/GameLog.log");
    // The first program as a running one holds its folder: its lock, and
    // whatever it had open of its log.
    HeldFolder first(one);
    const int log = ::open((one + "/GameLog.log").c_str(), O_WRONLY);
    ASSERT_GE(log, 0);
    ASSERT_EQ(::flock(log, LOCK_EX | LOCK_NB), 0);
    RunResult r = RunHeadless(two, {"--keys", TwoPeopleStoreAndMove});
    ::close(log);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(two + "/gam/TEMP.GAM"), RecordHeader("Wu", "Bo") + "N  1BD 4\r\n)");
    EXPECT_TRUE(fs::is_symlink(two + "/GameLog.log")) << "the log's link stays";
}

// Makes a socket file at path.
void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
    ::close(fd);
}

// A game log that is a pipe, a socket or a device other than the null
// device is refused at start-up with a message, as a folder of that name is,
// and never waited on; so is a lock file that is no regular file of the
// running user's own.
TEST(PlayFolder, LogsAndLockFilesThatAreNoFilesOfOursAreRefused) {
    struct Case {
        const char* name;
        const char* file; // GameLog.log or .gogame-lock
        std::function<void(const std::string& path)> make;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"FifoLog", "GameLog.log", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
         "it is a FIFO, not a regular file"},
        {"SocketLog", "GameLog.log", MakeSocket, "it is a socket, not a regular file"},
        {"DeviceLog", "GameLog.log",
         [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "it is a device, not a regular file"},
        {"FolderLog", "GameLog.log", [](const std::string& p) { fs::create_directory(p); },
         "Is a directory"},
        {"LinkedLock", ".gogame-lock",
         [](const std::string& p) {
             WriteFile(p + "-target", "");
             fs::create_symlink(p + "-target", p);
         },
         ".gogame-lock is a symbolic link"},
        {"FolderLock", ".gogame-lock", [](const std::string& p) { fs::create_directory(p); },
         ".gogame-lock is not a regular file of the running user"},
        {"FifoLock", ".gogame-lock", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); },
         ".gogame-lock is not a regular file of the running user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = PlayFolder(std::string("Refused") + c.name);
        c.make(dir + "/" + c.file);
        RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir + "/gam/TEMP.GAM")) << "nothing is played";
    }
}

// A lock file of another user is refused, and so it is never taken over.
TEST(PlayFolder, ALockFileOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const std::string dir = PlayFolder("OthersLock");
    WriteFile(dir + "/.gogame-lock", "");
    ASSERT_EQ(::chown((dir + "/.gogame-lock").c_str(), OtherUser, OtherUser), 0);
    RunResult r = RunHeadless(dir, {"--keys", TwoPeopleStoreAndMove});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(".gogame-lock is not a regular file of the running user"),
              std::string::npos)
        << r.err;
    struct stat st;
    ASSERT_EQ(::stat((dir + "/.gogame-lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, OtherUser);
}

// Sets the time a file was last changed to hours ago.
void AgeFile(const std::string& path, int hours) {
    struct utimbuf t;
    t.actime = t.modtime = std::time(nullptr) - hours * 3600;
    ASSERT_EQ(::utime(path.c_str(), &t), 0) << path;
}

TEST(PlayFolder, OnlyOurOwnLeftOversAreRemovedAtStart) {
    const std::string dir = PlayFolder("LeftOvers");
    const std::string record = RecordHeader("Ann", "Bob") + "N  1BD 4\r\n";
    // The new files of rewrites this program gave up, whatever they hold,
    // and those of its older versions that hold a game record, unchanged for
    // a while.
    const std::vector<std::string> leftOver = {
        "gam/.TEMP.GAM.gogame-a1B2c3", "gam/.TEMPHIST.GAM.gogame-Zz09xy",
        ".TEMP.GAM.gogame-q1w2e3",     "gam/.Club.gam.gogame-ABCDEF",
        "gam/.OLD.GAM.x7Y3kQ",         ".OLDER.GAM.Q9w8e7"};
    for (const std::string& f : leftOver) {
        WriteFile(dir + "/" + f, f.find("gogame-") != std::string::npos ? "N  1BD 4\r\n" : record);
        AgeFile(dir + "/" + f, 2);
    }
    // Files of other programs and of people: an rsync transfer under way (a
    // record, and a file that holds none yet), a backup a person named, other
    // hidden files and names of another pattern; and a rewrite under way.
    const std::vector<std::string> kept = {"gam/.CLUB.GAM.k3Jx9Q", "gam/.CLUB2.GAM.Wq81zT",
                                           "gam/.CLUB.GAM.backup", "gam/.notes.txt.a1B2c3",
                                           "gam/.TEMP.GAM.a1B2",   "gam/.GAM.a1B2c3",
                                           "gam/.KEEP.GAM.in-use", "gam/.BUSY.GAM.gogame-a1B2c3"};
    for (const std::string& f : kept) WriteFile(dir + "/" + f, record);
    WriteFile(dir + "/gam/.CLUB2.GAM.Wq81zT", "\x1f\x8b binary so far");
    AgeFile(dir + "/gam/.CLUB2.GAM.Wq81zT", 2);
    AgeFile(dir + "/gam/.CLUB.GAM.backup", 24);
    AgeFile(dir + "/gam/.BUSY.GAM.gogame-a1B2c3", 2);
    const int busy = ::open((dir + "/gam/.BUSY.GAM.gogame-a1B2c3").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busy, LOCK_EX | LOCK_NB), 0);

    RunResult r = RunHeadless(dir, {"--keys", "00"});
    ::close(busy);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& f : leftOver) EXPECT_FALSE(fs::exists(dir + "/" + f)) << f;
    for (const std::string& f : kept) EXPECT_TRUE(fs::exists(dir + "/" + f)) << f;
}

// A left-over of another user is no left-over of this program's.
TEST(PlayFolder, LeftOversOfAnotherUserStay) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const std::string dir = PlayFolder("OthersLeftOvers");
    for (const std::string f : {"gam/.TEMP.GAM.gogame-a1B2c3", "gam/.TEMP.GAM.a1B2c3"}) {
        WriteFile(dir + "/" + f, RecordHeader("Ann", "Bob"));
        AgeFile(dir + "/" + f, 2);
        ASSERT_EQ(::chown((dir + "/" + f).c_str(), OtherUser, OtherUser), 0);
    }
    ASSERT_EQ(RunHeadless(dir, {"--keys", "00"}).status, 0);
    EXPECT_TRUE(fs::exists(dir + "/gam/.TEMP.GAM.gogame-a1B2c3"));
    EXPECT_TRUE(fs::exists(dir + "/gam/.TEMP.GAM.a1B2c3"));
}

} // namespace
} // namespace go::test
