// Times one analysis pass (GoEnvir) on mid-game positions of the sample
// games in data/gam, or of fixed-seed random games of 120 moves when no
// sample game is there.  Build Release and run:
//   gogame_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/goenvir.h"
#include "batch/analyse_report.h"
#include "display/game.h"
#include "platform/headless_platform.h"
#include "records/record_player.h"

namespace {

// One position ready for the pass: its own platform and game.
struct Position {
    std::string name;
    std::unique_ptr<go::HeadlessPlatform> plat;
    std::unique_ptr<go::Game> game;
};

// Makes a game on its own headless platform with no keys.
Position NewPosition(const std::string& name) {
    Position p;
    p.name = name;
    p.plat = std::make_unique<go::HeadlessPlatform>(std::deque<go::ScriptToken>{},
                                                    go::HeadlessOptions{});
    p.game = std::make_unique<go::Game>(*p.plat);
    go::NewAnalysisGame(*p.game);
    return p;
}

// Builds the positions: moves 40, 60, 80, ... of every sample game, while
// the game lasts; else random games.
std::vector<Position> BuildPositions() {
    namespace fs = std::filesystem;
    std::vector<Position> out;
    std::vector<fs::path> files;
    std::error_code ec;
    fs::path dir = fs::path(GOGAME_SOURCE_DIR) / "data" / "gam";
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".GAM") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        for (int moves = 40;; moves += 20) {
            Position p = NewPosition(f.stem().string() + "/" + std::to_string(moves));
            int played = 0;
            std::string error;
            if (!go::PlayStoredGame(*p.game, f.string(), moves, played, error) || played < moves)
                break;
            out.push_back(std::move(p));
        }
    }
    if (out.empty()) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Position p = NewPosition("random" + std::to_string(seed) + "/120");
            std::mt19937 rng(seed);
            for (int i = 0; i < 120; ++i) go::PlayRandomMove(*p.game, rng, false);
            out.push_back(std::move(p));
        }
    }
    for (Position& p : out) go::GoEnvir(*p.game); // Game_stage as a previous pass leaves it
    return out;
}

std::vector<Position>& Positions() {
    static std::vector<Position> positions = BuildPositions();
    return positions;
}

// One pass per iteration, going round all positions.
void BM_GoEnvirAllPositions(benchmark::State& state) {
    std::vector<Position>& ps = Positions();
    size_t i = 0;
    for (auto _ : state) {
        go::GoEnvir(*ps[i].game);
        benchmark::DoNotOptimize(ps[i].game->an.Game_stage);
        if (++i == ps.size()) i = 0;
    }
    state.SetLabel(std::to_string(ps.size()) + " positions");
}
BENCHMARK(BM_GoEnvirAllPositions)->Unit(benchmark::kMicrosecond);

// One pass on a single position.
void GoEnvirPosition(benchmark::State& state, Position* p) {
    for (auto _ : state) {
        go::GoEnvir(*p->game);
        benchmark::DoNotOptimize(p->game->an.Game_stage);
    }
    state.SetLabel("stage " + std::to_string(p->game->an.Game_stage));
}

} // namespace

// Registers one benchmark per position besides the round over all of them.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (Position& p : Positions())
        benchmark::RegisterBenchmark(("BM_GoEnvir/" + p.name).c_str(), GoEnvirPosition, &p)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
