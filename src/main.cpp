// The program's entry: the terminal game, the headless runner and the
// analysis commands.
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analyse_report.h"
#include "movegen/machine_bench.h"
#include "platform/folder_lock.h"
#include "platform/headless_platform.h"
#include "platform/screen_html.h"
#include "platform/signals.h"
#include "platform/terminal_platform.h"
#include "platform/text_file.h"
#include "records/game_log.h"
#include "records/record_file.h"
#include "shell/game.h"
#include "shell/gtp_main.h"
#include "shell/stages.h"

namespace {

constexpr const char* Version = "gogame 0.1.0";
// A key script read from a file holds at most this many bytes.
constexpr size_t MaxKeyFileBytes = 4 << 20;

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: gogame                play Go in this terminal (80 x 25 or larger)\n"
                 "       gogame --terminal-colours\n"
                 "                             the same in the terminal's own 16 colours (its\n"
                 "                             theme) in place of the PC's palette\n"
                 "       gogame --headless [--seed N] [--clock HH:MM:SS] [--date YYYY-MM-DD]\n"
                 "                         [--dump-colours] [--max-virtual-ms N]\n"
                 "                         [--dump-html FILE]\n"
                 "                         (--keys SCRIPT | --keys-file FILE)\n"
                 "                             run on an in-memory screen with scripted keys\n"
                 "       gogame --analyse FILE.GAM [--move N]\n"
                 "                             print the analysis tables of a stored game\n"
                 "       gogame --bench [DIR]  time the machine move on fixed positions\n"
                 "       gogame --gtp [--seed N]\n"
                 "                             the machine player as a GTP engine on standard\n"
                 "                             input and output\n"
                 "       gogame --help | --version\n"
                 "\n"
                 "The game reads MESSAGE.TXT, JOSEKI.JOS and GAME.LST and writes GameLog.log,\n"
                 "TEMPHIST.GAM and the game records in the game directory (gam/ by default),\n"
                 "all relative to the current directory.\n");
}

// Runs the cycle on a platform and turns each way out into an exit status.
int RunOn(go::Platform& plat, go::Game& g) {
    try {
        go::RunMainCycle(g);
        return 0;
    } catch (const go::ProgramExit& e) {
        return e.code;
    } catch (const go::SignalExit& e) {
        try {
            go::CloseFilesForQuit(g);
        } catch (...) {
        }
        return 128 + e.signo;
    } catch (const go::FatalError& e) {
        (void)plat;
        go::RestoreTerminal();
        std::fprintf(stderr, "gogame: %s\n", e.what());
        return 1;
    }
}

// Reads a whole number of decimal digits only, at most max; false for
// anything else (a sign, blanks, an exponent, a number too large).
bool ParseCount(const std::string& s, unsigned long long max, unsigned long long& out) {
    if (s.empty() || s.size() > 19 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoull(s);
    return out <= max;
}

// Reads the numbers of a text made of numbers of at most width digits joined
// by the separator, exactly count of them.
bool ParseFields(const std::string& s, char sep, size_t count, size_t width,
                 std::vector<unsigned long long>& out) {
    out.clear();
    size_t start = 0;
    for (size_t k = 0; k < count; ++k) {
        size_t end = k + 1 < count ? s.find(sep, start) : s.size();
        if (end == std::string::npos) return false;
        std::string part = s.substr(start, end - start);
        unsigned long long v = 0;
        if (part.size() > width || !ParseCount(part, ~0ULL, v)) return false;
        out.push_back(v);
        start = end + 1;
    }
    return true;
}

bool ParseClock(const std::string& s, long& ms) {
    std::vector<unsigned long long> f;
    if (!ParseFields(s, ':', 3, 2, f) || f[0] > 23 || f[1] > 59 || f[2] > 59) return false;
    ms = static_cast<long>(((f[0] * 60 + f[1]) * 60 + f[2]) * 1000);
    return true;
}

bool ParseDate(const std::string& s, go::CalendarDate& d) {
    std::vector<unsigned long long> f;
    if (!ParseFields(s, '-', 3, 4, f) || f[0] < 1 || f[1] < 1 || f[1] > 12 || f[2] < 1)
        return false;
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (f[0] % 4 == 0 && f[0] % 100 != 0) || f[0] % 400 == 0;
    const unsigned long long last = f[1] == 2 && !leap ? 28 : days[f[1] - 1];
    if (f[2] > last) return false;
    d = {static_cast<int16_t>(f[0]), static_cast<int16_t>(f[1]), static_cast<int16_t>(f[2])};
    return true;
}

int Fail(const std::string& msg) {
    std::fprintf(stderr, "gogame: %s\n", go::EscapeControl(msg).c_str());
    return 2;
}

// Refuses an option whose value is no whole number in range.
int BadNumber(const std::string& option, const std::string& value, unsigned long long max) {
    return Fail(option + " needs a whole number from 0 to " + std::to_string(max) + ", not \"" +
                value + "\"");
}

// Reads a key file of at most MaxKeyFileBytes; false with the reason otherwise.
bool ReadKeyFile(const std::string& path, std::string& script, std::string& error) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = "cannot read key file " + path + ": " + std::strerror(EISDIR);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read key file " + path;
        return false;
    }
    script.assign(MaxKeyFileBytes + 1, '\0');
    in.read(script.data(), static_cast<std::streamsize>(script.size()));
    script.resize(static_cast<size_t>(in.gcount()));
    if (script.size() > MaxKeyFileBytes) {
        error = "key file " + path + " is longer than " + std::to_string(MaxKeyFileBytes);
        error += " bytes";
        return false;
    }
    return true;
}

// Repeats on standard error the file errors the user was told of on the
// screen, which is gone once the program has ended.
void RepeatFileErrors(const go::Game& g) {
    for (const std::string& e : g.files.Errors) std::fprintf(stderr, "gogame: %s\n", e.c_str());
}

// Takes the lock of the play folder for the program's life and removes the
// new files that rewrites of killed programs left there; false, with the
// user told, when another program plays in this folder.
bool LockPlayFolder(go::FolderLock& lock) {
    if (!lock.Take(go::ResolvePath(go::GameLogName))) {
        std::fprintf(stderr,
                     "gogame: another gogame is playing in the folder %s (it holds %s); only one "
                     "program at a time can play in a folder\n",
                     go::EscapeControl(go::CurrentFolder()).c_str(), go::GameLogName);
        return false;
    }
    go::RemoveStaleRewrites("", ".GAM");
    go::RemoveStaleRewrites(go::ResolvePath("gam"), ".GAM");
    return true;
}

int Headless(int argc, char** argv) {
    go::HeadlessOptions opts;
    std::string script, htmlPath;
    bool haveScript = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        unsigned long long n = 0;
        if (a == "--seed" && value(v)) {
            if (!ParseCount(v, UINT32_MAX, n)) return BadNumber(a, v, UINT32_MAX);
            opts.seed = static_cast<uint32_t>(n);
        } else if (a == "--clock" && value(v)) {
            if (!ParseClock(v, opts.clockMs)) return Fail("bad --clock " + v);
        } else if (a == "--date" && value(v)) {
            if (!ParseDate(v, opts.date)) return Fail("bad --date " + v);
        } else if (a == "--dump-html" && value(v)) {
            htmlPath = v;
        } else if (a == "--dump-colours") {
            opts.dumpColours = true;
        } else if (a == "--max-virtual-ms" && value(v)) {
            if (!ParseCount(v, INT32_MAX, n)) return BadNumber(a, v, INT32_MAX);
            opts.maxVirtualMs = static_cast<long>(n);
        } else if (a == "--keys" && value(v)) {
            script = v;
            haveScript = true;
        } else if (a == "--keys-file" && value(v)) {
            std::string error;
            if (!ReadKeyFile(v, script, error)) return Fail(error);
            haveScript = true;
        } else {
            return Fail("unknown or incomplete option " + a);
        }
    }
    if (!haveScript) return Fail("--headless needs --keys or --keys-file");
    std::deque<go::ScriptToken> tokens;
    try {
        tokens = go::ParseKeyScript(script);
    } catch (const go::ScriptError& e) {
        return Fail(std::string("key script: ") + e.what());
    }
    go::FolderLock lock;
    if (!LockPlayFolder(lock)) return 1;
    go::HeadlessPlatform plat(std::move(tokens), opts);
    auto g = std::make_unique<go::Game>(plat);
    int code = RunOn(plat, *g);
    plat.DumpScreen();
    RepeatFileErrors(*g);
    if (!htmlPath.empty() && !go::WriteScreenHtml(plat.Screen(), htmlPath))
        return Fail("cannot write " + htmlPath);
    return code;
}

int Terminal(bool ownPalette) {
    int code;
    std::vector<std::string> errors;
    go::FolderLock lock;
    if (!LockPlayFolder(lock)) return 1;
    try {
        go::TerminalPlatform plat(ownPalette);
        auto g = std::make_unique<go::Game>(plat);
        code = RunOn(plat, *g);
        errors = g->files.Errors;
    } catch (const go::FatalError& e) {
        go::RestoreTerminal();
        std::fprintf(stderr, "gogame: %s\n", e.what());
        return 1;
    }
    go::RestoreTerminal();
    for (const std::string& e : errors) std::fprintf(stderr, "gogame: %s\n", e.c_str());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    go::IgnoreFileSizeSignal();
    if (argc >= 2) {
        std::string a = argv[1];
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        }
        if (a == "--terminal-colours" && argc == 2) return Terminal(true);
        if (a == "--version") {
            std::printf("%s\n", Version);
            return 0;
        }
        if (a == "--gtp") return go::GtpMain(argc, argv);
        if (a == "--headless") {
            try {
                return Headless(argc, argv);
            } catch (const std::exception& e) {
                return Fail(e.what());
            }
        }
        if (a == "--analyse" || a == "--analyze") {
            if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--move") == 0))
                return Fail("usage: gogame --analyse FILE.GAM [--move N]");
            unsigned long long n = 0;
            if (argc == 5 && !ParseCount(argv[4], INT16_MAX, n))
                return BadNumber("--move", argv[4], INT16_MAX);
            std::string error;
            if (!go::CheckGameRecord(go::ResolvePath(argv[2]), error)) {
                Fail(error);
                return 1;
            }
            return go::RunAnalyse(argv[2], argc == 5 ? static_cast<int>(n) : -1);
        }
        if (a == "--bench") {
            if (argc > 3) return Fail("usage: gogame --bench [DIR]");
            if (argc == 2 && go::RunBench() != 0) return 1;
            return go::RunMachineBench(argc == 3 ? argv[2] : "");
        }
        Usage(stderr);
        return 2;
    }
    return Terminal(false);
}
