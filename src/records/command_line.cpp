// The one parser of the command line.
#include "records/command_line.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace go {

namespace {

// A key script read from a file holds at most this many bytes.
constexpr size_t MaxKeyFileBytes = 4 << 20;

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

// Reads a time of day "HH:MM:SS" as milliseconds.
bool ParseClock(const std::string& s, long& ms) {
    std::vector<unsigned long long> f;
    if (!ParseFields(s, ':', 3, 2, f) || f[0] > 23 || f[1] > 59 || f[2] > 59) return false;
    ms = static_cast<long>(((f[0] * 60 + f[1]) * 60 + f[2]) * 1000);
    return true;
}

// Reads a date "YYYY-MM-DD" of the calendar.
bool ParseDate(const std::string& s, CalendarDate& d) {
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

// The refusal of an option whose value is no whole number in range.
std::string BadNumber(const std::string& option, const std::string& value, unsigned long long max) {
    return option + " needs a whole number from 0 to " + std::to_string(max) + ", not \"" + value +
           "\"";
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

// Which of the options common to several modes a mode takes.
struct CommonOptions {
    bool Seed = false;    // --seed N
    bool Move = false;    // --move N
    bool Machine = false; // the machine's options
};

// The result of reading an argument as a common option.
enum class Common { Taken, NotCommon, Bad };

// Reads a machine option into the settings; false when a is none.
bool ParseMachineOption(const std::string& /*a*/, MachineSettings& /*m*/) {
    return false;
}

// Reads argv[i] as an option common to several modes, when the mode takes
// it: --seed N, --move N or a machine option.  Taken leaves i at the last
// argument read; a common option without its value is NotCommon, so that
// the mode tells it as its own incomplete options.
Common ParseCommon(int argc, char** argv, int& i, CommonOptions takes, CommandLine& cl,
                   std::string& error) {
    const std::string a = argv[i];
    if ((takes.Seed && a == "--seed") || (takes.Move && a == "--move")) {
        if (i + 1 >= argc) return Common::NotCommon;
        const std::string v = argv[++i];
        const unsigned long long max = a == "--move" ? INT16_MAX : UINT32_MAX;
        unsigned long long n = 0;
        if (!ParseCount(v, max, n)) {
            error = BadNumber(a, v, max);
            return Common::Bad;
        }
        if (a == "--move") {
            cl.Moves = static_cast<int>(n);
        } else {
            cl.SeedGiven = true;
            cl.Seed = static_cast<uint32_t>(n);
        }
        return Common::Taken;
    }
    if (takes.Machine && ParseMachineOption(a, cl.Machine)) return Common::Taken;
    return Common::NotCommon;
}

// Reads the options after "--headless".
bool ParseHeadless(int argc, char** argv, CommandLine& cl, std::string& error) {
    HeadlessOptions& opts = cl.Headless;
    bool haveScript = false;
    for (int i = 2; i < argc; ++i) {
        const Common c = ParseCommon(argc, argv, i, {true, false, true}, cl, error);
        if (c == Common::Bad) return false;
        if (c == Common::Taken) continue;
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        unsigned long long n = 0;
        if (a == "--clock" && value(v)) {
            if (!ParseClock(v, opts.clockMs)) return error = "bad --clock " + v, false;
        } else if (a == "--date" && value(v)) {
            if (!ParseDate(v, opts.date)) return error = "bad --date " + v, false;
        } else if (a == "--dump-html" && value(v)) {
            cl.HtmlPath = v;
        } else if (a == "--dump-colours") {
            opts.dumpColours = true;
        } else if (a == "--max-virtual-ms" && value(v)) {
            if (!ParseCount(v, INT32_MAX, n)) return error = BadNumber(a, v, INT32_MAX), false;
            opts.maxVirtualMs = static_cast<long>(n);
        } else if (a == "--keys" && value(v)) {
            cl.Keys = v;
            haveScript = true;
        } else if (a == "--keys-file" && value(v)) {
            if (!ReadKeyFile(v, cl.Keys, error)) return false;
            haveScript = true;
        } else {
            error = "unknown or incomplete option " + a;
            return false;
        }
    }
    if (!haveScript) {
        error = "--headless needs --keys or --keys-file";
        return false;
    }
    return true;
}

// Reads the options after "--gtp".
bool ParseGtp(int argc, char** argv, CommandLine& cl, std::string& error) {
    for (int i = 2; i < argc; ++i) {
        const Common c = ParseCommon(argc, argv, i, {true, false, true}, cl, error);
        if (c == Common::Bad) return false;
        if (c == Common::Taken) continue;
        error = std::string("usage: gogame --gtp [--seed N] (bad option ") + argv[i] + ")";
        return false;
    }
    return true;
}

// Reads the options after "--analyse FILE.GAM".
bool ParseAnalyse(int argc, char** argv, CommandLine& cl, std::string& error) {
    const std::string usage = "usage: gogame --analyse FILE.GAM [--move N]";
    if (argc < 3) {
        error = usage;
        return false;
    }
    cl.File = argv[2];
    for (int i = 3; i < argc; ++i) {
        const Common c = ParseCommon(argc, argv, i, {false, true, false}, cl, error);
        if (c == Common::Bad) return false;
        if (c == Common::Taken) continue;
        error = usage;
        return false;
    }
    return true;
}

// Reads the options after "--explain FILE.GAM".
bool ParseExplain(int argc, char** argv, CommandLine& cl, std::string& error) {
    const std::string usage = "usage: gogame --explain FILE.GAM [--move N] [--seed S] [--tables]";
    if (argc < 3 || argv[2][0] == '-') {
        error = usage;
        return false;
    }
    cl.File = argv[2];
    for (int i = 3; i < argc; ++i) {
        const Common c = ParseCommon(argc, argv, i, {true, true, true}, cl, error);
        if (c == Common::Bad) return false;
        if (c == Common::Taken) continue;
        const std::string a = argv[i];
        if (a == "--tables") {
            cl.Tables = true;
        } else {
            error = "unknown or incomplete option " + a + " (" + usage + ")";
            return false;
        }
    }
    return true;
}

// Reads the records and options after "--predict".
bool ParsePredict(int argc, char** argv, CommandLine& cl, std::string& error) {
    const std::string usage = "usage: gogame --predict PATH... [--every K] [--seed S]";
    for (int i = 2; i < argc; ++i) {
        const Common c = ParseCommon(argc, argv, i, {true, false, true}, cl, error);
        if (c == Common::Bad) return false;
        if (c == Common::Taken) continue;
        const std::string a = argv[i];
        unsigned long long n = 0;
        if (a == "--every" || a == "--seed") {
            if (i + 1 >= argc) {
                error = "incomplete option " + a + " (" + usage + ")";
                return false;
            }
            const std::string v = argv[++i];
            if (!ParseCount(v, INT16_MAX, n) || n == 0) {
                error = "--every needs a whole number from 1 to " + std::to_string(INT16_MAX) +
                        ", not \"" + v + "\"";
                return false;
            }
            cl.Every = static_cast<int>(n);
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a + " (" + usage + ")";
            return false;
        } else {
            cl.Paths.push_back(a);
        }
    }
    if (cl.Paths.empty()) {
        error = usage;
        return false;
    }
    return true;
}

// Reads the folder and options after "--bench".
bool ParseBench(int argc, char** argv, CommandLine& cl, std::string& error) {
    for (int i = 2; i < argc; ++i) {
        const Common c = ParseCommon(argc, argv, i, {false, false, true}, cl, error);
        if (c == Common::Bad) return false;
        if (c == Common::Taken) continue;
        if (!cl.BenchDir.empty()) {
            error = "usage: gogame --bench [DIR]";
            return false;
        }
        cl.BenchDir = argv[i];
    }
    return true;
}

// Reads the options of the terminal: --terminal-colours and the machine's
// options; anything else gives the usage.
void ParseTerminal(int argc, char** argv, CommandLine& cl) {
    std::string error;
    for (int i = 1; i < argc; ++i) {
        if (ParseCommon(argc, argv, i, {false, false, true}, cl, error) == Common::Taken) continue;
        if (std::strcmp(argv[i], "--terminal-colours") == 0 && !cl.OwnPalette) {
            cl.OwnPalette = true;
            continue;
        }
        cl.Mode = RunMode::Usage;
        return;
    }
}

} // namespace

bool ParseCommandLine(int argc, char** argv, CommandLine& cl, std::string& error) {
    cl = CommandLine{};
    if (argc < 2) return true;
    const std::string a = argv[1];
    if (a == "--help" || a == "-h") {
        cl.Mode = RunMode::Help;
    } else if (a == "--version") {
        cl.Mode = RunMode::Version;
    } else if (a == "--gtp") {
        cl.Mode = RunMode::Gtp;
        return ParseGtp(argc, argv, cl, error);
    } else if (a == "--headless") {
        cl.Mode = RunMode::Headless;
        return ParseHeadless(argc, argv, cl, error);
    } else if (a == "--analyse" || a == "--analyze") {
        cl.Mode = RunMode::Analyse;
        return ParseAnalyse(argc, argv, cl, error);
    } else if (a == "--explain") {
        cl.Mode = RunMode::Explain;
        return ParseExplain(argc, argv, cl, error);
    } else if (a == "--predict") {
        cl.Mode = RunMode::Predict;
        return ParsePredict(argc, argv, cl, error);
    } else if (a == "--bench") {
        cl.Mode = RunMode::Bench;
        return ParseBench(argc, argv, cl, error);
    } else {
        ParseTerminal(argc, argv, cl);
    }
    return true;
}

const char* UsageText() {
    return "Usage: gogame                play Go in this terminal (80 x 25 or larger)\n"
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
           "       gogame --explain FILE.GAM [--move N] [--seed S] [--tables]\n"
           "                             why the machine plays its next move there: the\n"
           "                             merit map after each step, as text\n"
           "       gogame --predict PATH... [--every K] [--seed S]\n"
           "                             how often the machine's view of stored games'\n"
           "                             positions holds the move the record played\n"
           "       gogame --bench [DIR]  time the machine move on fixed positions\n"
           "       gogame --gtp [--seed N]\n"
           "                             the machine player as a GTP engine on standard\n"
           "                             input and output\n"
           "       gogame --help | --version\n"
           "\n"
           "The game reads MESSAGE.TXT, JOSEKI.JOS and GAME.LST and writes GameLog.log,\n"
           "TEMPHIST.GAM and the game records in the game directory (gam/ by default),\n"
           "all relative to the current directory.\n";
}

} // namespace go
