// GoGui's analyze commands through the real engine: every command that
// gogui-analyze_commands lists answers in the form GoGui's documentation
// gives its type, as a checker of those rules reads it, and none of them
// changes what genmove plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace go::test {
namespace {

// One line of gogui-analyze_commands: "type/label/command".
struct AnalyzeEntry {
    std::string type, label, command;
};

// Tells whether a GTP vertex names a point of the 19 x 19 board, as GoGui
// reads it (letters A-T without I, either case; rows 1 to 19).
bool ValidPoint(const std::string& p) {
    // One letter and one or two row digits; this also ensures that p[0] and row[0] exist below.
    if (p.size() < 2 || p.size() > 3) return false;
    // toupper is defined only for unsigned char values and EOF, so a byte above 127 must not reach
    // it as a negative char.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (c < 'A' || c > 'T' || c == 'I') return false;
    const std::string row = p.substr(1);
    // atoi would read "4x" as 4 and "04" as 4, so anything but digits and any leading zero is
    // refused first.
    if (!std::all_of(row.begin(), row.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) ||
        row[0] == '0')
        return false;
    const int r = std::atoi(row.c_str());
    return r >= 1 && r <= 19;
}

// Tells whether text is a number GoGui's parser takes.
bool IsNumber(const std::string& t, double& v) {
    // For an empty text strtod stops where it starts, which the end test below would take for a
    // full match.
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    // The whole text must be used up: "12/3" stops at the slash and is refused.
    return end == t.c_str() + t.size();
}

// Tells whether text is a colour GoGui reads: "#rrggbb" or a name.
bool IsColour(const std::string& t) {
    // Seven characters with the "#" leave exactly six hex digits. "#00ff0" is one short, falls
    // through to the letter test and fails there on its "#".
    if (t.size() == 7 && t[0] == '#')
        return std::all_of(t.begin() + 1, t.end(), [](char c) { return std::isxdigit(c); });
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return std::isalpha(c); });
}

// Checks an answer by the rules of its analyze type; the reason when it
// breaks one, empty when it keeps them all.
std::string CheckAnswer(const std::string& type, const std::string& text) {
    const std::vector<std::string> lines = Lines(text);
    if (type == "dboard" || type == "sboard") {
        if (lines.size() != 19u) return "a board has " + std::to_string(lines.size()) + " rows";
        for (const std::string& l : lines) {
            const std::vector<std::string> w = Words(l);
            if (w.size() != 19u) return "a row has " + std::to_string(w.size()) + " values: " + l;
            // The values of an sboard are free words, so only their count per row matters.
            if (type == "sboard") continue;
            for (const std::string& n : w) {
                double v = 0;
                if (!IsNumber(n, v)) return "not a number: " + n;
                // Both ends are allowed: 1 passes, 1.5 does not.
                if (v < -1.0 || v > 1.0) return "outside [-1, 1]: " + n;
            }
        }
        return "";
    }
    if (type == "gfx") {
        static const std::set<std::string> pointVerbs = {"BLACK",  "WHITE",    "CIRCLE", "MARK",
                                                         "SQUARE", "TRIANGLE", "SELECT"};
        for (const std::string& l : lines) {
            const std::vector<std::string> w = Words(l);
            if (w.empty()) return "an empty gfx line";
            const std::string& verb = w[0];
            // What follows these two verbs is not looked at.
            if (verb == "TEXT" || verb == "CLEAR") continue;
            if (pointVerbs.count(verb) != 0) {
                // Starts after the verb; a verb with no points at all passes.
                for (size_t i = 1; i < w.size(); ++i)
                    if (!ValidPoint(w[i])) return "bad point " + w[i] + " in: " + l;
            } else if (verb == "COLOR") {
                // At least the verb, a colour and one point, so the points start at index 2.
                if (w.size() < 3 || !IsColour(w[1])) return "bad COLOR line: " + l;
                for (size_t i = 2; i < w.size(); ++i)
                    if (!ValidPoint(w[i])) return "bad point " + w[i] + " in: " + l;
            } else if (verb == "LABEL" || verb == "INFLUENCE") {
                // Without the verb the words must form pairs of point and value: "LABEL D4 12/3
                // Q16 a" has 5 words and 4 is even, while "LABEL D4" has only 2 words and is
                // refused.
                if (w.size() < 3 || (w.size() - 1) % 2 != 0) return "bad pairs: " + l;
                for (size_t i = 1; i + 1 < w.size(); i += 2) {
                    double v = 0;
                    if (!ValidPoint(w[i])) return "bad point " + w[i] + " in: " + l;
                    // A label may be any word, such as 12/3, but an influence value must parse as
                    // a number.
                    if (verb == "INFLUENCE" && !IsNumber(w[i + 1], v)) return "bad value: " + l;
                }
            } else {
                return "unknown gfx verb " + verb;
            }
        }
        return "";
    }
    if (type == "string" || type == "hstring") return text.empty() ? "an empty string" : "";
    return "a type the checker does not know: " + type;
}

// The analyze commands the engine lists, each checked against GoGui's form.
std::vector<AnalyzeEntry> ListedCommands(const std::string& dir) {
    // One process answers both commands, so r[0] is the analyze list and r[1] the names it is
    // compared with.
    const std::vector<std::string> r = GtpAnswers(
        RunProgram(dir, {GOGAME_BINARY, "--gtp"}, "gogui-analyze_commands\nlist_commands\n").out);
    EXPECT_EQ(r.size(), 2u);
    // ASSERT macros work only in functions returning void, so after the EXPECT this return keeps
    // r[0] and r[1] from being read when they are absent.
    if (r.size() != 2u) return {};
    const std::vector<std::string> known = Lines(r[1].substr(2));
    std::vector<AnalyzeEntry> out;
    for (const std::string& l : Lines(r[0].substr(2))) {
        // One test on b covers both slashes: with none in the line a is npos, a + 1 wraps to 0 and
        // the second search fails too. In "gfx/Lead/x" a is 3 and b is 8, which gives a label of 8
        // - 3 - 1 = 4 characters.
        const size_t a = l.find('/'), b = l.find('/', a + 1);
        EXPECT_NE(b, std::string::npos) << l;
        if (b == std::string::npos) continue;
        AnalyzeEntry e{l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1)};
        EXPECT_FALSE(e.label.empty()) << l;
        // Only the first word is looked up, since the command may carry arguments such as %c.
        EXPECT_TRUE(std::find(known.begin(), known.end(), Words(e.command).at(0)) != known.end())
            << "not in list_commands: " << l;
        out.push_back(e);
    }
    return out;
}

// The command lines an entry stands for: %c as either colour, %s as every
// step.
std::vector<std::string> Expand(const AnalyzeEntry& e) {
    std::vector<std::string> out = {e.command};
    // Each call rewrites the whole of out, so wildcards multiply: a command with both %c and %s
    // ends as two lines for every step name. A command without the wildcard is carried over
    // unchanged.
    auto replace = [&](const std::string& wild, const std::vector<std::string>& values) {
        std::vector<std::string> next;
        for (const std::string& c : out) {
            const size_t at = c.find(wild);
            if (at == std::string::npos) {
                next.push_back(c);
                continue;
            }
            for (const std::string& v : values)
                next.push_back(c.substr(0, at) + v + c.substr(at + wild.size()));
        }
        out = next;
    };
    replace("%c", {"b", "w"});
    replace("%s", StepNames);
    return out;
}

TEST(GtpAnalyze, EveryListedCommandAnswersInGoGuisForm) {
    const std::string dir = FreshDir("GtpAnalyzeForm");
    const std::vector<AnalyzeEntry> entries = ListedCommands(dir);
    std::set<std::string> types;
    for (const AnalyzeEntry& e : entries) types.insert(e.type);
    EXPECT_EQ(types, (std::set<std::string>{"dboard", "gfx", "string"}));
    // Fixes the count as well, so that an empty or shortened list cannot pass by leaving the loops
    // below with less to check.
    ASSERT_EQ(entries.size(), 6u);
    // The empty board, an opening of the machine against itself, and a
    // stored game with captures and a ko.
    const std::string sgf = dir + "/k.sgf";
    // gamtool is expected in the same directory as the engine's binary.
    const std::string gamtool =
        (std::filesystem::path(GOGAME_BINARY).parent_path() / "gamtool").string();
    ASSERT_EQ(RunProgram(dir, {gamtool, "export",
                               std::string(GOGAME_SOURCE_DIR) + "/data/gam/KOFIGHT.GAM", "-o", sgf})
                  .status,
              0);
    // Every set-up command ends in a line end, because the answer count below is taken from them.
    const std::vector<std::string> positions = {
        "", "genmove b\ngenmove w\ngenmove b\ngenmove w\ngenmove b\ngenmove w\n",
        "loadsgf " + sgf + " 90\n"};
    for (const std::string& setUp : positions) {
        SCOPED_TRACE(setUp);
        std::string input = setUp;
        std::vector<std::pair<std::string, std::string>> asked; // type, command
        for (const AnalyzeEntry& e : entries)
            for (const std::string& c : Expand(e)) {
                input += c + "\n";
                asked.emplace_back(e.type, c);
            }
        const std::vector<std::string> r =
            GtpAnswers(RunProgram(dir, {GOGAME_BINARY, "--gtp", "--seed", "2"}, input).out);
        // One answer per set-up line and one per analyze command: the second position gives 6 +
        // asked.size(). This must hold before the subtraction below finds the first analyze
        // answer.
        ASSERT_EQ(r.size(), std::count(setUp.begin(), setUp.end(), '\n') + asked.size());
        const size_t first = r.size() - asked.size();
        for (size_t i = 0; i < asked.size(); ++i) {
            const std::string& a = r[first + i];
            // Stops the test on a refusal, before the two characters of "= " are cut off for the
            // checker; the message shows only the start of a long answer.
            ASSERT_EQ(a.substr(0, 2), "= ") << asked[i].second << ": " << a.substr(0, 80);
            EXPECT_EQ(CheckAnswer(asked[i].first, a.substr(2)), "") << asked[i].second;
        }
    }
    // The step command refuses a name that is no step.
    const std::vector<std::string> bad =
        GtpAnswers(RunProgram(dir, {GOGAME_BINARY, "--gtp"}, "gogame-step_merit b nothing\n").out);
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0], "? unknown step nothing");
}

// Two runs with the same seed differ only in the analyze command sent before each genmove. A
// command that drew from the generator or left the game changed could show up as a different later
// move.
TEST(GtpAnalyze, GenmoveAfterAnyOfThemPlaysWhatItPlaysWithoutThem) {
    const std::string dir = FreshDir("GtpAnalyzeGenmove");
    const std::vector<AnalyzeEntry> entries = ListedCommands(dir);
    // The size is a divisor in the loop below, so it must not be zero.
    ASSERT_FALSE(entries.empty());
    std::string plain, asked;
    const int moves = 30;
    for (int i = 0; i < moves; ++i) {
        const std::string c = i % 2 == 0 ? "b" : "w";
        const AnalyzeEntry& e = entries[static_cast<size_t>(i) % entries.size()];
        const std::vector<std::string> lines = Expand(e);
        asked += lines[static_cast<size_t>(i) % lines.size()] + "\n";
        plain += "genmove " + c + "\n";
        asked += "genmove " + c + "\n";
    }
    plain += "showboard\n";
    asked += "showboard\n";
    const std::vector<std::string> p =
        GtpAnswers(RunProgram(dir, {GOGAME_BINARY, "--gtp", "--seed", "5"}, plain).out);
    const std::vector<std::string> a =
        GtpAnswers(RunProgram(dir, {GOGAME_BINARY, "--gtp", "--seed", "5"}, asked).out);
    ASSERT_EQ(p.size(), static_cast<size_t>(moves + 1));
    ASSERT_EQ(a.size(), static_cast<size_t>(2 * moves + 1));
    // The second run alternates analyze and genmove answers, so move i is answered at 2 * i + 1:
    // the first at 1, the last at 59, with showboard at 60.
    for (int i = 0; i < moves; ++i)
        EXPECT_EQ(a[static_cast<size_t>(2 * i + 1)], p[static_cast<size_t>(i)]) << "move " << i + 1;
    EXPECT_EQ(a.back(), p.back());
}

// Shows that the checker can fail: each broken answer is a small departure from a form it accepts.
TEST(GtpAnalyze, TheCheckerRefusesWhatGoGuiWouldNotRead) {
    const std::string row = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    std::string board;
    for (int i = 0; i < 19; ++i) board += row;
    EXPECT_EQ(CheckAnswer("dboard", board), "");
    // Cutting one row's length off the front leaves 18 rows.
    EXPECT_NE(CheckAnswer("dboard", board.substr(row.size())), "");
    // Replacing the first character keeps 19 values in the row, so only the range rule can refuse
    // this one, and only the number rule the next.
    EXPECT_NE(CheckAnswer("dboard", "1.5" + board.substr(1)), "");
    EXPECT_NE(CheckAnswer("dboard", "x" + board.substr(1)), "");
    EXPECT_EQ(CheckAnswer("gfx", "LABEL D4 12/3 Q16 a\nCOLOR #00ff00 D4\nTEXT fine"), "");
    EXPECT_NE(CheckAnswer("gfx", "LABEL I4 1"), "");
    // The column T exists, but row 20 is one past the board.
    EXPECT_NE(CheckAnswer("gfx", "COLOR #00ff00 T20"), "");
    EXPECT_NE(CheckAnswer("gfx", "LABEL D4"), "");
    EXPECT_NE(CheckAnswer("gfx", "PAINT D4"), "");
    EXPECT_NE(CheckAnswer("gfx", "COLOR #00ff0 D4"), "");
}

} // namespace
} // namespace go::test
