// "gogame --bench [DIR]": one whole machine move at every 10th position of
// the shipped sample games (or of the games in DIR), with a fixed seed and
// the shipped joseki library; the compute time per move and a signature of
// the chosen points.
#include "batch/machine_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "analysis/goenvir.h"
#include "batch/analyse_report.h"
#include "movegen/engine.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_move.h"
#include "platform/headless_platform.h"
#include "platform/output_check.h"
#include "platform/text_file.h"
#include "records/record_player.h"
#include "records/session.h"

namespace go {

namespace {

namespace fs = std::filesystem;

constexpr int PositionStep = 10;
constexpr uint32_t BenchSeed = 20261218;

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

// Returns a path as the header shows it: absolute, links resolved, control
// bytes escaped.
std::string Shown(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return EscapeControl(ec ? path : full.string());
}

// Runs the analysis pass and the machine move on a copy of the replayed game
// at the position after m moves, the move seeded with BenchSeed + m; the
// time of the move alone in ms.  False, told on standard error, when a
// message stopped the move.
bool BenchPosition(Session& g, const std::string& name, int m, double& ms, Point& chosen) {
    Engine e = g; // shares the library read once and the settings
    bool done = false;
    try {
        // A previous pass leaves Game_stage as the console's last move would.
        GoEnvir(e);
        e.Random.Seed(BenchSeed + static_cast<uint32_t>(m));
        const auto start = std::chrono::steady_clock::now();
        const Point p = ChooseMachineMove(e);
        const auto end = std::chrono::steady_clock::now();
        ms = std::chrono::duration<double, std::milli>(end - start).count();
        chosen = p;
        done = true;
    } catch (const ConsistencyStop& ex) {
        std::fprintf(stderr, "gogame: %s move %d: the machine move stopped at a message:\n%s",
                     name.c_str(), m, ex.what());
    } catch (const ProgramExit&) {
        // A message waited for a key, and the bench has none.
        std::fprintf(stderr, "gogame: %s move %d: the machine move stopped at a message\n",
                     name.c_str(), m);
    }
    return done;
}

} // namespace

// Runs the machine move at the bench positions and prints its figures.
int RunMachineBench(const std::vector<fs::path>& files, const std::string& josekiPath,
                    const MachineSettings& settings) {
    HeadlessPlatform plat({}, HeadlessOptions{});
    auto g = std::make_unique<Session>(plat);
    g->Settings = settings;
    std::string why;
    if (!ReadJosekiLibrary(*g, josekiPath, &why)) {
        std::fprintf(stderr, "gogame: the joseki library %s cannot be read: %s\n",
                     Shown(josekiPath).c_str(), why.c_str());
        return 1;
    }
    std::vector<double> times;
    uint64_t signature = 14695981039346656037ULL;
    for (const fs::path& file : files) {
        const std::string name = EscapeControl(file.filename().string());
        NewAnalysisGame(*g);
        StoredGameReplay replay;
        std::string error;
        if (!replay.Open(*g, file.string(), error)) {
            std::fprintf(stderr, "gogame: %s\n", error.c_str());
            continue;
        }
        while (replay.Next(*g, error)) {
            const int m = replay.Played();
            if (m % PositionStep != 0) continue;
            double ms = 0;
            Point p;
            if (!BenchPosition(*g, name, m, ms, p)) return 1;
            times.push_back(ms);
            // A pass is mixed in as the column letter "X" and the row 0.
            const char column = OnBoard(p.X, p.Y) ? ColLetters[p.X] : 'X';
            const std::string point =
                column == 'X' ? "pass" : std::string(1, column) + std::to_string(p.Y);
            std::printf("%s %d %s\n", name.c_str(), m, point.c_str());
            signature = Mix(Mix(signature, static_cast<unsigned char>(column)),
                            static_cast<uint32_t>(column == 'X' ? 0 : p.Y));
        }
        if (!error.empty()) std::fprintf(stderr, "gogame: %s\n", error.c_str());
    }
    if (times.empty()) {
        std::fprintf(stderr, "gogame: the bench timed no position: no game reaches move %d\n",
                     PositionStep);
        return 1;
    }
    double maxMs = *std::max_element(times.begin(), times.end());
    std::printf("positions: %zu\n", times.size());
    std::printf("median_ms: %.3f\n", Percentile(times, 0.5));
    std::printf("p90_ms: %.3f\n", Percentile(times, 0.9));
    std::printf("max_ms: %.3f\n", maxMs);
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(signature));
    return 0;
}

int RunBenchMode(const CommandLine& cl) {
    // The lines are written as they come; a write that failed shows at the end.
    OutputCheck out(stdout);
    const bool shipped = cl.BenchDir.empty();
    const std::string gamesDir = shipped ? ShippedDataPath("gam") : cl.BenchDir;
    const std::vector<fs::path> files =
        gamesDir.empty() ? std::vector<fs::path>{} : GameFilesIn(gamesDir);
    if (files.empty()) {
        if (shipped)
            std::fprintf(stderr, "gogame: the shipped sample games (gam/) are not found beside "
                                 "the program\n");
        else
            std::fprintf(stderr, "gogame: no game records (.GAM) in %s\n",
                         EscapeControl(gamesDir).c_str());
        return 1;
    }
    const std::string josekiPath = ShippedDataPath(JosekiFileName);
    if (josekiPath.empty()) {
        std::fprintf(stderr,
                     "gogame: the shipped joseki library (%s) is not found beside the "
                     "program\n",
                     JosekiFileName);
        return 1;
    }
    std::printf("games: %zu in %s\n", files.size(), Shown(gamesDir).c_str());
    std::printf("joseki: %s\n", Shown(josekiPath).c_str());
    if (shipped && RunBench(files) != 0) return out.Finish("gogame", 1);
    return out.Finish("gogame", RunMachineBench(files, josekiPath, cl.Machine));
}

} // namespace go
