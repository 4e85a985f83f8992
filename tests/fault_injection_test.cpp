// Every file write of a stored game fails in turn (a full device, a folder
// where a file should be, a file that cannot be created, a file-size limit),
// and files that are read never end: the game in memory goes on, the save
// file keeps its moves so far, the previous history survives, and the user
// is told the path and the reason.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>

#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;
// Runs the program headless in dir like RunHeadless, its output through
// pipes, with every file it writes limited to fileLimit bytes when that is
// not 0 (a device that is full once a file has grown so far, or a file-size
// limit set with ulimit -f: the program itself must keep the signal of a
// write past the limit from ending it).
RunResult RunWithFileLimit(const std::string& dir, const std::string& keys, rlim_t fileLimit) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        alarm(60); // a program caught in a file that never ends is stopped
        if (fileLimit > 0) {
            rlimit lim{fileLimit, fileLimit};
            setrlimit(RLIMIT_FSIZE, &lim);
        }
        std::string bin = GOGAME_BINARY, headless = "--headless", k = "--keys", script = keys;
        char* argv[] = {bin.data(), headless.data(), k.data(), script.data(), nullptr};
        execv(bin.c_str(), argv);
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    RunResult r;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                into[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("=== screen", 0) == 0) {
            r.screens.emplace_back();
            continue;
        }
        if (!r.screens.empty() && r.screens.back().size() < 25) r.screens.back().push_back(line);
    }
    return r;
}

// The history file of an earlier run, which must survive a failing write.
const std::string PreviousHistory = RecordHeader("Wan", "Bai") + "N  1BK10\r\n)\r\n";
// Six moves by two people: all of them must stay on the board.
const std::string SixMoves =
    "7D4<Enter>7Q16<Enter>7C16<Enter>7Q4<Enter>7D17<Enter>7R3<Enter><dump>";
const std::vector<std::string> SixPoints = {"D4", "Q16", "C16", "Q4", "D17", "R3"};
const std::string SixLines =
    "N  1BD 4\r\nN  2WQ16\r\nN  3BC16\r\nN  4WQ 4\r\nN  5BD17\r\nN  6WR 3\r\n";

// Tells whether some dumped screen showed the text on its bottom line.
bool BottomLineShowed(const RunResult& r, const std::string& text) {
    for (const Screen& s : r.screens)
        if (s.size() == 25 && s[24].find(text) != std::string::npos) return true;
    return false;
}

// Tells whether the point's cell holds a stone on the dumped screen.
bool StoneAt(const Screen& scr, const std::string& name) {
    Point p = P(name);
    const std::string& row = scr.at(22 - p.Y - 1);
    // The cell's middle character: " X " or the block of a White stone.
    size_t col = 0, i = 0;
    const size_t middle = 3 * p.X + 20;
    while (i < row.size() && col < middle) {
        unsigned char c = static_cast<unsigned char>(row[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++col;
    }
    return row.compare(i, 1, "X") == 0 || row.compare(i, 3, "█") == 0;
}

// Counts the files in dir that are no game record of the test (the new files
// of rewrites that were given up must not stay behind); the folder's lock
// file is no left-over.
int LeftOverFiles(const std::string& dir) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string()[0] == '.' && e.path().filename() != LockFileName) ++n;
    return n;
}

struct FaultCase {
    const char* name;
    std::function<void(const std::string& dir)> setUp;
    std::string keys;
    rlim_t fileLimit;
    std::function<void(const RunResult& r, const std::string& dir)> check;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

struct FailingWrites : ::testing::TestWithParam<FaultCase> {};

TEST_P(FailingWrites, KeepTheGameAndTellTheUser) {
    const FaultCase& c = GetParam();
    std::string dir = FreshDir(std::string("Fault") + c.name);
    CopyDataFile("MESSAGE.TXT", dir);
    fs::create_directories(dir + "/gam");
    WriteFile(dir + "/gam/TEMPHIST.GAM", PreviousHistory);
    c.setUp(dir);
    RunResult r = RunWithFileLimit(dir, c.keys, c.fileLimit);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.screens.size(), 2u) << r.err;
    // The game in memory: every move is on the board after the failure.
    bool played = false;
    for (const Screen& scr : r.screens) {
        bool all = true;
        for (const std::string& p : SixPoints) all = all && StoneAt(scr, p);
        played = played || all;
    }
    EXPECT_TRUE(played) << r.out;
    EXPECT_EQ(LeftOverFiles(dir + "/gam"), 0);
    c.check(r, dir);
}

const std::string TwoPeople = "077Wu<Enter>87Bo<Enter>";
void Nothing(const std::string&) {}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingWrites,
    ::testing::Values(
        // The device fills while the save file grows: it keeps the moves that
        // fitted, whole lines only; saving stops, play goes on; the history,
        // too large for the device as well, leaves the previous one in place.
        FaultCase{"FullDeviceDuringTheGame", Nothing, TwoPeople + "4<Enter>1" + SixMoves + "00",
                  100,
                  [](const RunResult& r, const std::string& dir) {
                      const std::string saved = ReadFile(dir + "/gam/TEMP.GAM");
                      const std::string head = RecordHeader("Wu", "Bo");
                      ASSERT_EQ(saved.substr(0, head.size()), head);
                      const std::string moves = saved.substr(head.size());
                      EXPECT_FALSE(moves.empty());
                      EXPECT_LT(moves.size(), SixLines.size());
                      EXPECT_EQ(SixLines.substr(0, moves.size()), moves);
                      EXPECT_TRUE(BottomLineShowed(r, "; saving stopped"));
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), PreviousHistory);
                      EXPECT_NE(r.err.find("TEMPHIST.GAM: File too large; the old file is kept"),
                                std::string::npos)
                          << r.err;
                  }},
        // The save file fits under the file-size limit, the history (two
        // bytes longer) does not: the game is stored whole, the previous
        // history stays, the user is told, and the program quits as usual.
        FaultCase{"FileSizeLimitAtTheHistory", Nothing, TwoPeople + "4<Enter>1" + SixMoves + "00",
                  static_cast<rlim_t>(RecordHeader("Wu", "Bo").size() + SixLines.size() + 1),
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")");
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), PreviousHistory);
                      EXPECT_NE(r.err.find("TEMPHIST.GAM: File too large; the old file is kept"),
                                std::string::npos)
                          << r.err;
                  }},
        // The device is full from the start: neither file is written.
        FaultCase{"FullDeviceFromTheStart", Nothing, TwoPeople + "4<Enter>1" + SixMoves + "00", 1,
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_FALSE(fs::exists(dir + "/gam/TEMP.GAM"));
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), PreviousHistory);
                      EXPECT_NE(r.err.find("TEMP.GAM: File too large"), std::string::npos);
                  }},
        // The history is a link to a file that never ends: quitting reads it
        // to see whether to keep it, and stops at once.
        FaultCase{"HistoryThatNeverEnds",
                  [](const std::string& dir) {
                      fs::remove(dir + "/gam/TEMPHIST.GAM");
                      fs::create_symlink("/dev/zero", dir + "/gam/TEMPHIST.GAM");
                  },
                  TwoPeople + "4<Enter>1" + SixMoves + "00", 0,
                  [](const RunResult&, const std::string& dir) {
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")");
                  }},
        // The record chosen with "8- Old file" never ends: it is refused with
        // the reason, and the game is played and stored as usual.
        FaultCase{"RecordThatNeverEnds",
                  [](const std::string& dir) {
                      fs::create_symlink("/dev/zero", dir + "/gam/ZERO.GAM");
                      WriteFile(dir + "/GAME.LST", "1\r\n\r\n\r\nZERO\r\n");
                  },
                  TwoPeople + "781" + "4<Enter>1" + SixMoves + "00", 0,
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_NE(r.err.find("Cannot find file gam\\ZERO.GAM: not a regular file"),
                                std::string::npos)
                          << r.err;
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")");
                  }},
        // The help texts and the game list never end: each is refused with
        // the reason, and the game goes on.
        FaultCase{
            "HelpAndListThatNeverEnd",
            [](const std::string& dir) {
                fs::remove(dir + "/MESSAGE.TXT");
                fs::create_symlink("/dev/zero", dir + "/MESSAGE.TXT");
                fs::create_symlink("/dev/zero", dir + "/GAME.LST");
            },
            TwoPeople + "78" + "4<Enter>1" + SixMoves + "00", 0,
            [](const RunResult& r, const std::string& dir) {
                EXPECT_NE(r.err.find("Cannot read MESSAGE.TXT: not a regular file"),
                          std::string::npos)
                    << r.err;
                EXPECT_NE(r.err.find("Cannot read GAME.LST: not a regular file"), std::string::npos)
                    << r.err;
                EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                          RecordHeader("Wu", "Bo") + SixLines + ")");
            }},
        // A folder stands where the save file should be: it is not stored;
        // the history is written at quit.
        FaultCase{"FolderWhereTheSaveFileShouldBe",
                  [](const std::string& dir) { fs::create_directories(dir + "/gam/MINE.GAM"); },
                  TwoPeople + "4MINE<Enter>1" + SixMoves + "00", 0,
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_NE(r.err.find("Cannot find file gam/MINE.GAM: Is a directory"),
                                std::string::npos)
                          << r.err;
                      EXPECT_TRUE(fs::is_directory(dir + "/gam/MINE.GAM"));
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")\r\n");
                  }},
        // A folder stands where the history should be: the save file holds
        // the whole game with its end mark, and the user is told at quit.
        FaultCase{"FolderWhereTheHistoryShouldBe",
                  [](const std::string& dir) {
                      fs::remove(dir + "/gam/TEMPHIST.GAM");
                      fs::create_directories(dir + "/gam/TEMPHIST.GAM");
                  },
                  TwoPeople + "4<Enter>1" + SixMoves + "00", 0,
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")");
                      EXPECT_NE(r.err.find("Cannot find file gam/TEMPHIST.GAM: Is a directory"),
                                std::string::npos)
                          << r.err;
                  }},
        // The game folder is a file: nothing can be created in it.
        FaultCase{"GameFolderThatIsAFile",
                  [](const std::string& dir) {
                      fs::remove_all(dir + "/gam");
                      WriteFile(dir + "/gam", "not a folder\n");
                  },
                  TwoPeople + "4<Enter>1" + SixMoves + "00", 0,
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_NE(r.err.find("Cannot find file gam/TEMP.GAM: Not a directory"),
                                std::string::npos)
                          << r.err;
                      EXPECT_EQ(ReadFile(dir + "/gam"), "not a folder\n");
                      EXPECT_NE(r.err.find("gam/TEMPHIST.GAM: Not a directory"), std::string::npos);
                  }},
        // The game log outgrows the file-size limit, which the records fit
        // under: logging stops, the game is stored.  (A log on a device other
        // than the null device is refused at start-up.)
        FaultCase{"GameLogOverTheFileSizeLimit", Nothing,
                  TwoPeople + "3L0" + "4<Enter>1" + SixMoves + "00",
                  static_cast<rlim_t>(RecordHeader("Wu", "Bo").size() + SixLines.size() + 3),
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_TRUE(BottomLineShowed(r, "File too large; logging stopped"));
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")");
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")\r\n");
                  }},
        // The printer file is on a full device: the print is abandoned.
        FaultCase{
            "PrinterOnAFullDevice",
            [](const std::string& dir) { fs::create_symlink("/dev/full", dir + "/PRINTER.TXT"); },
            TwoPeople + "4<Enter>1" + SixMoves + "0" + "3P<dump>0" + "00", 0,
            [](const RunResult& r, const std::string& dir) {
                EXPECT_TRUE(BottomLineShowed(r, "No space left on device; print abandoned"));
                EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                          RecordHeader("Wu", "Bo") + SixLines + ")");
            }},
        // A folder stands where BANMAP should be: the write-out is abandoned.
        FaultCase{"FolderWhereBanmapShouldBe",
                  [](const std::string& dir) { fs::create_directories(dir + "/BANMAP"); },
                  TwoPeople + "3d0" + "4<Enter>1" + SixMoves + "6<dump>0" + "00", 0,
                  [](const RunResult& r, const std::string& dir) {
                      EXPECT_TRUE(BottomLineShowed(r, "BANMAP: Is a directory"));
                      EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"),
                                RecordHeader("Wu", "Bo") + SixLines + ")");
                  }}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// A take-back whose rewrite of the save file fails (here: taking back the last
// of nine handicap stones makes the file longer, past what the device takes)
// says that saving has stopped and names the file; the old file is cut back
// in place to the stones still on the board, and so is it at every later
// take-back, so that it never holds a move the board no longer has.
TEST(FailingWrites, TakeBackCutsTheOldSaveFileBack) {
    std::string dir = FreshDir("FaultTakeBack");
    CopyDataFile("MESSAGE.TXT", dir);
    fs::create_directories(dir + "/gam");
    const std::vector<std::string> stones = {"Q16", "D4",  "Q4", "D16", "K10",
                                             "D10", "Q10", "K4", "K16"};
    // The first n stones as move lines, all numbered 1 as handicap stones, or
    // numbered as moves with the passes between them.
    auto lines = [&](size_t n, bool asMoves = false) {
        std::string text;
        for (size_t i = 0; i < n; ++i)
            text += "N" + RightAlign(asMoves ? static_cast<int>(2 * i + 1) : 1, 3) + "B" +
                    stones[i].substr(0, 1) + std::string(3 - stones[i].size(), ' ') +
                    stones[i].substr(1) + "\r\n";
        return text;
    };
    const std::string header = RecordHeader("Wu", "Bo");
    const rlim_t limit = header.size() + lines(9).size();
    RunResult r = RunWithFileLimit(dir,
                                   TwoPeople + "99" + "4<Enter>" + "1" +
                                       "9<after:1000><dump>" // the rewrite fails
                                       "9"                   // a pass between two stones
                                       "9<dump>"             // the eighth stone
                                       "0"
                                       "0",
                                   limit);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(BottomLineShowed(r, "Cannot write gam/TEMP.GAM: File too large; saving stopped"));
    EXPECT_NE(r.err.find("gam/TEMP.GAM: File too large; saving stopped"), std::string::npos)
        << r.err;
    ASSERT_GE(r.screens.size(), 2u);
    EXPECT_FALSE(StoneAt(r.screens[0], "K16"));
    EXPECT_TRUE(StoneAt(r.screens[0], "K4"));
    EXPECT_FALSE(StoneAt(r.screens[1], "K4"));
    EXPECT_TRUE(StoneAt(r.screens[1], "Q10"));
    EXPECT_EQ(ReadFile(dir + "/gam/TEMP.GAM"), header + lines(7));
    // Once its stones are taken back the game has no handicap any more.
    EXPECT_EQ(ReadFile(dir + "/gam/TEMPHIST.GAM"), header + lines(7, true) + ")\r\n");
    EXPECT_EQ(LeftOverFiles(dir + "/gam"), 0);
}

} // namespace
} // namespace go::test
