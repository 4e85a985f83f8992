// The GTP engine through the real program: the conformance table (every
// command, the framing rules and the refusals), the machine's moves, and the
// rules compared with GNU Go's on replayed games.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "batch/analyse_report.h"
#include "gtp/gtp_engine.h"
#include "gtp/gtp_protocol.h"
#include "movegen/engine.h"
#include "records/game_record.h"
#include "records/record_player.h"
#include "test_support.h"

namespace go::test {
namespace {

// What an engine run gave: its exit status, standard output and error.
using EngineRun = ProgramRun;

// A fresh directory that is removed again with the object.
struct TempDir {
    explicit TempDir(const std::string& name) : path(FreshDir(name)) {}
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// Runs gogame --gtp with a fixed seed on the given commands.
EngineRun RunGtp(const std::string& dir, const std::string& input, const std::string& seed = "1") {
    return RunProgram(dir, {GOGAME_BINARY, "--gtp", "--seed", seed}, input);
}

// Splits engine output into its responses (each without the blank line), a
// rest after the last blank line marked as unframed.
std::vector<std::string> Responses(const std::string& out) {
    std::vector<std::string> r = GtpAnswers(out);
    size_t framed = 0;
    for (const std::string& a : r) framed += a.size() + 2;
    if (framed < out.size()) r.push_back("<unframed> " + out.substr(framed));
    return r;
}

// One line of the conformance table: what is sent and the answer expected
// (none for a line that holds no command; a trailing "*" matches any rest).
struct Exchange {
    std::string send;
    std::string expect;
    bool answered = true;
};
Exchange Silent(const std::string& send) {
    return Exchange{send, "", false};
}

// A file put in the engine's directory before a table runs.
struct DataFile {
    std::string name;
    std::string content;
};

// Sends the table's lines in one session and compares every answer.
void CheckTable(const std::string& dirName, const std::vector<Exchange>& table,
                const std::vector<DataFile>& files = {}) {
    TempDir dir(dirName);
    for (const DataFile& f : files) WriteFile(dir.path + "/" + f.name, f.content);
    std::string input;
    for (const Exchange& e : table) input += e.send + "\n";
    EngineRun run = RunGtp(dir.path, input);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> got = Responses(run.out);
    size_t k = 0;
    for (const Exchange& e : table) {
        if (!e.answered) continue;
        ASSERT_LT(k, got.size()) << "no answer to: " << e.send;
        const std::string& a = got[k++];
        if (!e.expect.empty() && e.expect.back() == '*') {
            const std::string prefix = e.expect.substr(0, e.expect.size() - 1);
            EXPECT_EQ(a.substr(0, prefix.size()), prefix) << "sent: " << e.send;
        } else {
            EXPECT_EQ(a, e.expect) << "sent: " << e.send;
        }
    }
    EXPECT_EQ(k, got.size()) << "more answers than commands";
}

TEST(Gtp, FramingAndAdministration) {
    CheckTable(
        "GtpFraming",
        {
            {"protocol_version", "= 2"},
            {"17 protocol_version", "=17 2"},
            Silent(""),
            Silent("   "),
            Silent("# a comment line"),
            {"\t 8\tname\t# the program's name", "=8 gogame"},
            {"version\r", "= *"},
            {"pro\x01tocol_version", "= 2"},
            {"PROTOCOL_VERSION", "? unknown command"},
            {"9 frobnicate now", "?9 unknown command"},
            {"42", "?42 unknown command"},
            {"\xff\xfe\x80", "? unknown command"},
            {"known_command play", "= true"},
            {"known_command gogame-analyse", "= true"},
            {"known_command Play", "= false"},
            {"known_command", "? syntax error"},
            {"list_commands",
             "= protocol_version\nname\nversion\nknown_command\nlist_commands\nquit\nboardsize\n"
             "clear_board\nkomi\nplay\ngenmove\nreg_genmove\nundo\nfixed_handicap\n"
             "place_free_handicap\nset_free_handicap\nshowboard\nlist_stones\nloadsgf\n"
             "final_score\ntime_settings\ntime_left\ngogame-lead\ngogame-analyse\ngogame-explain\n"
             "gogui-analyze_commands\ngogame-merit_map\ngogame-step_merit\ngogame-candidates\n"
             "gogame-influence\ngogame-groups\ngogame-reasons"},
            {"boardsize 9", "? unacceptable size"},
            {"boardsize nineteen", "? syntax error"},
            {"boardsize", "? syntax error"},
            {"boardsize 19", "="},
            {"komi 6.5", "="},
            {"komi six", "? syntax error"},
            {"komi nan", "? syntax error"},
            {"time_settings 300 30 5", "="},
            {"time_settings 300 30", "? syntax error"},
            {"time_settings -1 0 0", "? syntax error"},
            {"time_left white 120 3", "="},
            {"time_left red 120 3", "? syntax error"},
            {"5 quit", "=5"},
            Silent("name"),
        });
}

// Quit answers and ends the engine with status 0, and so does the end of
// input; a bad option is refused.
TEST(Gtp, QuitAndEndOfInputEndTheEngine) {
    TempDir dir("GtpQuit");
    EngineRun q = RunGtp(dir.path, "quit\nname\n");
    EXPECT_EQ(q.status, 0);
    EXPECT_EQ(q.out, "=\n\n");
    EngineRun eof = RunGtp(dir.path, "name"); // no line end at all
    EXPECT_EQ(eof.status, 0);
    EXPECT_EQ(eof.out, "= gogame\n\n");
    EngineRun none = RunGtp(dir.path, "");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(RunProgram(dir.path, {GOGAME_BINARY, "--gtp", "--seed", "x"}, "").status, 2);
}

TEST(Gtp, PlayRefusalsKoSuicideAndUndo) {
    CheckTable("GtpPlay", {
                              {"play b D4", "="},
                              {"play w D4", "? illegal move"},
                              {"play x D5", "? syntax error"},
                              {"play b Z5", "? syntax error"},
                              {"play b I5", "? syntax error"},
                              {"play b A20", "? syntax error"},
                              {"play b A0", "? syntax error"},
                              {"play b", "? syntax error"},
                              {"play b D5 D6", "? syntax error"},
                              {"play b \xff", "? syntax error"},
                              // Either colour may move: two Black moves in a row.
                              {"play BLACK q16", "="},
                              {"list_stones black", "= D4 Q16"},
                              {"list_stones white", "="},
                              {"list_stones", "? syntax error"},
                              // Suicide in the corner is refused.
                              {"play b A2", "="},
                              {"play b B1", "="},
                              {"play w a1", "? illegal move"},
                              {"list_stones white", "="},
                              // A ko at the lower edge: Black takes at C2, White may not take
                              // back at once, but may after a move elsewhere.
                              {"clear_board", "="},
                              {"play b B3", "="},
                              {"play b A2", "="},
                              {"play b B1", "="},
                              {"play w C3", "="},
                              {"play w B2", "="},
                              {"play w D2", "="},
                              {"play w C1", "="},
                              {"list_stones white", "= B2 C1 C3 D2"},
                              {"play b C2", "="},
                              {"list_stones white", "= C1 C3 D2"},
                              {"play w B2", "? illegal move"},
                              {"list_stones black", "= A2 B1 B3 C2"},
                              {"play w K10", "="},
                              {"play b K11", "="},
                              {"play w B2", "="},
                              {"list_stones black", "= A2 B1 B3 K11"},
                              // Take-back puts the captured stone back.
                              {"undo", "="},
                              {"list_stones black", "= A2 B1 B3 C2 K11"},
                              {"list_stones white", "= C1 C3 D2 K10"},
                              {"clear_board", "="},
                              {"undo", "? cannot undo"},
                              {"play w pass", "="},
                              {"undo", "="},
                              {"undo", "? cannot undo"},
                          });
}

// A capture of more than a hundred stones taken back with undo: every stone
// comes back, and a move on one of their points is refused.
TEST(Gtp, UndoOfALargeCapturePutsEveryStoneBack) {
    std::vector<Exchange> table;
    std::string white = "=";
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            if (x == 6 && y == BoardSize) continue; // the chain's last liberty
            const std::string v = std::string(1, ColLetters[x]) + std::to_string(y);
            table.push_back({"play w " + v, "="});
            white += " " + v;
        }
    for (int y = 1; y <= BoardSize; ++y) table.push_back({"play b G" + std::to_string(y), "="});
    table.push_back({"play b F19", "="});
    table.push_back({"list_stones white", "="});
    table.push_back({"undo", "="});
    table.push_back({"list_stones white", white});
    table.push_back({"play b A1", "? illegal move"});
    table.push_back({"play b F19", "="});
    table.push_back({"list_stones white", "="});
    CheckTable("GtpLargeUndo", table);
}

TEST(Gtp, HandicapScoreBoardAndQueries) {
    CheckTable("GtpHandicap",
               {
                   {"fixed_handicap 9", "= Q16 D4 Q4 D16 K10 D10 Q10 K4 K16"},
                   {"fixed_handicap 2", "? board not empty"},
                   {"place_free_handicap 2", "? board not empty"},
                   {"set_free_handicap A1 B2", "? board not empty"},
                   {"undo", "? cannot undo"},
                   {"clear_board", "="},
                   {"fixed_handicap 1", "? invalid number of stones"},
                   {"fixed_handicap 10", "? invalid number of stones"},
                   {"fixed_handicap two", "? syntax error"},
                   {"fixed_handicap 5", "= Q16 D4 Q4 D16 K10"},
                   {"list_stones black", "= D4 D16 K10 Q4 Q16"},
                   {"play w C3", "="},
                   {"undo", "="},
                   {"undo", "? cannot undo"},
                   {"list_stones black", "= D4 D16 K10 Q4 Q16"},
                   {"clear_board", "="},
                   {"place_free_handicap 4", "= Q16 D4 Q4 D16"},
                   {"clear_board", "="},
                   {"place_free_handicap 30", "= Q16 D4 Q4 D16 K10 D10 Q10 K4 K16"},
                   {"clear_board", "="},
                   {"place_free_handicap 1", "? invalid number of stones"},
                   {"set_free_handicap A1", "? bad vertex list"},
                   {"set_free_handicap A1 A1", "? bad vertex list"},
                   {"set_free_handicap A1 pass", "? bad vertex list"},
                   {"set_free_handicap A1 Z9", "? syntax error"},
                   {"set_free_handicap a1 T19 k10", "="},
                   {"list_stones black", "= A1 K10 T19"},
                   {"clear_board", "="},
                   // Area count: stones and regions bordered by one colour only.
                   {"komi 6.5", "="},
                   {"final_score", "= W+6.5"},
                   {"play b D4", "="},
                   {"final_score", "= B+354.5"},
                   {"komi 0", "="},
                   {"play w Q16", "="},
                   {"final_score", "= 0"},
                   {"play w Q15", "="},
                   {"final_score", "= W+1"},
                   // The influence lead of a lone stone covers 21 points.
                   {"clear_board", "="},
                   {"gogame-lead", "= 0"},
                   {"play w K10", "="},
                   {"gogame-lead", "= W+21"},
                   {"showboard", "= \n   A B C D E F G H J K L M N O P Q R S T\n19 . . *"},
                   {"gogame-analyse", "= Game_stage *"},
                   {"gogame-analyse extra", "? syntax error"},
               });
}

TEST(Gtp, LoadsgfReplaysTheSetupAndTheMoves) {
    CheckTable("GtpLoadsgf",
               {
                   {"play w K10", "="},
                   {"loadsgf game.sgf", "= black"},
                   {"list_stones black", "= D16 Q4 Q16"},
                   {"list_stones white", "= D4 R3"},
                   {"final_score", "= W+4.5"}, // the file's komi
                   {"loadsgf game.sgf 2", "= black"},
                   {"list_stones black", "= D16 Q4"},
                   {"list_stones white", "= D4"},
                   {"undo", "="},
                   {"undo", "? cannot undo"}, // the setup stones stay
                   {"loadsgf game.sgf 1", "= white"},
                   {"loadsgf mixed.sgf", "= white"},
                   {"list_stones black", "= A1"},
                   {"list_stones white", "= B2"},
                   {"play b C3", "="},
                   // A refused file leaves the game as it was.
                   {"loadsgf illegal.sgf", "? cannot load file"},
                   {"loadsgf missing.sgf", "? cannot load file"},
                   {"loadsgf notsgf.sgf", "? cannot load file"},
                   {"list_stones black", "= A1 C3"},
                   {"loadsgf", "? syntax error"},
                   {"loadsgf game.sgf 0", "? syntax error"},
                   {"loadsgf game.sgf two", "? syntax error"},
               },
               {{"game.sgf", "(;GM[1]FF[4]SZ[19]KM[5.5]AB[dd][pp];W[dp];B[pd];W[qq])"},
                {"mixed.sgf", "(;GM[1]FF[4]SZ[19]AB[as]AW[br]PL[W])"},
                {"illegal.sgf", "(;GM[1]FF[4]SZ[19];B[dd];W[dd])"},
                {"notsgf.sgf", "hello"}});
}

TEST(Gtp, BadInputOfAnyLengthIsAnswered) {
    TempDir dir("GtpLong");
    const std::string longWord(100000, 'x');
    const std::string input = longWord + "\n" + "play b " + std::string(70000, 'A') + "\n" +
                              std::string("pl\0ay b D4", 10) + "\n" + "list_stones black\n";
    EngineRun run = RunGtp(dir.path, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Responses(run.out),
              (std::vector<std::string>{"? unknown command", "? syntax error", "=", "= D4"}));
}

// Reads the vertex of a "= V" answer.
std::string Vertex(const std::string& answer) {
    return answer.size() > 2 ? answer.substr(2) : "";
}

// Tells whether a list answer holds the vertex as one of its words.
bool Lists(const std::string& answer, const std::string& vertex) {
    return (" " + answer + " ").find(" " + vertex + " ") != std::string::npos;
}

TEST(Gtp, GenmoveIsTheMachineMoveAndRegGenmoveLeavesNoTrace) {
    TempDir dir("GtpGenmove");
    // A game of the machine against itself, with White to move twice.
    const std::string plain = "genmove b\ngenmove w\ngenmove w\ngenmove b\ngenmove w\n"
                              "list_stones black\nlist_stones white\n";
    // The same game with the queries that must leave no trace before every
    // move: the move the machine would play, the analysis, the lead.
    std::string asked;
    for (const char* c : {"b", "w", "w", "b", "w"})
        asked +=
            std::string("reg_genmove ") + c + "\ngogame-analyse\ngogame-lead\ngenmove " + c + "\n";
    asked += "list_stones black\nlist_stones white\n";
    std::vector<std::string> p = Responses(RunGtp(dir.path, plain, "7").out);
    std::vector<std::string> a = Responses(RunGtp(dir.path, asked, "7").out);
    ASSERT_EQ(p.size(), 7u);
    ASSERT_EQ(a.size(), 22u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a[4 * i], a[4 * i + 3]) << "reg_genmove and genmove differ at move " << i + 1;
        EXPECT_EQ(a[4 * i + 3], p[i]) << "a query changed the game before move " << i + 1;
        EXPECT_EQ(a[4 * i + 1].substr(0, 13), "= Game_stage ");
        EXPECT_NE(p[i], "= resign");
        EXPECT_EQ(p[i].substr(0, 2), "= ");
    }
    EXPECT_EQ(a[20], p[5]);
    EXPECT_EQ(a[21], p[6]);
    // Every move of the machine stands on the board in its colour.
    for (int i : {0, 3})
        if (Vertex(p[i]) != "pass") {
            EXPECT_TRUE(Lists(p[5], Vertex(p[i]))) << p[i];
        }
    for (int i : {1, 2, 4})
        if (Vertex(p[i]) != "pass") {
            EXPECT_TRUE(Lists(p[6], Vertex(p[i]))) << p[i];
        }
}

// The GTP vertex of a point, "pass" for (0, 0).
std::string VertexTextOf(int x, int y) {
    if (x == 0) return "pass";
    return std::string(1, ColLetters[x]) + std::to_string(y);
}

TEST(Gtp, GenmovePlaysTheConsolesMachineGame) {
    // The console with the machine on both sides, stopped by Escape after a
    // while; its whole game is in the history file written at quit.
    TempDir dir("GtpConsole");
    CopyDataFile("JOSEKI.JOS", dir.path);
    CopyDataFile("MESSAGE.TXT", dir.path);
    std::filesystem::create_directories(dir.path + "/gam");
    RunResult console = RunHeadless(dir.path, {"--seed", "7", "--keys", "01<after:150000><Esc>0"});
    ASSERT_EQ(console.status, 0) << console.err;
    GameRecord record;
    std::string reason;
    ASSERT_TRUE(ReadGameRecord(dir.path + "/gam/TEMPHIST.GAM", record, reason)) << reason;
    ASSERT_GE(record.Lines.size(), 10u);
    std::string input;
    for (const RecordLine& l : record.Lines)
        input += std::string("genmove ") + (l.Move.ColourCh == 'W' ? "w" : "b") + "\n";
    std::vector<std::string> answers = Responses(RunGtp(dir.path, input, "7").out);
    ASSERT_EQ(answers.size(), record.Lines.size());
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i], "= " + VertexTextOf(record.Lines[i].X, record.Lines[i].Y))
            << "move " << i + 1;
}

TEST(Gtp, RefereePlaysTwoEnginesAndSumsUp) {
    TempDir dir("GtpReferee");
    const std::string engine = std::string(GOGAME_BINARY) + " --gtp --seed ";
    EngineRun run = RunProgram(dir.path,
                               {"/bin/sh", "-c",
                                "python3 " GOGAME_SOURCE_DIR "/tools/gtp_referee.py --games 2 "
                                "--max-moves 30 --check-stones --sgf-dir games '" +
                                    engine + "1' '" + engine + "2'"},
                               "");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("game 1: gogame 1 (B) vs gogame 2 (W): "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("game 2: gogame 2 (B) vs gogame 1 (W): "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("summary: 2 games; "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("illegal moves 0; engine errors 0"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/games/game002.sgf"));
}

// Finds GNU Go, which the Debian package installs in /usr/games.
std::string GnuGo() {
    for (const char* p : {"/usr/games/gnugo", "/usr/bin/gnugo", "/usr/local/bin/gnugo"})
        if (access(p, X_OK) == 0) return p;
    return "";
}

// A game as GTP play commands, with both colours' stones listed after every
// move.
std::string ReplayCommands(const BoardState& b) {
    std::string cmds = "boardsize 19\nclear_board\n";
    for (int i = 1; i < b.MoveListNext; ++i) {
        int16_t x = 0, y = 0;
        UnpackPoint(b.MoveList[static_cast<size_t>(i)], x, y);
        cmds += std::string("play ") +
                (b.MoveColours[static_cast<size_t>(i)] == 'W' ? "w " : "b ") + VertexTextOf(x, y) +
                "\nlist_stones black\nlist_stones white\n";
    }
    return cmds;
}

// The answers with the vertices of each list in one order.
std::vector<std::string> Normalised(const std::string& out) {
    std::vector<std::string> r = Responses(out);
    for (std::string& a : r) {
        std::istringstream in(a);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.size() > 1) std::sort(words.begin() + 1, words.end());
        a.clear();
        for (const std::string& w : words) a += (a.empty() ? "" : " ") + w;
    }
    return r;
}

TEST(Gtp, RulesAgreeWithGnuGoOnReplayedGames) {
    const std::string gnugo = GnuGo();
    if (gnugo.empty()) GTEST_SKIP() << "GNU Go is not installed (Debian package gnugo)";
    TempDir dir("GtpRules");
    std::vector<std::string> games;
    // The sample games, whole.
    for (const std::filesystem::path& f : SampleGameFiles()) {
        TestGame t;
        NewAnalysisGame(*t);
        int played = 0;
        std::string error;
        ASSERT_TRUE(PlayStoredGame(*t, f.string(), -1, played, error)) << error;
        games.push_back(ReplayCommands(t->b));
    }
    ASSERT_FALSE(games.empty()) << "no sample games found";
    // Random games that fill the board with captures and kos.
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        TestGame t;
        NewAnalysisGame(*t);
        std::mt19937 rng(seed);
        for (int i = 0; i < 350; ++i) PlayRandomMove(*t, rng, false);
        games.push_back(ReplayCommands(t->b));
    }
    for (size_t i = 0; i < games.size(); ++i) {
        std::vector<std::string> ours = Normalised(RunGtp(dir.path, games[i]).out);
        std::vector<std::string> theirs =
            Normalised(RunProgram(dir.path, {gnugo, "--mode", "gtp"}, games[i]).out);
        ASSERT_EQ(ours.size(), theirs.size()) << "game " << i;
        for (size_t k = 0; k < ours.size(); ++k)
            ASSERT_EQ(ours[k], theirs[k]) << "game " << i << ", answer " << k;
    }
}

TEST(Gtp, LoadedProfessionalGamesAgreeWithGnuGo) {
    const std::string gnugo = GnuGo();
    const std::filesystem::path games = "/usr/share/goban"; // goban-original-games
    if (gnugo.empty() || !std::filesystem::is_directory(games))
        GTEST_SKIP() << "needs GNU Go and the professional games of goban-original-games";
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(games)) {
        const std::string ext = e.path().extension().string();
        if (ext == ".sgf" || ext == ".mgt") files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
#ifdef __SANITIZE_ADDRESS__
    // Every tenth game is enough where the sanitizers slow each move down.
    std::vector<std::string> some;
    for (size_t i = 0; i < files.size(); i += 10) some.push_back(files[i]);
    files.swap(some);
#endif
    std::string cmds;
    for (const std::string& f : files)
        cmds += "loadsgf " + f + "\nlist_stones black\nlist_stones white\n";
    TempDir dir("GtpProGames");
    std::vector<std::string> ours = Normalised(RunGtp(dir.path, cmds).out);
    std::vector<std::string> theirs =
        Normalised(RunProgram(dir.path, {gnugo, "--mode", "gtp"}, cmds).out);
    ASSERT_EQ(ours.size(), 3 * files.size());
    ASSERT_EQ(theirs.size(), ours.size());
    // A few records hold a move onto an occupied point, which GNU Go's loader
    // places anyway; every game the rules accept must end in GNU Go's position.
    size_t refused = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (ours[3 * i][0] == '?') {
            ++refused;
            continue;
        }
        EXPECT_EQ(ours[3 * i + 1], theirs[3 * i + 1]) << files[i];
        EXPECT_EQ(ours[3 * i + 2], theirs[3 * i + 2]) << files[i];
    }
    EXPECT_LE(refused, 5u);
}

// clear_board, boardsize and loadsgf make the game new in place: the
// machine's settings, the generator and the joseki library read once stay,
// and the game is as a new session's, so that it plays on as a new session
// with the same generator would.  The library is read once: genmove reads
// it, and reg_genmove and every copy of the engine share it.
TEST(Gtp, NewGameKeepsTheSessionsGeneratorAndLibrary) {
    InFreshDir here("GtpNewGame");
    CopyDataFile("JOSEKI.JOS", here.dir);
    const std::string sgf = here.dir + "/short.sgf";
    WriteFile(sgf, "(;FF[4]GM[1]SZ[19];B[pd];W[dp];B[pp])");
    for (const std::string& command :
         std::vector<std::string>{"clear_board", "boardsize 19", "loadsgf " + sgf}) {
        SCOPED_TRACE(command);
        GtpSession s(7);
        GtpFrontEnd gtp(s);
        ASSERT_EQ(gtp.Execute("play b D4"), "=\n\n");
        ASSERT_EQ(gtp.Execute("genmove w").rfind("= ", 0), 0u);
        const Session* game = &s.g();
        const JosekiLibrary* library = s.g().mv.Joseki.get();
        ASSERT_TRUE(s.g().op.JosekiLoaded);
        ASSERT_GT(library->JosekiCount, 0);
        ASSERT_EQ(gtp.Execute("reg_genmove b").rfind("= ", 0), 0u);
        EXPECT_EQ(s.g().mv.Joseki.get(), library) << "reg_genmove read the library again";
        EXPECT_EQ(GtpMoveCopy(s, Black).mv.Joseki.get(), library);
        const EngineRandom random = s.g().Random;

        const std::string answer = gtp.Execute(command);
        ASSERT_EQ(answer.rfind("=", 0), 0u) << answer;
        EXPECT_EQ(&s.g(), game);
        EXPECT_EQ(s.g().mv.Joseki.get(), library);
        EXPECT_TRUE(s.g().op.JosekiLoaded);
        EXPECT_EQ(s.g().Random, random);

        GtpSession fresh(7);
        fresh.g().Random = random;
        GtpFrontEnd freshGtp(fresh);
        ASSERT_EQ(freshGtp.Execute(command), answer);
        EXPECT_EQ(BoardText(s.g().b), BoardText(fresh.g().b));
        for (const char* next : {"genmove b", "genmove w", "genmove b", "genmove w"})
            EXPECT_EQ(gtp.Execute(next), freshGtp.Execute(next)) << next;
        EXPECT_EQ(s.g().Random, fresh.g().Random);
    }
}

} // namespace
} // namespace go::test
