// The analysis report of a stored game and the timing of the analysis pass.
#include "batch/analyse_report.h"
#include "analysis/analysis_text.h"

#include <cctype>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "analysis/analysis_engine.h"
#include "analysis/goenvir.h"
#include "board/rules.h"
#include "platform/headless_platform.h"
#include "platform/output_check.h"
#include "platform/text_file.h"
#include "records/game_record.h"
#include "records/record_file.h"
#include "records/record_player.h"
#include "records/session.h"

namespace go {

namespace {

// The lines of the screen that hold text, for a message that stopped a pass.
std::string ScreenLines(Session& g) {
    std::string s;
    for (int r = 1; r <= ScreenRows; ++r) {
        std::string row = g.scr().RowBytes(r);
        size_t end = row.find_last_not_of(' ');
        if (end == std::string::npos) continue;
        s += "  " + row.substr(0, end + 1) + "\n";
    }
    return s;
}

// Runs a pass of the analysis; a consistency message that stops it is told
// on standard error, and the result is false.
template <typename Pass> bool RunStopping(Session& g, Pass pass) {
    try {
        pass();
        return true;
    } catch (const ConsistencyStop& e) {
        std::fprintf(stderr, "gogame: the analysis stopped at a consistency message:\n%s",
                     e.what());
    } catch (const ProgramExit&) {
        // A message waited for Enter, and there are no keys.
        std::fprintf(stderr, "gogame: the analysis stopped at a consistency message:\n%s",
                     ScreenLines(g).c_str());
    }
    return false;
}

// A bench position: the stored game it comes from and the number of moves
// played.
struct BenchPosition {
    std::string path;
    int moves = 0;
};

// Sets a game to the position of a bench entry.
bool SetUpBenchPosition(Session& g, const BenchPosition& p) {
    NewAnalysisGame(g);
    int played = 0;
    std::string error;
    return PlayStoredGame(g, p.path, p.moves, played, error);
}

} // namespace

// Loads a stored game, plays its first moves, runs the analysis pass and
// prints the tables.
int RunAnalyse(const CommandLine& cl) {
    const std::string& file = cl.File;
    const int moves = cl.Moves;
    std::string checkError;
    if (!CheckGameRecord(ResolvePath(file), checkError)) {
        std::fprintf(stderr, "gogame: %s\n", EscapeControl(checkError).c_str());
        return 1;
    }
    if (moves < -1) {
        std::fprintf(stderr, "gogame: --move needs a number of moves of 0 or more\n");
        return 1;
    }
    HeadlessPlatform plat({}, HeadlessOptions{});
    auto g = std::make_unique<Session>(plat);
    NewAnalysisGame(*g);
    int played = 0;
    std::string error;
    bool stored = true;
    if (!RunStopping(*g, [&] {
            stored = PlayStoredGame(*g, plat.FilePath(file), moves, played, error);
            if (stored) AnalysePosition(*g);
        }))
        return 1;
    if (!stored) {
        std::fprintf(stderr, "gogame: %s\n", EscapeControl(error).c_str());
        return 1;
    }
    OutputCheck out(stdout);
    out.Write(AnalysisReport(*g));
    return out.Finish("gogame", 0);
}

// Times the analysis pass at fixed positions of the games and prints a
// signature of the tables it builds.
int RunBench(const std::vector<std::filesystem::path>& files) {
    std::vector<BenchPosition> positions;
    for (const std::filesystem::path& f : files)
        for (int m = 40; m <= 400; m += 40) positions.push_back({f.string(), m});

    HeadlessPlatform plat({}, HeadlessOptions{});
    auto g = std::make_unique<Session>(plat);
    constexpr int Repeats = 200;
    uint32_t signature = 0;
    double totalUs = 0;
    int passes = 0, used = 0;
    const bool done = RunStopping(*g, [&] {
        for (const BenchPosition& p : positions) {
            if (!SetUpBenchPosition(*g, p)) continue;
            if (g->b.MoveListNext - 1 < p.moves) continue; // the game is shorter
            GoEnvir(*g); // gives Game_stage its value for this position
            auto start = std::chrono::steady_clock::now();
            for (int r = 0; r < Repeats; ++r) GoEnvir(*g);
            auto end = std::chrono::steady_clock::now();
            totalUs += std::chrono::duration<double, std::micro>(end - start).count();
            passes += Repeats;
            ++used;
            signature = AnalysisSignature(*g, signature);
        }
    });
    if (!done) return 1;
    if (used == 0) {
        std::fprintf(stderr, "gogame: the analysis bench timed no position: no game reaches "
                             "move 40\n");
        return 1;
    }
    std::printf("Positions: %d (sample games)\n", used);
    std::printf("Passes: %d\n", passes);
    std::printf("Total time: %.1f ms\n", totalUs / 1000.0);
    std::printf("Per pass: %.1f us\n", totalUs / passes);
    std::printf("Signature: %08x\n", signature);
    return 0;
}

} // namespace go
