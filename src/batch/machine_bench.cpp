// "gogame --bench [DIR]": one whole machine move at every 10th position of
// the shipped sample games (or of the games in DIR), with a fixed seed; the
// compute time per move and a signature of the chosen points.
#include "batch/machine_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "analysis/goenvir.h"
#include "batch/analyse_report.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_move.h"
#include "platform/headless_platform.h"
#include "records/joseki_file.h"
#include "records/record_player.h"
#include "records/session.h"

namespace go {

namespace {

constexpr int PositionStep = 10;
constexpr uint32_t BenchSeed = 20261218;

// An in-memory screen that finds the data files beside the program, as the
// terminal does, so the bench follows the shipped joseki library.
class BenchPlatform : public HeadlessPlatform {
  public:
    BenchPlatform() : HeadlessPlatform({}, HeadlessOptions{}) {}
    std::string DataFilePath(const std::string& name) override { return ProgramDataPath(name); }
};

// Mixes the bytes of a value into an FNV-1a hash.
uint64_t Mix(uint64_t h, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= 1099511628211ULL;
    }
    return h;
}

// The nearest-rank percentile q (0..1) of the values.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double rank = std::ceil(q * static_cast<double>(v.size()));
    const size_t i = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return v[std::min(i, v.size() - 1)];
}

} // namespace

// Runs the machine move at the bench positions and prints its figures.
int RunMachineBench(const std::string& dir) {
    const std::vector<std::filesystem::path> files =
        dir.empty() ? SampleGameFiles() : GameFilesIn(dir);
    if (files.empty()) {
        std::fprintf(stderr, "gogame: no game records (.GAM) in %s\n",
                     dir.empty() ? "the sample games folder" : dir.c_str());
        return 1;
    }
    BenchPlatform plat;
    auto g = std::make_unique<Session>(plat);
    std::vector<double> times;
    uint64_t signature = 14695981039346656037ULL;
    for (const std::filesystem::path& file : files) {
        for (int m = PositionStep;; m += PositionStep) {
            NewAnalysisGame(*g);
            int played = 0;
            std::string error;
            if (!PlayStoredGame(*g, file.string(), m, played, error)) {
                if (!error.empty()) std::fprintf(stderr, "gogame: %s\n", error.c_str());
                break;
            }
            if (played < m) break;
            // A previous pass leaves Game_stage as the console's last move would.
            GoEnvir(*g);
            LoadJoseki(*g);
            plat.Seed(BenchSeed + static_cast<uint32_t>(m));
            const auto start = std::chrono::steady_clock::now();
            try {
                ChooseMachineMove(*g);
            } catch (const ConsistencyStop& e) {
                std::fprintf(stderr,
                             "gogame: %s move %d: the machine move stopped at a message:\n%s",
                             file.filename().string().c_str(), m, e.what());
                return 1;
            } catch (const ProgramExit&) {
                // A message waited for a key, and the bench has none.
                std::fprintf(stderr, "gogame: %s move %d: the machine move stopped at a message\n",
                             file.filename().string().c_str(), m);
                return 1;
            }
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            const MoveRec& r = g->b.LastMove;
            const std::string point =
                r.ColCh == 'X' ? "pass" : std::string(1, r.ColCh) + std::to_string(r.Row);
            std::printf("%s %d %s\n", file.filename().string().c_str(), m, point.c_str());
            signature = Mix(Mix(signature, static_cast<unsigned char>(r.ColCh)),
                            static_cast<uint32_t>(r.Row));
        }
    }
    double maxMs = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    std::printf("positions: %zu\n", times.size());
    std::printf("median_ms: %.3f\n", Percentile(times, 0.5));
    std::printf("p90_ms: %.3f\n", Percentile(times, 0.9));
    std::printf("max_ms: %.3f\n", maxMs);
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(signature));
    return 0;
}

int RunBenchMode(const CommandLine& cl) {
    if (cl.BenchDir.empty() && RunBench() != 0) return 1;
    return RunMachineBench(cl.BenchDir);
}

} // namespace go
