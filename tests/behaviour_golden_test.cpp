// Golden transcripts of the whole program, compared byte for byte, so that a
// change meant to keep behaviour shows every difference it makes: the screens
// of machine moves with the debug switch on, at every trace pause; the game
// log of logged games; and the answers of the GTP engine to a fixed session.
//
// The text for programs of --explain, after its line FOR PROGRAMS, is kept in
//   tests/golden/explain_programs.txt (SNAPBACK.GAM --move 18 --seed 3 --tables)
// To refresh the golden files after a deliberate change, run from the source
// folder, with the build folder of your choice:
//   GOGAME_REFRESH_GOLDEN=1 build/gogame_tests --gtest_filter='BehaviourGolden.*'
// which rewrites, from the runs the tests make,
//   tests/golden/debug_move_screens.txt (the screens of the debug runs)
//   tests/golden/GameLog_opening.log and tests/golden/GameLog_kofight.log
//   tests/golden/gtp_session.txt (the answers to tests/golden/gtp_session.gtp)
// The GTP transcript can also be made by hand:
//   d=$(mktemp -d) && cp data/JOSEKI.JOS tests/sgf/setup.sgf tests/sgf/ko.sgf
//     tests/sgf/notsgf.sgf tests/golden/KOFIGHT.sgf $d && (cd $d && $OLDPWD/build/gogame
//     --gtp --seed 7) < tests/golden/gtp_session.gtp > tests/golden/gtp_session.txt
// tests/golden/KOFIGHT.sgf is the stored sample game as the program exports it:
//   build/gamtool export data/gam/KOFIGHT.GAM -o tests/golden/KOFIGHT.sgf --force
// Review the difference (git diff tests/golden) before committing it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace go::test {
namespace {

std::string Source(const std::string& rel) {
    return std::string(GOGAME_SOURCE_DIR) + "/" + rel;
}

bool Refreshing() {
    return std::getenv("GOGAME_REFRESH_GOLDEN") != nullptr;
}

// Where output first parts from the golden text, for the failure message.
std::string FirstDifference(const std::string& output, const std::string& golden) {
    const std::vector<std::string> got = Lines(output), want = Lines(golden);
    for (size_t i = 0; i < got.size() && i < want.size(); ++i)
        if (got[i] != want[i])
            return "line " + std::to_string(i + 1) + "\n golden: " + want[i] +
                   "\n    now: " + got[i];
    if (got.size() != want.size())
        return "the end: the golden has " + std::to_string(want.size()) + " lines, the output " +
               std::to_string(got.size());
    return "a line end";
}

// Compares output with a golden file, or rewrites the file when refreshing.
void ExpectGolden(const std::string& output, const std::string& golden) {
    const std::string path = Source(golden);
    if (Refreshing()) {
        WriteFile(path, output);
        std::printf("rewrote %s\n", golden.c_str());
        std::fflush(stdout); // not again by the programs the tests fork
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << golden;
    const std::string want = ReadFile(path);
    EXPECT_TRUE(output == want) << golden << " differs at " << FirstDifference(output, want);
}

// A play folder with the shipped help texts and joseki library; a stored
// sample game, when one is named, is the last game.
std::string PlayDir(const std::string& name, const std::string& lastGame) {
    const std::string dir = FreshDir(name);
    CopyDataFile("MESSAGE.TXT", dir);
    CopyDataFile("JOSEKI.JOS", dir);
    std::filesystem::create_directories(dir + "/gam");
    if (!lastGame.empty())
        std::filesystem::copy_file(Source("data/gam/" + lastGame), dir + "/gam/TEMPHIST.GAM");
    return dir;
}

// The key typed into the pause before a machine move, where any key but
// Escape lets the move begin: typed there, it is not taken for the answer to
// the move's first trace pause.
const std::string Handover = "<after:1000><Enter>";

// Answers n trace pauses.  A pause waits a second for a key and a blank holds
// it until the next key.  Each blank is typed half a second after the key
// before it: a machine move spends no time between its pauses, so the blank
// falls into the next pause; the dump then takes the screen while the pause
// holds it, "Wait" showing, and Enter lets the move go on.
std::string Answers(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "<after:500><Space><dump><Enter>";
    return keys;
}

// True when a dumped screen shows the trace pause.
bool ShowsWait(const std::vector<std::string>& screen) {
    return DecodeUtf8(screen.at(23)).substr(49, 4) == U"Wait";
}

struct DebugRun {
    const char* name;
    std::string lastGame; // the stored game replayed first, if any
    std::string keys;
    int pauses; // the trace pauses answered
};

// Runs of the machine (Black) with the debug switch on, against a person
// (White).  The opening run has the first machine move and, after the
// person's move, the second one, which marks the joseki continuations.  The
// mid-game run replays 70 moves of the ko fight game, then the machine's move
// goes through the traces of the group safety, the border bumping, the
// three in a row, the captures of its trials and the merit matrix.
std::vector<DebugRun> DebugRuns() {
    return {
        {"opening", "",
         "0"            // sign-on
         "77Wan<Enter>" // White is the person Wan
         "3D0"          // debug on
         "1" +
             Handover + Answers(3) + "<dump>" + "7Q16<Enter>" + Handover + Answers(5) + "<dump>00",
         8},
        {"kofight", "KOFIGHT.GAM",
         "0721"              // the last game, replayed
         "770<Enter><dump>0" // for 70 moves
         "77Wan<Enter>89"    // White the person Wan, Black the machine
         "3D0"               // debug on
         "1" +
             Handover + Answers(47) + "<dump>00",
         47},
    };
}

TEST(BehaviourGolden, DebugMachineMovesShowTheSameScreensAtEveryTracePause) {
    std::string all;
    for (const DebugRun& run : DebugRuns()) {
        const std::string dir = PlayDir(std::string("GoldenDebug_") + run.name, run.lastGame);
        const RunResult r = RunHeadless(dir, {"--seed", "1", "--keys", run.keys});
        ASSERT_EQ(r.status, 0) << run.name << "\n" << r.err;
        int waits = 0;
        for (const auto& s : r.screens) waits += ShowsWait(s);
        EXPECT_EQ(waits, run.pauses) << run.name << ": the number of trace pauses changed";
        EXPECT_NE(r.out.find("Move/Merit matrix:"), std::string::npos) << run.name;
        EXPECT_EQ(r.out.find("Not legal move? :"), std::string::npos) << run.name;
        all += std::string("##### ") + run.name + "\n" + r.out;
    }
    ExpectGolden(all, "tests/golden/debug_move_screens.txt");
}

struct LogRun {
    const char* name;
    std::string lastGame;
    std::string keys;
    const char* golden;
    int movesLogged; // the "Move made" lines
};

// Logged games.  In the opening the machine (Black) plays four moves against
// a person, with the corner and side steps of the opening.  The ko fight game
// is replayed for 70 moves with logging on, then the machine plays move 71
// and 73, the person takes back 72 and 73 and plays 72 elsewhere, and the
// machine plays 73 again.
std::vector<LogRun> LogRuns() {
    return {
        {"opening", "",
         "03L0"         // sign-on, logging on
         "77Wan<Enter>" // White is the person Wan
         "1"
         "7Q16<Enter>7Q3<Enter>7C16<Enter>" // the person's moves
         "00",
         "tests/golden/GameLog_opening.log", 7},
        {"kofight", "KOFIGHT.GAM",
         "072"            // the last game
         "3L0"            // logging on
         "1770<Enter>0"   // replayed for 70 moves
         "77Wan<Enter>89" // White the person Wan, Black the machine
         "1"              // machine move 71
         "7C13<Enter>"    // 72, then machine move 73
         "9"              // takes back 72 and 73
         "7D13<Enter>"    // 72 again, then machine move 73
         "00",
         "tests/golden/GameLog_kofight.log", 75},
    };
}

TEST(BehaviourGolden, LoggedGamesWriteTheSameGameLog) {
    for (const LogRun& run : LogRuns()) {
        const std::string dir = PlayDir(std::string("GoldenLog_") + run.name, run.lastGame);
        const RunResult r = RunHeadless(dir, {"--seed", "1", "--keys", run.keys});
        ASSERT_EQ(r.status, 0) << run.name << "\n" << r.err;
        const std::string log = ReadFile(dir + "/GameLog.log");
        EXPECT_EQ(log.rfind("******  Log of game played on 10 10 1989  ******", 0), 0u) << run.name;
        int made = 0;
        for (const std::string& l : Lines(log)) made += l.rfind(" - - - - - Move made: ", 0) == 0;
        EXPECT_EQ(made, run.movesLogged) << run.name;
        ExpectGolden(log, run.golden);
    }
}

TEST(BehaviourGolden, GtpSessionGivesTheSameAnswers) {
    const std::string dir = FreshDir("GoldenGtp");
    CopyDataFile("JOSEKI.JOS", dir);
    for (const char* f : {"tests/sgf/setup.sgf", "tests/sgf/ko.sgf", "tests/sgf/notsgf.sgf",
                          "tests/golden/KOFIGHT.sgf"})
        std::filesystem::copy_file(Source(f),
                                   dir + "/" + std::filesystem::path(f).filename().string());
    const std::string cmd = "cd " + dir + " && " + GOGAME_BINARY + " --gtp --seed 7 <" +
                            Source("tests/golden/gtp_session.gtp") + " >out 2>err";
    const int st = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << ReadFile(dir + "/err");
    const std::string out = ReadFile(dir + "/out"), err = ReadFile(dir + "/err");
    EXPECT_EQ(err.find("engine error"), std::string::npos) << err;
    EXPECT_EQ(err.find("showed a message"), std::string::npos) << err;
    // The transcript ends with the answer to quit.
    EXPECT_GE(out.size(), 3u);
    EXPECT_EQ(out.substr(out.size() - 3), "=\n\n");
    ExpectGolden(out, "tests/golden/gtp_session.txt");
}

TEST(BehaviourGolden, ExplainsTextForProgramsStaysLineForLine) {
    const std::string dir = FreshDir("GoldenExplain");
    const ProgramRun r =
        RunProgram(dir, {GOGAME_BINARY, "--explain", Source("data/gam/SNAPBACK.GAM"), "--move",
                         "18", "--seed", "3", "--tables"});
    ASSERT_EQ(r.status, 0) << r.err;
    const size_t at = r.out.find("\nFOR PROGRAMS\n");
    ASSERT_NE(at, std::string::npos);
    ExpectGolden(r.out.substr(at + 14), "tests/golden/explain_programs.txt");
}

} // namespace
} // namespace go::test
