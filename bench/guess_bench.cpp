// Times what a guess of the replay's guess mode adds to the fetch of the
// stored move: the machine's view of the position before the move (a whole
// machine move on a copy of the engine, with a copy of the generator and
// the joseki library read once), at every tenth move of the sample games.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/game.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_view.h"
#include "platform/headless_platform.h"
#include "records/record_player.h"

namespace {

// One position with its own platform and game.
struct GuessPosition {
    std::unique_ptr<go::HeadlessPlatform> plat;
    std::unique_ptr<go::Game> game;
};

// Builds moves 10, 20, 30, ... of every sample game.
std::vector<GuessPosition> BuildGuessPositions() {
    namespace fs = std::filesystem;
    std::vector<GuessPosition> out;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(GOGAME_SOURCE_DIR) / "data" / "gam", ec))
        if (e.path().extension() == ".GAM") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        for (int moves = 10;; moves += 10) {
            GuessPosition p;
            p.plat = std::make_unique<go::HeadlessPlatform>(std::deque<go::ScriptToken>{},
                                                            go::HeadlessOptions{});
            p.game = std::make_unique<go::Game>(*p.plat);
            go::NewAnalysisGame(*p.game);
            int played = 0;
            std::string error;
            if (!go::PlayStoredGame(*p.game, f.string(), moves, played, error) || played < moves)
                break;
            out.push_back(std::move(p));
        }
    return out;
}

// The machine's view a guess computes, going round all positions.
void BM_GuessMachineView(benchmark::State& state) {
    static std::vector<GuessPosition> ps = BuildGuessPositions();
    const std::string path = std::string(GOGAME_SOURCE_DIR) + "/data/JOSEKI.JOS";
    std::shared_ptr<const go::JosekiLibrary> library;
    go::ViewMachineMove(*ps[0].game, go::Black, nullptr, path, false, &library);
    size_t i = 0;
    for (auto _ : state) {
        go::Game& g = *ps[i].game;
        const go::MachineView v = go::ViewMachineMove(g, g.b.SideToMove, library, path, false);
        benchmark::DoNotOptimize(v.Chosen);
        if (++i == ps.size()) i = 0;
    }
    state.SetLabel(std::to_string(ps.size()) + " positions");
}
BENCHMARK(BM_GuessMachineView)->Unit(benchmark::kMicrosecond);

} // namespace
