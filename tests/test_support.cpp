// Test helpers.
#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "analysis/goenvir.h"
#include "platform/cp437.h"
#include "records/game_log.h"

namespace go::test {

// dir is declared before tg, so the folder is made before the game is built. Rewrite then opens
// the log inside it. A failure here marks the test as failed but does not stop it.
LoggedGame::LoggedGame(const std::string& name) : dir(FreshDir(name)) {
    EXPECT_TRUE(tg->files.GameLog.Rewrite(dir + "/GameLog.log"));
}

std::string LoggedGame::Log() {
    // The log is closed before the file is read, so that the text read back is complete.
    CloseGameLog(*tg);
    return ReadFile(dir + "/GameLog.log");
}

void SetDiagram(Game& g, const std::vector<std::string>& rows) {
    // The board is emptied first, so stones of an earlier position cannot survive outside the
    // diagram. Only BanMap is written; the analysis maps keep their old contents until the
    // analysis runs.
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) g.b.BanMap(x, y) = Empty;
    int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
        // Rows are listed from the top down while y counts up from the bottom. For {"..", "OX"}, n
        // is 2, so "OX" at i = 1 lands on y = 1: White on A1, Black on B1.
        int y = n - i;
        int x = 0;
        for (char c : rows[i]) {
            if (c == ' ') continue;
            ++x;
            // The check comes before the write, so a row or column too many throws instead of
            // indexing outside the map. The points set before it stay set.
            if (!OnBoard(x, y)) throw std::runtime_error("diagram leaves the board");
            g.b.BanMap(x, y) = c == 'X' ? Black : c == 'O' ? White : Empty;
        }
    }
}

std::string BoardDiagram(const Game& g) {
    std::string s;
    for (int y = BoardSize; y >= 1; --y) {
        for (int x = 1; x <= BoardSize; ++x) {
            PosState p = g.b.BanMap(x, y);
            s += p == Black ? 'X' : p == White ? 'O' : '.';
        }
        s += '\n';
    }
    return s;
}

Point P(const std::string& name) {
    Point p;
    std::string cols = "ABCDEFGHJKLMNOPQRST";
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name.at(0))));
    // The string has no I, so J is at index 8 and gives column 9. A letter that is not in it makes
    // find return npos, and adding 1 wraps to column 0 without an error.
    p.X = static_cast<int16_t>(cols.find(c) + 1);
    p.Y = static_cast<int16_t>(std::stoi(name.substr(1)));
    return p;
}

std::string ScreenRow(Game& g, int r) {
    return Cp437ToUtf8(g.scr().RowBytes(r));
}

std::string ScreenText(Game& g) {
    std::string s;
    for (int r = 1; r <= ScreenRows; ++r) s += ScreenRow(g, r) + "\n";
    return s;
}

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte: 5, 4 or 3 bits for 1, 2 or 3 following
        // bytes. For E2 97 84, extra is 2 and cp starts as 2, then becomes 0x97 and finally
        // 0x25C4.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        // The bound on i + k keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        // The limits are the largest values that fit 7, 11 and 16 payload bits; each byte after
        // the first carries 6 of them.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The board's row y is screen row 22 - y; point x starts at column 3x + 20.
std::string BoardCell(const std::vector<std::string>& screen, const std::string& name) {
    const Point p = P(name);
    // The line is cut by code points, because the drawing characters take several bytes and a byte
    // offset would miss the cell. The extra - 1 turns counts from 1 into indexes from 0: D4 reads
    // screen.at(17), characters 31 to 33.
    return EncodeUtf8(DecodeUtf8(screen.at(22 - p.Y - 1)).substr(3 * p.X + 20 - 1, 3));
}

std::string Row(const Screen& scr, int r, size_t n) {
    return EncodeUtf8(DecodeUtf8(scr.at(static_cast<size_t>(r - 1))).substr(0, n));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

std::vector<std::string> GtpAnswers(const std::string& out) {
    std::vector<std::string> r;
    size_t start = 0;
    // The search resumes after both newlines, so "=\n\n= D4\n\n" gives "=" and "= D4".
    for (size_t end; (end = out.find("\n\n", start)) != std::string::npos; start = end + 2)
        r.push_back(out.substr(start, end - start));
    return r;
}

const std::vector<std::string> StepNames = {
    "base",         "corners",         "sides",           "analyze",           "suicide",
    "defend-link",  "contested-links", "attack-links",    "attack-weak-units", "three-in-row",
    "defend-units", "boost-influence", "strengthen-links"};

void AnalyseTwice(Game& g, Colour toMove) {
    g.b.SideToMove = toMove;
    g.b.Opponent = OtherColour(toMove);
    // The side to move and its opponent are separate fields, so both are set before the first
    // pass.
    GoEnvir(g);
    GoEnvir(g);
    g.b.MeritMap.Fill(0);
}

std::vector<std::string> NonZeroMerits(const Game& g) {
    std::vector<std::string> v;
    // Columns are the outer loop, so A2 comes before B1 in the result; expected lists have to
    // follow that order.
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (g.b.MeritMap(x, y) != 0)
                v.push_back(std::string(1, ColLetters[x]) + std::to_string(y) + "=" +
                            std::to_string(g.b.MeritMap(x, y)));
    return v;
}

std::string RecordHeader(const std::string& white, const std::string& black,
                         const std::string& event) {
    return "sE\"" + event + "\"\r\nD\"\"\r\nW\"" + white + "\"\r\nB\"" + black +
           "\"\r\nK\"\"\r\nT\"\"\r\nR\"\"\r\nS\"\"\r\nA\"\"\r\nU\"\"\r\nN\"\"\r\nC\"\"\r\n(";
}

bool RunResult::FinalHas(const std::string& text) const {
    // A program that ended before its first dump leaves no screens, and back() on an empty vector
    // is undefined.
    if (screens.empty()) return false;
    for (const std::string& l : screens.back())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

static std::string Slurp(const std::string& path) {
    // Binary mode keeps carriage returns as they are. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

RunResult RunHeadless(const std::string& dir, const std::vector<std::string>& args) {
    // Output goes to files, so the parent can wait for the exit without having to drain a pipe.
    // The child enters dir before it opens these paths, so dir should be absolute.
    std::string outPath = dir + "/.stdout", errPath = dir + "/.stderr";
    pid_t pid = fork();
    if (pid == 0) {
        // _exit leaves the child without running the exit handlers or flushing the stdio buffers
        // it inherited from the test program.
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!std::freopen(outPath.c_str(), "wb", stdout) ||
            !std::freopen(errPath.c_str(), "wb", stderr) || !std::freopen("/dev/null", "rb", stdin))
            _exit(127);
        std::vector<char*> argv;
        std::string bin = GOGAME_BINARY;
        std::string headless = "--headless";
        argv.push_back(bin.data());
        argv.push_back(headless.data());
        // execv takes pointers to mutable characters, hence the copy of the const arguments. The
        // strings must stay alive and unmoved until the call, as argv only points into them.
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    RunResult r;
    // A normal exit gives its own code and a signal gives 128 plus its number, so signal 11 is
    // reported as 139.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.out = Slurp(outPath);
    r.err = Slurp(errPath);
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== screen", 0) == 0) {
            r.screens.emplace_back();
            continue;
        }
        // Text before the first marker is dropped, as are lines past the 25th of a screen.
        if (!r.screens.empty() && r.screens.back().size() < 25) r.screens.back().push_back(line);
    }
    return r;
}

namespace {
// Data files are looked up in the current directory only, in the tests and
// in every program they run: no test depends on the data beside the program
// or on an installed package.  A test of the lookup sets its own value.
const bool DataLookupOff = ::setenv(DataFolderVariable, "", 1) == 0;
} // namespace

// Returns the temporary folder of this test program, removed when it ends.
static std::filesystem::path TestRoot() {
    const char* base = std::getenv("TEST_TMPDIR");
    // The process id keeps test programs that run at the same time out of each other's folders.
    return std::filesystem::path(base ? base : "/tmp") /
           ("gogame-test-" + std::to_string(getpid()));
}

namespace {
// Removes the test program's temporary folder after the last test.
struct RemoveTestRoot : ::testing::Environment {
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::filesystem::remove_all(TestRoot(), ec);
    }
};
// Initialising this variable registers the environment before the tests run; googletest then owns
// the object and deletes it.
const auto* const removeTestRoot = ::testing::AddGlobalTestEnvironment(new RemoveTestRoot);
} // namespace

std::string FreshDir(const std::string& name) {
    std::filesystem::path p = TestRoot() / name;
    // Asking for the same name twice wipes what the first caller left there, so tests that need
    // their files kept apart use different names.
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
}

InFreshDir::InFreshDir(const std::string& name) : dir(FreshDir(name)) {
    // The old directory is saved before the change. It belongs to the whole process, so nested
    // objects must end in reverse order.
    old_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

InFreshDir::~InFreshDir() {
    std::filesystem::current_path(old_);
}

void CopyDataFile(const std::string& relPath, const std::string& dir) {
    std::filesystem::path src = std::filesystem::path(GOGAME_SOURCE_DIR) / "data" / relPath;
    std::filesystem::path dst = std::filesystem::path(dir) / relPath;
    std::filesystem::create_directories(dst.parent_path());
    std::filesystem::copy_file(src, dst, std::filesystem::copy_options::overwrite_existing);
}

std::string GameDir(const std::string& name, bool withGam) {
    std::string dir = FreshDir(name);
    CopyDataFile("MESSAGE.TXT", dir);
    if (withGam) std::filesystem::create_directories(dir + "/gam");
    return dir;
}

std::string ReplayDir(const std::string& name, const std::string& moves) {
    std::string dir = FreshDir(name);
    CopyDataFile("MESSAGE.TXT", dir);
    // The header ends with an open "(", so moves has to bring its own end mark, as SixStoredMoves
    // does. WriteFile creates the gam folder.
    WriteFile(dir + "/gam/TEMPHIST.GAM", "sE\"Stored\"\r\nW\"Wu\"\r\nB\"Bo\"\r\n(" + moves);
    return dir;
}

std::string ReadFile(const std::string& path) {
    return Slurp(path);
}

void WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Runs the program in dir, its standard streams through files of dir.
ProgramRun RunProgram(const std::string& dir, std::vector<std::string> argv,
                      const std::string& input) {
    const std::string in = dir + "/.run-in", out = dir + "/.run-out", err = dir + "/.run-err";
    // The input file has to exist before the fork, since the child opens it as its standard input.
    WriteFile(in, input);
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!std::freopen(in.c_str(), "rb", stdin) || !std::freopen(out.c_str(), "wb", stdout) ||
            !std::freopen(err.c_str(), "wb", stderr))
            _exit(127);
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        // execv does not search PATH, and the child is already in dir, so a relative argv[0] is
        // resolved from there.
        execv(args[0], args.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ProgramRun r;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

} // namespace go::test
