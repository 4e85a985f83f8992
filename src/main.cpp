// The program's entry: the terminal game, the headless runner and the
// analysis commands.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/analyse_report.h"
#include "movegen/machine_bench.h"
#include "platform/headless_platform.h"
#include "platform/screen_html.h"
#include "platform/terminal_platform.h"
#include "shell/game.h"
#include "shell/gtp_main.h"
#include "shell/stages.h"

namespace {

constexpr const char* Version = "gogame 0.1.0";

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

bool ParseClock(const std::string& s, long& ms) {
    int h, m, sec;
    if (std::sscanf(s.c_str(), "%d:%d:%d", &h, &m, &sec) != 3) return false;
    if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return false;
    ms = ((h * 60L + m) * 60 + sec) * 1000;
    return true;
}

bool ParseDate(const std::string& s, go::CalendarDate& d) {
    int y, m, day;
    if (std::sscanf(s.c_str(), "%d-%d-%d", &y, &m, &day) != 3) return false;
    if (m < 1 || m > 12 || day < 1 || day > 31) return false;
    d = {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(day)};
    return true;
}

int Fail(const std::string& msg) {
    std::fprintf(stderr, "gogame: %s\n", msg.c_str());
    return 2;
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
        if (a == "--seed" && value(v)) {
            opts.seed = static_cast<uint32_t>(std::stoul(v));
        } else if (a == "--clock" && value(v)) {
            if (!ParseClock(v, opts.clockMs)) return Fail("bad --clock " + v);
        } else if (a == "--date" && value(v)) {
            if (!ParseDate(v, opts.date)) return Fail("bad --date " + v);
        } else if (a == "--dump-html" && value(v)) {
            htmlPath = v;
        } else if (a == "--dump-colours") {
            opts.dumpColours = true;
        } else if (a == "--max-virtual-ms" && value(v)) {
            opts.maxVirtualMs = std::stol(v);
        } else if (a == "--keys" && value(v)) {
            script = v;
            haveScript = true;
        } else if (a == "--keys-file" && value(v)) {
            std::ifstream in(v, std::ios::binary);
            if (!in) return Fail("cannot read key file " + v);
            std::stringstream ss;
            ss << in.rdbuf();
            script = ss.str();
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
    go::HeadlessPlatform plat(std::move(tokens), opts);
    auto g = std::make_unique<go::Game>(plat);
    int code = RunOn(plat, *g);
    plat.DumpScreen();
    if (!htmlPath.empty() && !go::WriteScreenHtml(plat.Screen(), htmlPath))
        return Fail("cannot write " + htmlPath);
    return code;
}

int Terminal(bool ownPalette) {
    int code;
    try {
        go::TerminalPlatform plat(ownPalette);
        auto g = std::make_unique<go::Game>(plat);
        code = RunOn(plat, *g);
    } catch (const go::FatalError& e) {
        go::RestoreTerminal();
        std::fprintf(stderr, "gogame: %s\n", e.what());
        return 1;
    }
    go::RestoreTerminal();
    return code;
}

} // namespace

int main(int argc, char** argv) {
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
            int moves = argc == 5 ? std::atoi(argv[4]) : -1;
            return go::RunAnalyse(argv[2], moves);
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
