// gogame: reads the command line once and starts the mode it names: the
// console in a terminal or headless, the GTP engine, the analysis report,
// the explanation of a machine move or the bench.
#include <cstdio>
#include <exception>
#include <string>

#include "batch/analyse_report.h"
#include "batch/machine_bench.h"
#include "console/console_main.h"
#include "gtp/explain.h"
#include "gtp/gtp_main.h"
#include "gtp/predict.h"
#include "platform/folder_lock.h"
#include "platform/output_check.h"
#include "platform/signals.h"
#include "platform/terminal_platform.h"
#include "platform/text_file.h"
#include "records/command_line.h"

namespace {

constexpr const char* Version = "gogame 0.1.0";

// Tells of a wrong command line; its status is 2.
int Fail(const std::string& msg) {
    std::fprintf(stderr, "gogame: %s\n", go::EscapeControl(msg).c_str());
    return 2;
}

// Runs the console in this terminal, and tells on standard error what the
// screen showed of a fatal error and of the files once the terminal is back.
int Terminal(const go::CommandLine& cl) {
    int code;
    go::ConsoleEnd end;
    go::FolderLocks locks;
    if (!go::LockPlayFolder(locks)) return 1;
    try {
        go::TerminalPlatform plat(cl.OwnPalette);
        plat.Locks() = std::move(locks);
        code = go::RunConsole(plat, cl, end);
    } catch (const go::FatalError& e) {
        go::RestoreTerminal();
        std::fprintf(stderr, "gogame: %s\n", e.what());
        return 1;
    }
    go::RestoreTerminal();
    if (!end.Fatal.empty()) std::fprintf(stderr, "gogame: %s\n", end.Fatal.c_str());
    for (const std::string& e : end.Errors) std::fprintf(stderr, "gogame: %s\n", e.c_str());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    go::IgnoreFileSizeSignal();
    go::CommandLine cl;
    std::string error;
    try {
        if (!go::ParseCommandLine(argc, argv, cl, error)) return Fail(error);
        switch (cl.Mode) {
        case go::RunMode::Help: {
            go::OutputCheck out(stdout);
            out.Write(go::UsageText());
            return out.Finish("gogame", 0);
        }
        case go::RunMode::Version: {
            go::OutputCheck out(stdout);
            out.Printf("%s\n", Version);
            return out.Finish("gogame", 0);
        }
        case go::RunMode::Usage:
            std::fputs(go::UsageText(), stderr);
            return 2;
        case go::RunMode::Gtp:
            return go::GtpMain(cl);
        case go::RunMode::Headless:
            return go::RunHeadlessConsole(cl);
        case go::RunMode::Analyse:
            return go::RunAnalyse(cl);
        case go::RunMode::Explain:
            return go::RunExplain(cl);
        case go::RunMode::Predict:
            return go::RunPredict(cl);
        case go::RunMode::Bench:
            return go::RunBenchMode(cl);
        case go::RunMode::Terminal:
            break;
        }
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return Terminal(cl);
}
