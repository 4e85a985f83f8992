// gtp_timing: runs one GTP engine on pipes through a fixed scenario of
// commands, times each command from the write of its line to the blank line
// that ends its answer, and hashes every answer, so that two builds can be
// compared for speed and for sameness.
//
//   gtp_timing SCENARIO [--games DIR] [--rounds N] [--moves N] -- ENGINE [ARGS...]
//
// Scenarios, all over the moves of the game records (.GAM) in DIR (default
// "gam", so that a run from data/ uses the sample games):
//   play      every game by play commands, from clear_board;
//   undo      every game by play commands, then undo back to the empty board;
//   genmove   self-play by genmove, b and w in turn, N moves in all (default
//             2000), a new game after two passes in a row or 300 moves;
//   mixed     every game by play, with reg_genmove, undo, gogame-explain and
//             genmove (each taken back) at fixed moves between;
//   ping      protocol_version, as often as --moves says: the pipes' own
//             round trip, for scale;
//   benchpos  loadsgf and genmove at every tenth move of every game, the
//             positions of gogame --bench; the games are written as SGF into a
//             temporary folder first.
// It prints, per command name, the count and the median, mean, 90th
// percentile and largest time in microseconds with the FNV-1a hash of its
// answers; the hash of all the answers; and the engine's peak resident memory.  The engine is
// started as given, with no shell; give it a fixed seed (gogame --gtp --seed N) for hashes that
// repeat.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The column letters of the board, A to T without I.
constexpr const char* ColLetters = "ABCDEFGHJKLMNOPQRST";
constexpr int BoardSize = 19;
// Self-play starts a new game after this many moves.
constexpr int SelfPlayGameLimit = 300;

struct Move {
    char Colour = 'b'; // 'b' or 'w'
    int X = 0, Y = 0;  // 0, 0: a pass
};

struct GameMoves {
    std::string Name;
    std::vector<Move> Moves;
};

// Writes a move's vertex as GTP writes it ("pass" for 0, 0).
std::string Vertex(const Move& m) {
    if (m.X == 0) return "pass";
    return std::string(1, ColLetters[m.X - 1]) + std::to_string(m.Y);
}

// Reads the moves of a game record: the move lines after the header's "(",
// up to the end mark ")".
bool ReadGameMoves(const fs::path& path, GameMoves& game) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    const size_t open = text.find('(');
    if (open == std::string::npos) return false;
    std::istringstream lines(text.substr(open + 1));
    std::string line;
    game.Name = path.filename().string();
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (!line.empty() && line[0] == ')') break;
        if (line.size() < 8 || line[0] != 'N') continue;
        Move m;
        m.Colour = line[4] == 'W' ? 'w' : 'b';
        const char col = static_cast<char>(std::toupper(static_cast<unsigned char>(line[5])));
        const char* at = std::strchr(ColLetters, col);
        const int row = std::atoi(line.substr(6, 2).c_str());
        if (col != 'X' && at != nullptr && *at != '\0' && row >= 1 && row <= BoardSize) {
            m.X = static_cast<int>(at - ColLetters) + 1;
            m.Y = row;
        }
        game.Moves.push_back(m);
    }
    return true;
}

// Reads every game record (.GAM in any letter case) of a folder, by name.
std::vector<GameMoves> ReadGames(const std::string& dir) {
    std::vector<fs::path> paths;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::string ext = e.path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (ext == ".GAM" && e.is_regular_file()) paths.push_back(e.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<GameMoves> games;
    for (const fs::path& p : paths) {
        GameMoves g;
        if (ReadGameMoves(p, g)) games.push_back(g);
    }
    return games;
}

// Writes a game's moves as an SGF file of the main line only.
bool WriteSgf(const fs::path& path, const GameMoves& game) {
    std::ofstream out(path, std::ios::binary);
    out << "(;FF[4]GM[1]SZ[19]";
    for (const Move& m : game.Moves) {
        out << ';' << (m.Colour == 'w' ? 'W' : 'B') << '[';
        if (m.X != 0)
            out << static_cast<char>('a' + m.X - 1) << static_cast<char>('a' + BoardSize - m.Y);
        out << ']';
    }
    out << ")\n";
    return static_cast<bool>(out);
}

// One engine in a child process, talked to on two pipes.
class Engine {
  public:
    // Starts the engine; stops the program when it cannot be started.
    explicit Engine(const std::vector<std::string>& argv) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) Die("pipe");
        pid_ = fork();
        if (pid_ < 0) Die("fork");
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            std::perror(args[0]);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }

    // Sends one command and reads its answer; seconds gets the time taken.
    std::string Ask(const std::string& command, double& seconds) {
        const std::string line = command + "\n";
        const auto start = std::chrono::steady_clock::now();
        size_t sent = 0;
        while (sent < line.size()) {
            const ssize_t n = write(to_, line.data() + sent, line.size() - sent);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Die("write to the engine");
            sent += static_cast<size_t>(n);
        }
        size_t end;
        while ((end = buffer_.find("\n\n")) == std::string::npos) {
            char chunk[65536];
            const ssize_t n = read(from_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                std::fprintf(stderr, "gtp_timing: the engine stopped at \"%s\"\n", command.c_str());
                std::exit(1);
            }
            buffer_.append(chunk, static_cast<size_t>(n));
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string answer = buffer_.substr(0, end + 2);
        buffer_.erase(0, end + 2);
        return answer;
    }

    // Ends the engine with quit and gives its peak resident memory in KiB.
    long Finish() {
        double t = 0;
        Ask("quit", t);
        close(to_);
        close(from_);
        int status = 0;
        struct rusage use {};
        if (wait4(pid_, &status, 0, &use) < 0) Die("wait4");
        return use.ru_maxrss;
    }

  private:
    [[noreturn]] static void Die(const char* what) {
        std::perror(what);
        std::exit(1);
    }
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_;
};

// The times of each command name and the hash of every answer.
class Run {
  public:
    explicit Run(Engine& e) : engine_(e) {}

    // Sends a command, times it under its name and hashes the answer.
    std::string Ask(const std::string& command) {
        double t = 0;
        const std::string answer = engine_.Ask(command, t);
        const std::string name = command.substr(0, command.find(' '));
        times_[name].push_back(t * 1e6);
        auto [at, fresh] = hashes_.try_emplace(name, Offset);
        (void)fresh;
        for (unsigned char c : answer) {
            hash_ = (hash_ ^ c) * Prime;
            at->second = (at->second ^ c) * Prime;
        }
        ++answers_;
        return answer;
    }

    // Prints the figures of every command name and the hash.
    void Report(long peakKiB) const {
        std::printf("%-16s %7s %10s %10s %10s %10s  %s\n", "command", "count", "median_us",
                    "mean_us", "p90_us", "max_us", "answer_hash");
        for (const auto& [name, v] : times_) {
            std::vector<double> s = v;
            std::sort(s.begin(), s.end());
            double sum = 0;
            for (double x : s) sum += x;
            auto rank = [&](double q) {
                size_t i = static_cast<size_t>(q * static_cast<double>(s.size()) + 0.999999);
                return s[std::min(s.size() - 1, i == 0 ? 0 : i - 1)];
            };
            std::printf("%-16s %7zu %10.1f %10.1f %10.1f %10.1f  %016llx\n", name.c_str(), s.size(),
                        rank(0.5), sum / static_cast<double>(s.size()), rank(0.9), s.back(),
                        static_cast<unsigned long long>(hashes_.at(name)));
        }
        std::printf("answers: %ld\n", answers_);
        std::printf("answer_hash: %016llx\n", static_cast<unsigned long long>(hash_));
        std::printf("peak_rss_kib: %ld\n", peakKiB);
    }

  private:
    Engine& engine_;
    static constexpr uint64_t Offset = 14695981039346656037ULL, Prime = 1099511628211ULL;
    std::map<std::string, std::vector<double>> times_;
    // The hash of every answer, and of the answers to each command name.
    uint64_t hash_ = Offset;
    std::map<std::string, uint64_t> hashes_;
    long answers_ = 0;
};

// Tells the colour of an answer to loadsgf ("= white" or "= black").
char AnswerColour(const std::string& answer) {
    return answer.find("white") != std::string::npos ? 'w' : 'b';
}

// Plays every game by play commands.
void PlayGames(Run& r, const std::vector<GameMoves>& games, bool undoAfter) {
    for (const GameMoves& g : games) {
        r.Ask("clear_board");
        for (const Move& m : g.Moves) r.Ask(std::string("play ") + m.Colour + " " + Vertex(m));
        if (undoAfter)
            for (size_t i = 0; i < g.Moves.size(); ++i) r.Ask("undo");
    }
}

// Plays by genmove for both colours until moves have been asked for.
void SelfPlay(Run& r, int moves) {
    r.Ask("clear_board");
    int inGame = 0, passes = 0;
    for (int i = 0; i < moves; ++i) {
        const std::string answer = r.Ask(std::string("genmove ") + (inGame % 2 == 0 ? "b" : "w"));
        passes = answer.find("pass") != std::string::npos ? passes + 1 : 0;
        if (++inGame >= SelfPlayGameLimit || passes >= 2) {
            r.Ask("clear_board");
            inGame = passes = 0;
        }
    }
}

// Plays every game by play, asking the engine's opinion at fixed moves.
void MixedGames(Run& r, const std::vector<GameMoves>& games) {
    for (const GameMoves& g : games) {
        r.Ask("clear_board");
        for (size_t i = 0; i < g.Moves.size(); ++i) {
            const Move& m = g.Moves[i];
            const std::string other = m.Colour == 'b' ? "w" : "b";
            const size_t n = i + 1;
            if (n % 5 == 0) r.Ask(std::string("reg_genmove ") + m.Colour);
            if (n % 25 == 0) r.Ask("gogame-explain");
            r.Ask(std::string("play ") + m.Colour + " " + Vertex(m));
            if (n % 7 == 0) {
                r.Ask("undo");
                r.Ask(std::string("play ") + m.Colour + " " + Vertex(m));
            }
            if (n % 10 == 0) {
                r.Ask("genmove " + other);
                r.Ask("undo");
            }
        }
    }
}

// Loads every tenth position of every game and asks for the machine move.
void BenchPositions(Run& r, const std::vector<GameMoves>& games) {
    char pattern[] = "/tmp/gtp_timing.XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    for (const GameMoves& g : games) {
        const fs::path sgf = fs::path(dir) / (fs::path(g.Name).stem().string() + ".sgf");
        if (!WriteSgf(sgf, g)) {
            std::fprintf(stderr, "gtp_timing: cannot write %s\n", sgf.c_str());
            std::exit(1);
        }
        for (size_t m = 10; m <= g.Moves.size(); m += 10) {
            const std::string answer =
                r.Ask("loadsgf " + sgf.string() + " " + std::to_string(m + 1));
            r.Ask(std::string("genmove ") + AnswerColour(answer));
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Prints the usage to standard error and ends with code 2.
[[noreturn]] void Usage() {
    std::fputs(
        "usage: gtp_timing ping|play|undo|genmove|mixed|benchpos [--games DIR] [--rounds N]\n"
        "                  [--moves N] -- ENGINE [ARGS...]\n",
        stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) Usage();
    const std::string scenario = argv[1];
    std::string dir = "gam";
    int rounds = 1, moves = 2000;
    std::vector<std::string> engine;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            engine.assign(argv + i + 1, argv + argc);
            break;
        }
        if (i + 1 >= argc) Usage();
        if (a == "--games")
            dir = argv[++i];
        else if (a == "--rounds")
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--moves")
            moves = std::max(1, std::atoi(argv[++i]));
        else
            Usage();
    }
    if (engine.empty()) Usage();
    const bool known = scenario == "ping" || scenario == "play" || scenario == "undo" ||
                       scenario == "genmove" || scenario == "mixed" || scenario == "benchpos";
    if (!known) Usage();
    std::vector<GameMoves> games;
    if (scenario != "genmove" && scenario != "ping") {
        games = ReadGames(dir);
        if (games.empty()) {
            std::fprintf(stderr, "gtp_timing: no game records (.GAM) in %s\n", dir.c_str());
            return 1;
        }
    }
    signal(SIGPIPE, SIG_IGN);
    Engine e(engine);
    Run r(e);
    for (int round = 0; round < rounds; ++round) {
        if (scenario == "ping")
            for (int i = 0; i < moves; ++i) r.Ask("protocol_version");
        if (scenario == "play") PlayGames(r, games, false);
        if (scenario == "undo") PlayGames(r, games, true);
        if (scenario == "genmove") SelfPlay(r, moves);
        if (scenario == "mixed") MixedGames(r, games);
        if (scenario == "benchpos") BenchPositions(r, games);
    }
    r.Report(e.Finish());
    return 0;
}
