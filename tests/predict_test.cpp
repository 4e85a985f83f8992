// --predict through the real program: its figures are those of --explain at
// every position taken, a file that is no record is told and passed over,
// and bad options are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "records/game_record.h"
#include "test_support.h"

namespace go::test {
namespace {

// A figure of a --predict line, such as "top-1" or "median rank".
long Figure(const std::string& line, const std::string& name) {
    // The count of positions is written as "positions 57" but the other figures as "top-1: 12",
    // hence two patterns. The colon also keeps "top-1" from matching inside "top-10 merit: 30".
    std::smatch m;
    const std::regex re((name == "positions" ? "positions " : name + ": ") + "([0-9]+)");
    EXPECT_TRUE(std::regex_search(line, m, re)) << name << " in " << line;
    // A figure that is not found gives -1, which no count can equal, so the caller's comparison
    // with a counted figure fails as well.
    return m.empty() ? -1 : std::stol(m[1]);
}

// The figures --explain gives over every position of a record that --predict
// takes: positions, top-1, candidates, top-5, top-10, median rank.
std::vector<long> ExplainFigures(const std::string& dir, const std::string& gam,
                                 const std::string& seed) {
    GameRecord r;
    std::string reason;
    EXPECT_TRUE(ReadGameRecord(gam, r, reason)) << reason;
    size_t setup = 0;
    while (setup < r.Lines.size() && r.Lines[setup].Move.MoveNo == 1) ++setup;
    if (setup < 2) setup = 0;
    long positions = 0, top1 = 0, cands = 0, top5 = 0, top10 = 0;
    std::vector<long> ranks;
    for (size_t n = setup; n < r.Lines.size(); ++n) {
        const RecordLine& next = r.Lines[n];
        if (next.X == 0) continue; // a pass
        const std::string vertex = std::string(1, ColLetters[next.X]) + std::to_string(next.Y);
        // n is the number of lines before this one, so --move n asks about the position in which
        // line n was played. The seed has to be that of the --predict run for the two to be
        // comparable.
        ProgramRun e = RunProgram(
            dir, {GOGAME_BINARY, "--explain", gam, "--move", std::to_string(n), "--seed", seed});
        EXPECT_EQ(e.status, 0) << e.err;
        ++positions;
        // A flag and not a counter: a position adds at most one to the candidates, however many
        // CAND lines name the point.
        bool candidate = false;
        for (const std::string& l : Lines(e.out)) {
            if (l ==
                "CHOSEN " + std::to_string(next.X) + " " + std::to_string(next.Y) + " " + vertex)
                ++top1;
            // Candidate lines numbered 0 do not count as a hit.
            if (l.rfind("CAND ", 0) == 0 && l.find("CAND 0 ") != 0) {
                std::istringstream in(l.substr(5));
                int k = 0, x = 0, y = 0;
                in >> k >> x >> y;
                if (x == next.X && y == next.Y) candidate = true;
            }
            if (l.rfind("Played in the record: " + vertex + ", merit ", 0) == 0) {
                // ", rank " is seven characters long, so adding 7 lands on the first digit; stol
                // stops at whatever follows the number.
                const long rank = std::stol(l.substr(l.find(", rank ") + 7));
                ranks.push_back(rank);
                if (rank <= 5) ++top5;
                if (rank <= 10) ++top10;
            }
        }
        if (candidate) ++cands;
    }
    std::sort(ranks.begin(), ranks.end());
    // With an even count this is the lower of the two middle ranks: 1, 3, 8, 20 gives index 1 and
    // so 3. No ranks at all give 0.
    const long median = ranks.empty() ? 0 : ranks[(ranks.size() - 1) / 2];
    // A position whose "Played in the record" line is missing would otherwise go unnoticed and
    // only shift the top-5, top-10 and median figures.
    EXPECT_EQ(static_cast<long>(ranks.size()), positions);
    return {positions, top1, cands, top5, top10, median};
}

TEST(Predict, FiguresAreThoseOfExplainAtEveryPositionOfTwoShippedGames) {
    const std::string dir = FreshDir("PredictShipped");
    const std::string gam = std::string(GOGAME_SOURCE_DIR) + "/data/gam/";
    long top1 = 0;
    for (const char* file : {"SNAPBACK.GAM", "HANDI9.GAM"}) {
        SCOPED_TRACE(std::string(file));
        ProgramRun p = RunProgram(dir, {GOGAME_BINARY, "--predict", gam + file, "--seed", "3"});
        ASSERT_EQ(p.status, 0) << p.err;
        const std::vector<std::string> lines = Lines(p.out);
        // One record gives four lines: the heading, the record's figures, the overall line and the
        // signature. The assertion stops the test before the indexing below could run past the
        // end.
        ASSERT_EQ(lines.size(), 4u) << p.out;
        EXPECT_EQ(lines[0], "predict seed 3 every 1");
        EXPECT_EQ(lines[1].rfind(gam + file + ": ", 0), 0u) << lines[1];
        const std::vector<long> want = ExplainFigures(dir, gam + file, "3");
        // The order has to be that of the vector ExplainFigures returns, since the two are
        // compared index by index.
        const std::vector<std::string> names = {"positions",   "top-1",        "candidates",
                                                "top-5 merit", "top-10 merit", "median rank"};
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(Figure(lines[1], names[i]), want[i]) << names[i];
        top1 += want[1];
        EXPECT_EQ(lines[3].rfind("signature: ", 0), 0u);
    }
    EXPECT_GT(top1, 0) << "no hit at all: the comparison shows nothing";
    // Both records at once: the overall line adds them up, and every second
    // position is the positions 0, 2, 4, ... of each.
    ProgramRun both = RunProgram(
        dir, {GOGAME_BINARY, "--predict", gam + "SNAPBACK.GAM", gam + "HANDI9.GAM", "--seed", "3"});
    const std::vector<std::string> b = Lines(both.out);
    // The second record adds one line, which moves the overall line from index 2 to 3.
    ASSERT_EQ(b.size(), 5u) << both.out;
    EXPECT_EQ(b[3].rfind("all 2 records: ", 0), 0u) << b[3];
    EXPECT_EQ(Figure(b[3], "top-1"), top1);
    EXPECT_EQ(Figure(b[3], "positions"), Figure(b[1], "positions") + Figure(b[2], "positions"));
    ProgramRun half = RunProgram(
        dir, {GOGAME_BINARY, "--predict", gam + "SNAPBACK.GAM", "--every", "2", "--seed", "3"});
    EXPECT_EQ(Lines(half.out).at(0), "predict seed 3 every 2");
    // Rounded up because position 0 is taken: 7 positions leave 0, 2, 4 and 6, and (7 + 1) / 2 is
    // 4.
    EXPECT_EQ(Figure(Lines(half.out).at(1), "positions"), (Figure(b[1], "positions") + 1) / 2);
}

TEST(Predict, AFolderIsItsRecordsAndWhatIsNoRecordIsToldAndPassedOver) {
    const std::string dir = FreshDir("PredictBad");
    const std::string gam = std::string(GOGAME_SOURCE_DIR) + "/data/gam/";
    WriteFile(dir + "/NOTES.GAM", "these are notes, not a game\n");
    // The good record stands between the two bad names, so it is reached only if the run goes on
    // after a failure. No seed is given, which the heading below must show as seed 1.
    ProgramRun p = RunProgram(dir, {GOGAME_BINARY, "--predict", "NOTES.GAM", gam + "LADDER.GAM",
                                    "MISSING.GAM", "--every", "5"});
    // A path that fails gives status 1 although the other record's figures are printed; refused
    // options give 2.
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.err.find("NOTES.GAM"), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("MISSING.GAM"), std::string::npos) << p.err;
    const std::vector<std::string> lines = Lines(p.out);
    ASSERT_EQ(lines.size(), 4u) << p.out;
    EXPECT_EQ(lines[0], "predict seed 1 every 5");
    EXPECT_EQ(lines[1].rfind(gam + "LADDER.GAM: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("all 1 records: ", 0), 0u);
    // A folder stands for its records, in the order of their names.
    ProgramRun folder = RunProgram(dir, {GOGAME_BINARY, "--predict", gam, "--every", "20"});
    EXPECT_EQ(folder.status, 0) << folder.err;
    const std::vector<std::string> f = Lines(folder.out);
    // Heading, five records, overall line and signature make eight, so the records stand at
    // indexes 1 to 5.
    ASSERT_EQ(f.size(), 8u) << folder.out;
    EXPECT_NE(f[1].find("HANDI2.GAM: "), std::string::npos);
    EXPECT_NE(f[5].find("SNAPBACK.GAM: "), std::string::npos);
    EXPECT_EQ(f[6].rfind("all 5 records: ", 0), 0u);
    // Options may stand before or after the path, and both orders are tried. 4294967296 is 2 to
    // the power 32, one more than the largest unsigned 32-bit number.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {{"--every", "0", gam}, "--every needs a whole number from 1"},
             {{gam, "--every", "x"}, "--every needs a whole number from 1"},
             {{gam, "--every", "-3"}, "--every needs a whole number from 1"},
             {{gam, "--every"}, "incomplete option --every"},
             {{gam, "--seed", "4294967296"}, "--seed needs a whole number"},
             {{gam, "--seed", "1e3"}, "--seed needs a whole number"},
             {{gam, "--moves", "3"}, "unknown option --moves"},
             {{}, "usage: gogame --predict PATH..."},
         }) {
        std::vector<std::string> argv = {GOGAME_BINARY, "--predict"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ProgramRun r = RunProgram(dir, argv);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The refusal has to come before any output, even the heading line.
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace go::test
