// The program's command line, read by one parser into one record that every
// mode receives: the console in a terminal, the headless console, GTP, the
// analysis report, the explanation of a machine move, the prediction and the
// bench.  The options common to several modes (--seed, --move and the
// machine's options) are read in one place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "movegen/machine_settings.h"
#include "platform/headless_platform.h"

namespace go {

enum class RunMode {
    Terminal,
    Headless,
    Gtp,
    Analyse,
    Explain,
    Predict,
    Bench,
    Help,
    Version,
    Usage
};

struct CommandLine {
    RunMode Mode = RunMode::Terminal;

    // Every mode that runs the machine: the machine's options.
    MachineSettings Machine;

    // The terminal: the terminal's own 16 colours in place of the PC palette.
    bool OwnPalette = false;

    // The headless console: its platform's options, the key script and the
    // file the last screen is written to as HTML.
    HeadlessOptions Headless;
    std::string Keys;
    std::string HtmlPath;

    // The headless console, GTP, the explanation and the prediction: the seed
    // of the engine's random generator (1 in the headless console and the
    // prediction when none is given, one that differs from run to run in GTP
    // and the explanation).
    bool SeedGiven = false;
    uint32_t Seed = 0;

    // The analysis report and the explanation: the stored game and the
    // number of its moves to play (all of them when -1); the explanation's
    // tables.
    std::string File;
    int Moves = -1;
    bool Tables = false;

    // The prediction: the records and folders of records, and the step
    // between the positions taken.
    std::vector<std::string> Paths;
    int Every = 1;

    // The bench: the folder of games (the sample games when empty).
    std::string BenchDir;
};

// Reads the arguments; false with the message (no "gogame: " before it) when
// they are wrong, the exit status for that being 2.  A first argument that
// is no mode gives RunMode::Usage.
bool ParseCommandLine(int argc, char** argv, CommandLine& cl, std::string& error);

// The text of "gogame --help".
const char* UsageText();

} // namespace go
