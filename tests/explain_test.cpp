// "Why did it play there?" through the real program: --explain names the
// point that GTP's genmove plays after loadsgf of the same record, its maps,
// noise, candidates and breakdowns agree with each other, GTP's
// gogame-explain leaves the game as it was, and what cannot be explained is
// refused.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/rules.h"
#include "platform/headless_platform.h"
#include "records/game_record.h"
#include "records/record_player.h"
#include "records/session.h"
#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

// What a run of a program gave.
// Runs a program in dir with input on standard input.
ProgramRun RunIn(const std::string& dir, std::vector<std::string> argv,
                 const std::string& input = "") {
    return RunProgram(dir, std::move(argv), input);
}

std::string Gamtool() {
    return (fs::path(GOGAME_BINARY).parent_path() / "gamtool").string();
}

ProgramRun Explain(const std::string& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {GOGAME_BINARY, "--explain"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunIn(dir, argv);
}

ProgramRun Gtp(const std::string& dir, const std::string& seed, const std::string& input) {
    return RunIn(dir, {GOGAME_BINARY, "--gtp", "--seed", seed}, input);
}

using Map = std::vector<std::vector<int>>; // [x][y], 1..19

// The text of --explain read back as a program would read it.
struct Explanation {
    std::vector<std::string> header; // the first line, Game_stage and Sides_done
    std::vector<std::string> mapNames;
    std::vector<Map> maps;
    Map noise;
    std::vector<std::vector<int>> cands; // k X Y SCORE MERIT
    std::vector<std::string> chosen;     // X Y VERTEX
    std::vector<std::string> reasons;    // the part for people, less the record's move
    std::vector<std::string> played;     // "Played in the record: ..." and its breakdown
    std::vector<std::string> programs;   // the lines after FOR PROGRAMS
};

// Reads the 19 lines of a map after line i.
Map ReadMap(const std::vector<std::string>& lines, size_t& i) {
    Map m(20, std::vector<int>(20, 0));
    for (int y = 19; y >= 1; --y) {
        const std::vector<std::string> w = Words(lines.at(++i));
        EXPECT_EQ(w.size(), 19u) << "row " << y << ": " << lines[i];
        for (int x = 1; x <= 19 && x <= static_cast<int>(w.size()); ++x)
            m[x][y] = std::stoi(w[x - 1]);
    }
    return m;
}

Explanation Parse(const std::string& text) {
    Explanation e;
    const std::vector<std::string> lines = Lines(text);
    const size_t programs = std::find(lines.begin(), lines.end(), "FOR PROGRAMS") - lines.begin();
    EXPECT_LT(programs, lines.size()) << text.substr(0, 200);
    if (!lines.empty()) e.header.push_back(lines[0]);
    for (size_t i = 1; i < programs && i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("Played in the record: ", 0) == 0) {
            e.played.push_back(l);
            if (l.find(", merit ") != std::string::npos && i + 1 < programs)
                e.played.push_back(lines[++i]);
        } else if (!l.empty()) {
            e.reasons.push_back(l);
        }
    }
    for (size_t i = programs + 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        e.programs.push_back(l);
        if (i < programs + 3) {
            e.header.push_back(l);
        } else if (l.rfind("MAP ", 0) == 0) {
            e.mapNames.push_back(l.substr(4));
            e.maps.push_back(ReadMap(lines, i));
        } else if (l == "NOISE") {
            e.noise = ReadMap(lines, i);
        } else if (l.rfind("CAND ", 0) == 0) {
            std::vector<int> c;
            for (const std::string& w : Words(l.substr(5))) c.push_back(std::stoi(w));
            e.cands.push_back(c);
        } else if (l.rfind("CHOSEN ", 0) == 0) {
            e.chosen = Words(l.substr(7));
        }
    }
    return e;
}

std::string VertexOf(int x, int y) {
    if (x == 0) return "pass";
    return std::string(1, ColLetters[x]) + std::to_string(y);
}

// The record's leading lines that are its set-up stones.
int SetupLines(const std::string& gam) {
    GameRecord r;
    std::string reason;
    EXPECT_TRUE(ReadGameRecord(gam, r, reason)) << reason;
    size_t n = 0;
    while (n < r.Lines.size() && r.Lines[n].Move.MoveNo == 1) ++n;
    return n >= 2 ? static_cast<int>(n) : 0;
}

int LineCount(const std::string& gam) {
    GameRecord r;
    std::string reason;
    EXPECT_TRUE(ReadGameRecord(gam, r, reason)) << reason;
    return static_cast<int>(r.Lines.size());
}

// Compares --explain's CHOSEN with a fresh GTP engine's genmove after
// loadsgf of the exported record, at every step-th position; the number of
// positions compared.
int CompareWithGenmove(const std::string& dir, const std::string& gam, int step) {
    const std::string sgf = dir + "/" + fs::path(gam).stem().string() + ".sgf";
    ProgramRun ex = RunIn(dir, {Gamtool(), "export", gam, "-o", sgf, "--force"});
    EXPECT_EQ(ex.status, 0) << ex.err;
    const int setup = SetupLines(gam), total = LineCount(gam);
    int compared = 0;
    for (int n = step; n <= total; n += step) {
        const std::string seed = std::to_string(1000 + n);
        ProgramRun e = Explain(dir, {gam, "--move", std::to_string(n), "--seed", seed});
        EXPECT_EQ(e.status, 0) << gam << " " << n << ": " << e.err;
        const Explanation x = Parse(e.out);
        const std::vector<std::string> words = Words(x.header.empty() ? "" : x.header[0]);
        EXPECT_EQ(words.size(), 8u) << e.out.substr(0, 200);
        if (words.size() != 8u || x.chosen.size() != 3u) continue;
        const std::string side = words[5] == "White" ? "white" : "black";
        ProgramRun g = Gtp(dir, seed,
                           "loadsgf " + sgf + " " + std::to_string(n + 1 - setup) + "\ngenmove " +
                               side + "\n");
        const std::vector<std::string> a = GtpAnswers(g.out);
        EXPECT_EQ(a.size(), 2u) << g.out << g.err;
        if (a.size() != 2u) continue;
        EXPECT_EQ(a[0], "= " + side) << gam << " move " << n;
        EXPECT_EQ(a[1], "= " + x.chosen[2]) << gam << " move " << n << " seed " << seed;
        ++compared;
    }
    return compared;
}

TEST(Explain, ChosenIsWhatGenmovePlaysOnTheShippedGames) {
    const std::string dir = FreshDir("ExplainShipped");
    int compared = 0;
    for (const fs::path& f : SampleGameFiles()) compared += CompareWithGenmove(dir, f.string(), 10);
    EXPECT_GE(compared, 20);
}

TEST(Explain, ChosenIsWhatGenmovePlaysOnProfessionalGames) {
    const fs::path games = "/usr/share/goban"; // goban-original-games
    if (!fs::is_directory(games))
        GTEST_SKIP() << "needs the professional games of goban-original-games";
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(games)) {
        const std::string ext = e.path().extension().string();
        if (ext == ".sgf" || ext == ".mgt") files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 10u);
    // Ten games spread over the collection, imported through the rules.
    const std::string dir = FreshDir("ExplainPro");
    std::vector<std::string> args = {Gamtool(), "import"};
    for (size_t i = 0; i < 10; ++i) args.push_back(files[i * files.size() / 10]);
    args.insert(args.end(), {"-o", dir + "/gam"});
    ProgramRun imp = RunIn(dir, args);
    std::vector<std::string> gams;
    for (const auto& e : fs::directory_iterator(dir + "/gam")) gams.push_back(e.path().string());
    std::sort(gams.begin(), gams.end());
    ASSERT_GE(gams.size(), 8u) << imp.out << imp.err;
#ifdef __SANITIZE_ADDRESS__
    // Every fiftieth position is enough where the sanitizers slow each run down.
    const int step = 50;
#else
    const int step = 10;
#endif
    int compared = 0;
    for (const std::string& g : gams) compared += CompareWithGenmove(dir, g, step);
    EXPECT_GE(compared, 3 * static_cast<int>(gams.size()));
}

// Checks one breakdown line "E10  63 = base 3 + attack-links 60" against
// the maps: it names every step that changed the point, each by its change,
// and the changes add up to the final merit.  Gives the point and merit.
std::pair<Point, int> CheckBreakdown(const Explanation& e, const std::string& l) {
    const std::vector<std::string> w = Words(l);
    EXPECT_GE(w.size(), 5u) << l;
    if (w.size() < 5u || e.maps.size() != StepNames.size()) return {Point{}, 0};
    const Point p = P(w[0]);
    const int merit = std::stoi(w[1]);
    EXPECT_EQ(merit, e.maps.back()[p.X][p.Y]) << l;
    EXPECT_EQ(w[2], "=") << l;
    // "base 3", then "+ step n" or "- step n".
    std::map<std::string, int> said{{w[3], std::stoi(w[4])}};
    int sum = said[w[3]];
    EXPECT_EQ((w.size() - 5) % 3, 0u) << l;
    for (size_t i = 5; i + 2 < w.size(); i += 3) {
        EXPECT_TRUE(w[i] == "+" || w[i] == "-") << l;
        const int change = (w[i] == "-" ? -1 : 1) * std::stoi(w[i + 2]);
        said[w[i + 1]] = change;
        sum += change;
    }
    EXPECT_EQ(sum, merit) << l;
    int prev = 0;
    for (size_t s = 0; s < StepNames.size(); ++s) {
        const int change = e.maps[s][p.X][p.Y] - prev;
        prev = e.maps[s][p.X][p.Y];
        if (s == 0 || change != 0) {
            EXPECT_EQ(said.count(StepNames[s]), 1u) << l << ": " << StepNames[s];
            EXPECT_EQ(said[StepNames[s]], change) << l << ": " << StepNames[s];
        } else {
            EXPECT_EQ(said.count(StepNames[s]), 0u) << l << ": " << StepNames[s];
        }
    }
    return {p, merit};
}

// Checks that the parts of one explanation agree with each other.
void CheckConsistent(const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    const Explanation e = Parse(text);
    ASSERT_EQ(e.header.size(), 3u);
    EXPECT_EQ(e.header[1].rfind("Game_stage ", 0), 0u);
    EXPECT_TRUE(e.header[2] == "Sides_done 0" || e.header[2] == "Sides_done 1") << e.header[2];
    ASSERT_EQ(e.mapNames, StepNames);
    ASSERT_EQ(e.cands.size(), 6u);
    ASSERT_EQ(e.chosen.size(), 3u);
    const Map& last = e.maps.back();
    // The noise is round(3r - 1) for r in [0, 1).
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
            EXPECT_GE(e.noise[x][y], -1);
            EXPECT_LE(e.noise[x][y], 2);
        }
    // Each candidate's score is its final merit plus its noise, and none is
    // left out that scored higher.
    EXPECT_EQ(e.cands[0], (std::vector<int>{0, 0, 0, 0, e.cands[0][4]}));
    int lowest = 1 << 30;
    for (int k = 1; k <= 5; ++k) {
        const std::vector<int>& c = e.cands[static_cast<size_t>(k)];
        ASSERT_EQ(c.size(), 5u);
        EXPECT_EQ(c[0], k);
        if (c[1] == 0) continue;
        EXPECT_EQ(c[3], last[c[1]][c[2]] + e.noise[c[1]][c[2]]) << "candidate " << k;
        lowest = std::min(lowest, c[3]);
    }
    // The chosen point is the first candidate above passing and every
    // candidate before it.
    size_t best = 0;
    for (size_t k = 1; k < 6; ++k)
        if (e.cands[k][4] > e.cands[best][4]) best = k;
    EXPECT_EQ(e.chosen[0], std::to_string(e.cands[best][1]));
    EXPECT_EQ(e.chosen[1], std::to_string(e.cands[best][2]));
    EXPECT_EQ(e.chosen[2], VertexOf(e.cands[best][1], e.cands[best][2]));
    // Ten breakdowns, by falling merit; each names the steps that changed
    // the point, and their changes add up to its final merit.
    std::vector<std::string> breakdowns;
    for (const std::string& l : e.reasons)
        if (Words(l).size() > 2 && Words(l)[2] == "=") breakdowns.push_back(l);
    ASSERT_EQ(breakdowns.size(), 10u) << text.substr(0, text.find("FOR PROGRAMS"));
    int before = 1 << 30;
    for (const std::string& l : breakdowns) {
        const int merit = CheckBreakdown(e, l).second;
        EXPECT_LE(merit, before) << l;
        before = merit;
    }
    // No point of the board has more merit than the tenth unless it is listed
    // (a stone keeps merit 0).
    if (before > 0)
        for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 19; ++y)
                if (last[x][y] > before) {
                    const std::string v = VertexOf(x, y);
                    EXPECT_TRUE(std::any_of(breakdowns.begin(), breakdowns.end(),
                                            [&](const std::string& l) { return Words(l)[0] == v; }))
                        << v << " has merit " << last[x][y];
                }
    // The candidates and passing are told for people as well.
    EXPECT_NE(text.find("Passing: look-ahead merit " + std::to_string(e.cands[0][4]) + "\n"),
              std::string::npos);
    EXPECT_NE(text.find("Chosen: " + e.chosen[2] + "\n"), std::string::npos);
    // For people the candidates come by falling score, the chosen one marked.
    std::vector<std::string> listed;
    for (const std::string& l : e.reasons)
        if (l.find("  score ") != std::string::npos) listed.push_back(l);
    int score = 1 << 30, marked = 0;
    for (const std::string& l : listed) {
        const std::vector<std::string> w = Words(l.substr(1));
        ASSERT_GE(w.size(), 3u) << l;
        EXPECT_LE(std::stoi(w[2]), score) << l;
        score = std::stoi(w[2]);
        if (l[0] == '*') {
            ++marked;
            EXPECT_EQ(w[0], e.chosen[2]) << l;
        }
    }
    EXPECT_EQ(marked, e.chosen[2] == "pass" ? 0 : 1);
    EXPECT_EQ(e.reasons.at(0).rfind(e.chosen[2] == "pass" ? "The machine passes: "
                                                          : "The machine plays " + e.chosen[2],
                                    0),
              0u)
        << e.reasons.at(0);
}

TEST(Explain, MapsNoiseCandidatesAndBreakdownsAgree) {
    const std::string dir = FreshDir("ExplainParts");
    const std::string gam = std::string(GOGAME_SOURCE_DIR) + "/data/gam/";
    for (const auto& [file, move] :
         std::vector<std::pair<std::string, std::string>>{{"KOFIGHT.GAM", "40"},
                                                          {"KOFIGHT.GAM", "98"},
                                                          {"HANDI9.GAM", "9"},
                                                          {"HANDI2.GAM", "60"},
                                                          {"LADDER.GAM", "0"},
                                                          {"SNAPBACK.GAM", "18"}}) {
        ProgramRun r = Explain(dir, {gam + file, "--move", move, "--seed", "3"});
        ASSERT_EQ(r.status, 0) << file << " " << move << ": " << r.err;
        EXPECT_EQ(r.out.rfind("explain " + gam + file + " move " + move + " side ", 0), 0u)
            << r.out.substr(0, 100);
        CheckConsistent(r.out, file + " move " + move);
    }
    // The empty board: Black to move, the corners and sides give merit.
    ProgramRun empty = Explain(dir, {gam + "LADDER.GAM", "--move", "0", "--seed", "3"});
    const Explanation e = Parse(empty.out);
    EXPECT_EQ(e.header[0], "explain " + gam + "LADDER.GAM move 0 side Black seed 3");
    EXPECT_EQ(e.header[1], "Game_stage 0");
    EXPECT_EQ(e.header[2], "Sides_done 0");
    EXPECT_NE(e.maps[0], e.maps[2]) << "the opening gave no merit on the empty board";
    // While most of the board is unclaimed (a game stage of 150 or more) the
    // links are not attacked: that step leaves the map as the step before it.
    ProgramRun early =
        Explain(dir, {gam + "KOFIGHT.GAM", "--move", "40", "--seed", "3", "--tables"});
    const std::vector<std::string> lines = Lines(early.out);
    const auto tables = std::find(lines.begin(), lines.end(), "TABLES");
    ASSERT_NE(tables, lines.end());
    ASSERT_EQ(tables[1].rfind("Game_stage ", 0), 0u);
    EXPECT_GE(std::stoi(tables[1].substr(11)), 150);
    const Explanation x = Parse(early.out);
    ASSERT_EQ(x.maps.size(), StepNames.size());
    EXPECT_EQ(x.maps[7], x.maps[6]) << "attack-links ran at an early stage";
    EXPECT_NE(x.maps[11], x.maps[10]) << "boost-influence gave no merit at an early stage";
}

TEST(Explain, TheRecordsMoveHasItsBreakdownAndItsRankAmongTheLegalPoints) {
    const std::string dir = FreshDir("ExplainRecordMove");
    const std::string gam = std::string(GOGAME_SOURCE_DIR) + "/data/gam/";
    for (const auto& [file, move] : std::vector<std::pair<std::string, int>>{
             {"KOFIGHT.GAM", 40}, {"KOFIGHT.GAM", 97}, {"HANDI9.GAM", 9}, {"SNAPBACK.GAM", 18}}) {
        SCOPED_TRACE(file + " " + std::to_string(move));
        ProgramRun run = Explain(dir, {gam + file, "--move", std::to_string(move), "--seed", "5"});
        ASSERT_EQ(run.status, 0) << run.err;
        const Explanation e = Parse(run.out);
        GameRecord r;
        std::string reason;
        ASSERT_TRUE(ReadGameRecord(gam + file, r, reason)) << reason;
        const RecordLine& next = r.Lines.at(static_cast<size_t>(move));
        ASSERT_EQ(e.played.size(), 2u) << run.out.substr(0, 900);
        const std::vector<std::string> w = Words(e.played[0]);
        // Played in the record: F11, merit 12, rank 37 of 301
        ASSERT_EQ(w.size(), 11u) << e.played[0];
        EXPECT_EQ(w[4], VertexOf(next.X, next.Y) + ",");
        const auto [p, merit] = CheckBreakdown(e, e.played[1]);
        EXPECT_EQ(VertexOf(p.X, p.Y), VertexOf(next.X, next.Y));
        EXPECT_EQ(w[6], std::to_string(merit) + ",");
        // The rank counts the legal points of higher final merit, as the
        // rules judge the position the record left.
        HeadlessPlatform plat({}, HeadlessOptions{});
        auto g = std::make_unique<Session>(plat);
        NewAnalysisGame(*g);
        int played = 0;
        ASSERT_TRUE(PlayGameRecord(*g, r, move, played, reason)) << reason;
        const Colour side = Words(e.header[0])[5] == "White" ? White : Black;
        g->b.SideToMove = side;
        g->b.Opponent = side == Black ? White : Black;
        int legal = 0, higher = 0;
        for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 19; ++y)
                if (LegalMove(*g, x, y)) {
                    ++legal;
                    if (e.maps.back()[x][y] > merit) ++higher;
                }
        EXPECT_EQ(w[8], std::to_string(higher + 1));
        EXPECT_EQ(w[10], std::to_string(legal));
    }
    // At the end of the record there is no next move to tell.
    ProgramRun end = Explain(dir, {gam + "LADDER.GAM", "--seed", "5"});
    EXPECT_TRUE(Parse(end.out).played.empty());
}

TEST(Explain, TheGlossaryNamesEveryStep) {
    const std::string dir = FreshDir("ExplainGlossary");
    ProgramRun run = Explain(dir, {std::string(GOGAME_SOURCE_DIR) + "/data/gam/HANDI2.GAM",
                                   "--move", "20", "--seed", "1"});
    const Explanation e = Parse(run.out);
    const auto at =
        std::find(e.reasons.begin(), e.reasons.end(), "The steps, and what each gives merit to:");
    ASSERT_NE(at, e.reasons.end());
    ASSERT_EQ(e.reasons.end() - at, static_cast<long>(StepNames.size()) + 1);
    for (size_t i = 0; i < StepNames.size(); ++i) {
        const std::vector<std::string> w = Words(at[static_cast<long>(i) + 1]);
        ASSERT_GE(w.size(), 4u) << at[static_cast<long>(i) + 1];
        EXPECT_EQ(w[0], StepNames[i]);
    }
}

TEST(Explain, TablesShowWhatTheStepsWorkedFrom) {
    const std::string dir = FreshDir("ExplainTables");
    const std::string gam = std::string(GOGAME_SOURCE_DIR) + "/data/gam/KOFIGHT.GAM";
    ProgramRun plain = Explain(dir, {gam, "--move", "50", "--seed", "9"});
    ProgramRun tables = Explain(dir, {gam, "--move", "50", "--seed", "9", "--tables"});
    ASSERT_EQ(tables.status, 0) << tables.err;
    CheckConsistent(tables.out, "with tables");
    // The same move: the tables only add lines.
    EXPECT_EQ(Parse(plain.out).chosen, Parse(tables.out).chosen);
    const std::vector<std::string> lines = Lines(tables.out);
    auto at = [&](const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) - lines.begin();
    };
    const long board = at("BOARD"), analysis = at("TABLES"), units = at("UNIT_MAP"),
               groups = at("GROUP_MAP"), numbers = at("GROUP_NUMBER_MAP"), base = at("MAP base"),
               analyze = at("MAP analyze"), suicide = at("MAP suicide");
    EXPECT_TRUE(board < analysis && analysis < units && units < groups && groups < numbers &&
                numbers < base && base < analyze && analyze < suicide)
        << tables.out.substr(0, 400);
    // The position as showboard draws it after loadsgf of the record.
    const std::string sgf = dir + "/k.sgf";
    ASSERT_EQ(RunIn(dir, {Gamtool(), "export", gam, "-o", sgf}).status, 0);
    const std::vector<std::string> shown =
        GtpAnswers(Gtp(dir, "9", "loadsgf " + sgf + " 51\nshowboard\n").out);
    ASSERT_EQ(shown.size(), 2u);
    const std::vector<std::string> drawn = Lines(shown[1]);
    ASSERT_EQ(drawn.size(), 23u);
    for (size_t i = 1; i < drawn.size(); ++i)
        EXPECT_EQ(lines.at(static_cast<size_t>(board) + i), drawn[i]);
    EXPECT_EQ(lines.at(static_cast<size_t>(board) + 23).rfind("LAST_MOVE White ", 0), 0u);
    EXPECT_EQ(lines.at(static_cast<size_t>(board) + 24).rfind("ATTACKED_LINK ", 0), 0u);
    // The analysis tables in --analyse's form, the stage as this pass found it.
    EXPECT_EQ(lines.at(static_cast<size_t>(analysis) + 1).rfind("Game_stage ", 0), 0u);
    EXPECT_EQ(lines.at(static_cast<size_t>(analysis) + 2), "MovesPlayed 50");
    EXPECT_EQ(lines.at(static_cast<size_t>(analysis) + 3), "SideToMove Black");
    EXPECT_EQ(lines.at(static_cast<size_t>(analysis) + 4).rfind("BlackUnits ", 0), 0u);
    // After the analyze map, the side's groups and the approaches.
    EXPECT_EQ(lines.at(static_cast<size_t>(analyze) + 20).rfind("BlackGroups ", 0), 0u);
    EXPECT_NE(std::find(lines.begin() + analyze, lines.begin() + suicide,
                        "# Ind BPos SLPos Dist SLLn Vind"),
              lines.begin() + suicide);
}

TEST(Explain, GtpExplainAnswersTheSameAndLeavesTheGameAsItWas) {
    const std::string dir = FreshDir("ExplainGtp");
    // A game of the machine against itself, long enough for the opening to end.
    std::string plain, asked;
    const int moves = 36;
    for (int i = 0; i < moves; ++i) {
        const std::string c = i % 2 == 0 ? "b" : "w";
        plain += "genmove " + c + "\n";
        asked += std::string(i % 3 == 0 ? "gogame-explain\n" : "gogame-explain " + c + "\n") +
                 "genmove " + c + "\n";
    }
    plain += "showboard\n";
    asked += "showboard\n";
    const std::vector<std::string> p = GtpAnswers(Gtp(dir, "7", plain).out);
    const std::vector<std::string> a = GtpAnswers(Gtp(dir, "7", asked).out);
    ASSERT_EQ(p.size(), static_cast<size_t>(moves + 1));
    ASSERT_EQ(a.size(), static_cast<size_t>(2 * moves + 1));
    bool sidesDone = false;
    for (int i = 0; i < moves; ++i) {
        const std::string& ex = a[static_cast<size_t>(2 * i)];
        const std::string& move = a[static_cast<size_t>(2 * i + 1)];
        EXPECT_EQ(move, p[static_cast<size_t>(i)]) << "gogame-explain changed move " << i + 1;
        ASSERT_EQ(ex.rfind("= explain - move " + std::to_string(i) + " side " +
                               (i % 2 == 0 ? "Black" : "White") + " seed 7\n",
                           0),
                  0u)
            << ex.substr(0, 80);
        EXPECT_EQ(ex.find("\n\n"), std::string::npos);
        const Explanation e = Parse(ex.substr(2));
        ASSERT_EQ(e.chosen.size(), 3u);
        EXPECT_EQ("= " + e.chosen[2], move) << "move " << i + 1;
        if (e.header[2] == "Sides_done 1") {
            sidesDone = true;
            // The opening is over: its steps leave the base merits.
            EXPECT_EQ(e.maps[1], e.maps[0]);
            EXPECT_EQ(e.maps[2], e.maps[0]);
        }
        CheckConsistent(ex.substr(2) + "\n", "gtp move " + std::to_string(i + 1));
    }
    EXPECT_EQ(a.back(), p.back());
    EXPECT_TRUE(sidesDone) << "the opening did not end in " << moves << " moves";
}

TEST(Explain, GtpExplainAfterLoadsgfIsTheCommandLinesText) {
    const std::string dir = FreshDir("ExplainSame");
    const std::string gam = std::string(GOGAME_SOURCE_DIR) + "/data/gam/HANDI2.GAM";
    const std::string sgf = dir + "/h.sgf";
    ASSERT_EQ(RunIn(dir, {Gamtool(), "export", gam, "-o", sgf}).status, 0);
    ProgramRun cli = Explain(dir, {gam, "--move", "30", "--seed", "4"});
    const std::vector<std::string> a =
        GtpAnswers(Gtp(dir, "4", "loadsgf " + sgf + " 29\ngogame-explain\n").out);
    ASSERT_EQ(a.size(), 2u);
    // The same text after the first line, less its empty lines and the
    // record's move, which GTP does not know.
    auto withoutRecord = [](const std::string& text) {
        std::string out;
        const std::vector<std::string> lines = Lines(text);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("Played in the record: ", 0) == 0) {
                ++i; // its breakdown
                continue;
            }
            if (!lines[i].empty()) out += lines[i] + "\n";
        }
        return out;
    };
    const std::string want = withoutRecord(cli.out);
    const std::string got = a[1].substr(2) + "\n";
    EXPECT_EQ(got.substr(got.find('\n')), want.substr(want.find('\n')));
    EXPECT_EQ(got.substr(0, got.find('\n')), "explain - move 31 side White seed 4");
    // With "tables" GTP gives the blocks of --tables too.
    ProgramRun cliTables = Explain(dir, {gam, "--move", "30", "--seed", "4", "--tables"});
    const std::vector<std::string> t =
        GtpAnswers(Gtp(dir, "4", "loadsgf " + sgf + " 29\ngogame-explain white tables\n").out);
    ASSERT_EQ(t.size(), 2u);
    const std::string wantTables = withoutRecord(cliTables.out);
    const std::string gotTables = t[1].substr(2) + "\n";
    EXPECT_EQ(gotTables.substr(gotTables.find('\n')), wantTables.substr(wantTables.find('\n')));
    EXPECT_EQ(GtpAnswers(Gtp(dir, "4", "gogame-explain tables black\n").out).at(0),
              "? syntax error");
}

TEST(Explain, WhatCannotBeExplainedIsRefused) {
    const std::string dir = FreshDir("ExplainRefused");
    const std::string gam = std::string(GOGAME_SOURCE_DIR) + "/data/gam/";
    WriteFile(dir + "/NOTES.GAM", "these are notes, not a game\n");
    const int ladder = LineCount(gam + "LADDER.GAM");
    const std::string ladderPast = std::to_string(ladder + 1);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"NOTES.GAM"}, 1, "NOTES.GAM"},
        {{"MISSING.GAM"}, 1, "MISSING.GAM"},
        {{gam + "LADDER.GAM", "--move", ladderPast},
         1,
         "has " + std::to_string(ladder) + " move lines; --move " + ladderPast +
             " is past its end"},
        {{gam + "HANDI9.GAM", "--move", "4"}, 1, "set-up stones"},
        {{gam + "LADDER.GAM", "--seed", "-1"}, 2, "--seed needs a whole number"},
        {{gam + "LADDER.GAM", "--seed", "4294967296"}, 2, "--seed needs a whole number"},
        {{gam + "LADDER.GAM", "--seed", "x7"}, 2, "--seed needs a whole number"},
        {{gam + "LADDER.GAM", "--seed"}, 2, "incomplete option --seed"},
        {{gam + "LADDER.GAM", "--move", "two"}, 2, "--move needs a whole number"},
        {{gam + "LADDER.GAM", "--moves", "2"}, 2, "unknown or incomplete option --moves"},
        {{}, 2, "usage: gogame --explain FILE.GAM"},
    };
    for (const Case& c : cases) {
        ProgramRun r = Explain(dir, c.args);
        std::string args;
        for (const std::string& a : c.args) args += a + " ";
        EXPECT_EQ(r.status, c.status) << args << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << args << r.err;
        EXPECT_EQ(r.out, "") << args;
    }
    // Without a seed the seed varies; the one printed gives the same text.
    std::vector<std::string> seeds;
    std::string first;
    for (int i = 0; i < 3; ++i) {
        ProgramRun r = Explain(dir, {gam + "LADDER.GAM"});
        ASSERT_EQ(r.status, 0) << r.err;
        if (i == 0) first = r.out;
        seeds.push_back(Words(Lines(r.out).at(0)).back());
    }
    std::sort(seeds.begin(), seeds.end());
    EXPECT_NE(seeds.front(), seeds.back()) << "three runs drew the same seed";
    ProgramRun again =
        Explain(dir, {gam + "LADDER.GAM", "--seed", Words(Lines(first).at(0)).back()});
    EXPECT_EQ(again.out, first);
}

} // namespace
} // namespace go::test
