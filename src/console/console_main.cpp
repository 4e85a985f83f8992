// The console's start: the main cycle with its ways out, headless or on the
// platform a terminal gives.
#include "console/console_main.h"

#include <cstdio>
#include <memory>

#include "board/engine_random.h"
#include "console/stages.h"
#include "display/game.h"
#include "platform/headless_platform.h"
#include "platform/screen_html.h"
#include "platform/text_file.h"
#include "records/game_log.h"
#include "records/session_state.h"

namespace go {

namespace {

// Runs the cycle and turns each way out into an exit status.
int RunCycle(Game& g, std::string& fatal) {
    try {
        RunMainCycle(g);
        return 0;
    } catch (const ProgramExit& e) {
        return e.code;
    } catch (const SignalExit& e) {
        try {
            CloseFilesForQuit(g);
        } catch (...) {
        }
        return 128 + e.signo;
    } catch (const FatalError& e) {
        fatal = e.what();
        return 1;
    }
}

} // namespace

bool LockPlayFolder(FolderLocks& locks) {
    std::string why;
    switch (locks.Take("", why, true)) {
    case LockResult::Busy:
        std::fprintf(stderr,
                     "gogame: another gogame is playing in the folder %s (it holds %s); only one "
                     "program at a time can play in a folder\n",
                     EscapeControl(CurrentFolder()).c_str(), LockFileName);
        return false;
    case LockResult::Refused:
        std::fprintf(stderr, "gogame: cannot lock the folder %s: %s\n",
                     EscapeControl(CurrentFolder()).c_str(), EscapeControl(why).c_str());
        return false;
    default:
        break;
    }
    const std::string gam = ResolvePath(StartUpGameDir);
    switch (locks.Take(gam, why)) {
    case LockResult::Busy:
        std::fprintf(stderr,
                     "gogame: another gogame writes in the game directory %s (it holds %s); only "
                     "one program at a time can write in a game directory\n",
                     EscapeControl(FolderName(gam)).c_str(), LockFileName);
        return false;
    case LockResult::Refused:
        std::fprintf(stderr, "gogame: cannot lock the game directory %s: %s\n",
                     EscapeControl(FolderName(gam)).c_str(), EscapeControl(why).c_str());
        return false;
    default:
        break;
    }
    RemoveStaleRewrites("", ".GAM");
    if (locks.Holds(gam)) RemoveStaleRewrites(gam, ".GAM");
    return true;
}

int RunConsole(Platform& plat, const CommandLine& cl, ConsoleEnd& end) {
    auto g = std::make_unique<Game>(plat);
    g->Settings = cl.Machine;
    if (cl.SeedGiven) g->Random.Seed(cl.Seed);
    const int code = RunCycle(*g, end.Fatal);
    end.Errors = g->fileRec.Errors;
    return code;
}

int RunHeadlessConsole(const CommandLine& cl) {
    std::deque<ScriptToken> tokens;
    try {
        tokens = ParseKeyScript(cl.Keys);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "gogame: %s\n",
                     EscapeControl(std::string("key script: ") + e.what()).c_str());
        return 2;
    }
    FolderLocks locks;
    if (!LockPlayFolder(locks)) return 1;
    HeadlessPlatform plat(std::move(tokens), cl.Headless);
    plat.Locks() = std::move(locks);
    ConsoleEnd end;
    const int code = RunConsole(plat, cl, end);
    if (!end.Fatal.empty()) std::fprintf(stderr, "gogame: %s\n", end.Fatal.c_str());
    plat.DumpScreen();
    // The screen is gone once the program has ended: the file errors the
    // user was told of there are repeated on standard error.
    for (const std::string& e : end.Errors) std::fprintf(stderr, "gogame: %s\n", e.c_str());
    if (!cl.HtmlPath.empty() && !WriteScreenHtml(plat.Screen(), cl.HtmlPath)) {
        std::fprintf(stderr, "gogame: %s\n", EscapeControl("cannot write " + cl.HtmlPath).c_str());
        return 2;
    }
    // The screen dumps are the output: one that did not reach it all fails.
    return plat.Output().Finish("gogame", code);
}

} // namespace go
