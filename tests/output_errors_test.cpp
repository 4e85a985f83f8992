// Every mode that writes standard output checks what it writes: on a full
// device (/dev/full) and over the file-size limit (ulimit -f 1, the output
// appended to a file already at the limit) it says on standard error what
// failed and why and ends with status 1, never 0 with a cut output; GTP
// stops reading commands.  A closed pipe still ends the program quietly
// through SIGPIPE.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

struct OutputMode {
    const char* name;
    std::string program; // gogame or gamtool, beside the program
    std::string args;
    std::string input = "";
};

std::string Tool(const std::string& name) {
    return (fs::path(GOGAME_BINARY).parent_path() / name).string();
}

// The modes, each run in a folder with a help file, a stored game and an
// SGF file.
std::vector<OutputMode> Modes() {
    const std::string gtp = "name\nversion\nboardsize 19\nclear_board\ngenmove b\nquit\n";
    return {
        {"Help", "gogame", "--help"},
        {"Version", "gogame", "--version"},
        {"Headless", "gogame", "--headless --keys '0<dump>00'"},
        {"Analyse", "gogame", "--analyse gam/ONE.GAM"},
        {"Explain", "gogame", "--explain gam/ONE.GAM"},
        {"Bench", "gogame", "--bench"},
        {"Predict", "gogame", "--predict gam/ONE.GAM --every 40"},
        {"Gtp", "gogame", "--gtp --seed 1", gtp},
        {"GamtoolList", "gamtool", "list gam"},
        {"GamtoolExport", "gamtool", "export gam/ONE.GAM -o -"},
        {"GamtoolImport", "gamtool", "import passes.sgf -o imported"},
    };
}

std::string ModeFolder(const std::string& name) {
    const std::string dir = FreshDir(name);
    CopyDataFile("MESSAGE.TXT", dir);
    CopyDataFile("JOSEKI.JOS", dir);
    fs::create_directories(dir + "/gam");
    fs::copy_file(std::string(GOGAME_SOURCE_DIR) + "/data/gam/KOFIGHT.GAM", dir + "/gam/ONE.GAM");
    fs::copy_file(std::string(GOGAME_SOURCE_DIR) + "/tests/sgf/passes.sgf", dir + "/passes.sgf");
    return dir;
}

// Runs the mode through the shell with its standard output sent as redirect
// says (after the commands of before), and its input from a file.
ProgramRun RunMode(const OutputMode& m, const std::string& dir, const std::string& before,
                   const std::string& redirect) {
    WriteFile(dir + "/.mode-in", m.input);
    const std::string cmd = before + "'" + Tool(m.program) + "' " + m.args + " <.mode-in " +
                            redirect + " 2>.mode-err; echo $? >.mode-status";
    return RunProgram(dir, {"/bin/bash", "-c", cmd});
}

int StatusOf(const std::string& dir) {
    return std::stoi(ReadFile(dir + "/.mode-status"));
}

TEST(OutputErrors, EveryModeFailsOnAFullDevice) {
    for (const OutputMode& m : Modes()) {
        SCOPED_TRACE(m.name);
        const std::string dir = ModeFolder(std::string("FullDevice") + m.name);
        // The mode writes in full when the output has room.
        RunMode(m, dir, "", ">.mode-out");
        ASSERT_EQ(StatusOf(dir), 0) << ReadFile(dir + "/.mode-err");
        ASSERT_FALSE(ReadFile(dir + "/.mode-out").empty());
        fs::remove_all(dir + "/imported");
        RunMode(m, dir, "", ">/dev/full");
        EXPECT_EQ(StatusOf(dir), 1);
        const std::string err = ReadFile(dir + "/.mode-err");
        EXPECT_NE(err.find(": cannot write standard output: No space left on device"),
                  std::string::npos)
            << err;
    }
}

TEST(OutputErrors, EveryModeFailsOverTheFileSizeLimit) {
    for (const OutputMode& m : Modes()) {
        SCOPED_TRACE(m.name);
        const std::string dir = ModeFolder(std::string("SizeLimit") + m.name);
        WriteFile(dir + "/.mode-out", std::string(1024, '.'));
        RunMode(m, dir, "ulimit -f 1; ", ">>.mode-out");
        EXPECT_EQ(StatusOf(dir), 1);
        const std::string err = ReadFile(dir + "/.mode-err");
        EXPECT_NE(err.find(": cannot write standard output: File too large"), std::string::npos)
            << err;
    }
}

// GTP stops at the first answer it cannot write: it ends with status 1 while
// its input is still open, and reads no further command.
TEST(OutputErrors, GtpStopsReadingAtAnAnswerItCannotWrite) {
    const std::string dir = ModeFolder("GtpStops");
    int in[2];
    ASSERT_EQ(::pipe(in), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::close(in[1]);
        const int full = ::open("/dev/full", O_WRONLY);
        const int err = ::open((dir + "/.mode-err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(full, 1);
        ::dup2(err, 2);
        const std::string bin = GOGAME_BINARY;
        ::execl(bin.c_str(), bin.c_str(), "--gtp", static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(in[0]);
    const std::string command = "name\n";
    ASSERT_EQ(::write(in[1], command.data(), command.size()), static_cast<ssize_t>(command.size()));
    int st = 0;
    pid_t done = 0;
    for (int i = 0; i < 100 && done == 0; ++i) {
        done = ::waitpid(pid, &st, WNOHANG);
        if (done == 0) ::usleep(50000);
    }
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &st, 0);
    }
    ::close(in[1]);
    EXPECT_NE(done, 0) << "GTP went on reading after an answer it could not write";
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
}

// A closed pipe ends each mode through SIGPIPE, with nothing on standard
// error.
TEST(OutputErrors, AClosedPipeEndsTheProgramQuietly) {
    for (const OutputMode& m : Modes()) {
        SCOPED_TRACE(m.name);
        const std::string dir = ModeFolder(std::string("ClosedPipe") + m.name);
        WriteFile(dir + "/.mode-in", m.input);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        ::close(fds[0]); // nobody reads
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::signal(SIGPIPE, SIG_DFL);
            ::dup2(fds[1], 1);
            const std::string cmd =
                "exec '" + Tool(m.program) + "' " + m.args + " <.mode-in 2>.mode-err";
            if (::chdir(dir.c_str()) != 0) _exit(127);
            ::execl("/bin/bash", "bash", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        int st = 0;
        ::waitpid(pid, &st, 0);
        EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGPIPE) << st;
        EXPECT_EQ(ReadFile(dir + "/.mode-err"), "");
    }
}

} // namespace
} // namespace go::test
