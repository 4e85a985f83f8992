// The machine's view against the records' moves: every K-th position of
// each record, chosen as --explain chooses it, and counts of how often the
// record's move is the machine's choice, a candidate or a point of high
// merit.
#include "gtp/predict.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gtp/explain.h"
#include "gtp/gtp_engine.h"
#include "movegen/joseki_library.h"
#include "platform/headless_platform.h"
#include "platform/output_check.h"
#include "platform/text_file.h"
#include "movegen/machine_view.h"
#include "records/game_record.h"
#include "records/record_player.h"
#include "records/session.h"

namespace go {

namespace {

// The run must last this long before it shows progress.
constexpr double ProgressAfterSeconds = 2.0;
// The progress line is written again at most this often.
constexpr double ProgressEverySeconds = 0.25;

// The figures of a record or of the whole run.
struct PredictFigures {
    long Positions = 0;
    long SkippedSetup = 0; // positions inside the handicap or set-up stones
    long SkippedPass = 0;  // positions whose next line is a pass
    long Top1 = 0;         // the machine chose the record's move
    long InCandidates = 0; // the record's move was one of the five candidates
    long Top5 = 0;         // its rank was at most 5
    long Top10 = 0;        // its rank was at most 10
    std::vector<int> Ranks;

    void Add(const PredictFigures& f) {
        Positions += f.Positions;
        SkippedSetup += f.SkippedSetup;
        SkippedPass += f.SkippedPass;
        Top1 += f.Top1;
        InCandidates += f.InCandidates;
        Top5 += f.Top5;
        Top10 += f.Top10;
        Ranks.insert(Ranks.end(), f.Ranks.begin(), f.Ranks.end());
    }
};

// Mixes a value into an FNV-1a hash.
uint64_t Mix(uint64_t h, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= 1099511628211ULL;
    }
    return h;
}

// The lower median of the ranks, 0 when there are none.
int MedianRank(std::vector<int> ranks) {
    if (ranks.empty()) return 0;
    std::sort(ranks.begin(), ranks.end());
    return ranks[(ranks.size() - 1) / 2];
}

// Writes a count with its share of the positions: "13 (21.7%)".
std::string Share(long n, long of) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%ld (%.1f%%)", n, of > 0 ? 100.0 * n / of : 0.0);
    return buf;
}

// Writes the figures on one line after a name.
std::string FiguresLine(const std::string& name, const PredictFigures& f) {
    return name + ": positions " + std::to_string(f.Positions) +
           ", top-1: " + Share(f.Top1, f.Positions) +
           ", candidates: " + Share(f.InCandidates, f.Positions) +
           ", top-5 merit: " + Share(f.Top5, f.Positions) +
           ", top-10 merit: " + Share(f.Top10, f.Positions) +
           ", median rank: " + std::to_string(MedianRank(f.Ranks)) +
           "; skipped: " + std::to_string(f.SkippedSetup) + " set-up, " +
           std::to_string(f.SkippedPass) + " pass\n";
}

// Shows on standard error, once the run is long, which record it is at.
class Progress {
  public:
    Progress() : shown_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()), last_(start_) {}
    // Shows the record and position when it is time to.
    void At(size_t record, size_t records, int position) {
        if (!shown_) return;
        const Clock::time_point now = Clock::now();
        if (Seconds(start_, now) < ProgressAfterSeconds ||
            Seconds(last_, now) < ProgressEverySeconds)
            return;
        last_ = now;
        written_ = true;
        std::fprintf(stderr, "\rpredict: record %zu of %zu, position %d   ", record, records,
                     position);
        std::fflush(stderr);
    }
    // Erases the progress line.
    void Done() {
        if (written_) std::fprintf(stderr, "\r%60s\r", "");
        written_ = false;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static double Seconds(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    }
    bool shown_;
    bool written_ = false;
    Clock::time_point start_, last_;
};

// The records to read: the files named, and the records of the folders
// named; false for a path that is neither, told on standard error.
std::vector<std::string> RecordPaths(const std::vector<std::string>& paths, bool& ok) {
    std::vector<std::string> out;
    for (const std::string& p : paths) {
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            const std::vector<std::filesystem::path> files = GameFilesIn(p);
            if (files.empty()) {
                std::fprintf(stderr, "gogame: no game records (.GAM) in %s\n",
                             EscapeControl(p).c_str());
                ok = false;
            }
            for (const auto& f : files) out.push_back(f.string());
        } else {
            out.push_back(p);
        }
    }
    return out;
}

// Reads the joseki library once, for the copies of every position to share.
std::shared_ptr<const JosekiLibrary> ReadLibraryOnce(uint32_t seed, std::string& path) {
    GtpSession s(seed);
    path = s.plat.DataFilePath(JosekiFileName);
    if (!ReadJosekiLibrary(s.g(), path)) return nullptr;
    return s.g().mv.Joseki;
}

} // namespace

// Runs every K-th position of every record and prints the figures.
int RunPredict(const CommandLine& cl) {
    // The lines are written as they come; a write that failed shows at the end.
    OutputCheck out(stdout);
    const uint32_t seed = cl.SeedGiven ? cl.Seed : 1;
    const int every = cl.Every;
    bool ok = true;
    const std::vector<std::string> files = RecordPaths(cl.Paths, ok);
    std::string josekiPath;
    const std::shared_ptr<const JosekiLibrary> library = ReadLibraryOnce(seed, josekiPath);
    std::printf("predict seed %u every %d\n", seed, every);
    PredictFigures total;
    uint64_t signature = 14695981039346656037ULL;
    long records = 0;
    Progress progress;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        GameRecord r;
        std::string error;
        if (!ReadRecord(file, r, error)) {
            progress.Done();
            std::fprintf(stderr, "gogame: %s\n", EscapeControl(error).c_str());
            ok = false;
            continue;
        }
        const int lines = static_cast<int>(r.Lines.size());
        // Every line must be a move the rules allow; the positions before an
        // illegal line are still taken.
        int legal = lines;
        {
            HeadlessPlatform plat({}, HeadlessOptions{});
            auto check = std::make_unique<Session>(plat);
            NewAnalysisGame(*check);
            std::string reason;
            if (!PlayGameRecord(*check, r, lines, legal, reason)) {
                progress.Done();
                std::fprintf(stderr, "gogame: %s: move line %d \"%s\" is not legal: %s\n",
                             EscapeControl(file).c_str(), legal + 1,
                             EscapeControl(r.Lines[static_cast<size_t>(legal)].Move.Text).c_str(),
                             EscapeControl(reason).c_str());
                ok = false;
            }
        }
        const int setup = SetupLines(r);
        PredictFigures f;
        try {
            for (int n = 0; n < legal; n += every) {
                progress.At(i + 1, files.size(), n);
                const RecordLine& next = r.Lines[static_cast<size_t>(n)];
                if (n < setup) {
                    ++f.SkippedSetup;
                    continue;
                }
                if (!OnBoard(next.X, next.Y)) {
                    ++f.SkippedPass;
                    continue;
                }
                GtpSession s(seed, cl.Machine);
                Colour toMove = Black;
                if (!LoadRecordLines(s, r, n, toMove, error)) {
                    progress.Done();
                    std::fprintf(stderr, "gogame: %s: %s\n", EscapeControl(file).c_str(),
                                 EscapeControl(error).c_str());
                    ok = false;
                    break;
                }
                const MachineView v = ViewMachineMove(s.g(), toMove, library, josekiPath, false);
                ++f.Positions;
                if (v.Chosen.X == next.X && v.Chosen.Y == next.Y) ++f.Top1;
                for (int k = 1; k <= CandidateCount; ++k)
                    if (v.Cand.X[k] == next.X && v.Cand.Y[k] == next.Y) {
                        ++f.InCandidates;
                        break;
                    }
                const int rank = MeritRank(v, next.X, next.Y);
                if (rank <= 5) ++f.Top5;
                if (rank <= 10) ++f.Top10;
                f.Ranks.push_back(rank);
                signature = Mix(Mix(Mix(signature, static_cast<uint32_t>(v.Chosen.X)),
                                    static_cast<uint32_t>(v.Chosen.Y)),
                                static_cast<uint32_t>(rank));
            }
        } catch (const FatalError& e) {
            progress.Done();
            std::fprintf(stderr, "gogame: %s: %s\n", EscapeControl(file).c_str(), e.what());
            ok = false;
        }
        progress.Done();
        ++records;
        std::fputs(FiguresLine(EscapeControl(file), f).c_str(), stdout);
        total.Add(f);
    }
    progress.Done();
    std::fputs(FiguresLine("all " + std::to_string(records) + " records", total).c_str(), stdout);
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(signature));
    return out.Finish("gogame", ok ? 0 : 1);
}

} // namespace go
