// The program as a new user first meets it: keys typed while the window is
// too small, the last page of every help section, a handicap asked for too
// late.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace go::test {
namespace {

// A fresh folder with the shipped help texts and a game directory, removed
// when the test ends.
struct PlayFolder {
    explicit PlayFolder(const std::string& name) : dir(FreshDir(name)) {
        CopyDataFile("MESSAGE.TXT", dir);
        std::filesystem::create_directories(dir + "/gam");
    }
    // Removes the folder, and the test's temporary folder above it once empty.
    ~PlayFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::remove(std::filesystem::path(dir).parent_path(), ec);
    }
    RunResult Run(const std::vector<std::string>& args) const { return RunHeadless(dir, args); }
    std::string History() const { return ReadFile(dir + "/gam/TEMPHIST.GAM"); }
    std::string dir;
};

const std::string TwoPeople = "077Ann<Enter>87Bob<Enter>";

TEST(SmallWindow, KeyTypedBehindTheRequestChangesNothing) {
    struct Case {
        const char* name;
        std::string before, after;
        bool moved;
    };
    for (const Case& c : {Case{"window large enough", "", "", true},
                          Case{"window too small", "<window:70x20>", "<window:80x25>", false},
                          Case{"too small in height", "<window:80x24>", "<window:80x25>", false}}) {
        SCOPED_TRACE(c.name);
        PlayFolder f("SmallWindowKey");
        RunResult r =
            f.Run({"--keys", TwoPeople + "1<dump>" + c.before + "3" + c.after + "<dump>00"});
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(r.screens.size(), 3u);
        EXPECT_EQ(r.screens[0] == r.screens[1], !c.moved);
        EXPECT_EQ(f.History().find("N  1B") != std::string::npos, c.moved) << f.History();
    }
}

TEST(SmallWindow, EscapeBehindTheRequestDoesNotStopTheMachine) {
    // Escape in the pause before the machine's first move: it stops play
    // when seen, and is dropped while the window is too small.
    PlayFolder seen("SmallWindowEscSeen");
    RunResult r = seen.Run({"--max-virtual-ms", "8000", "--keys", "01<after:500><Esc>"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.FinalHas("GO game - initial menu"));
    PlayFolder dropped("SmallWindowEscDropped");
    RunResult d = dropped.Run(
        {"--max-virtual-ms", "8000", "--keys", "01<after:100><window:70x20><after:500><Esc>"});
    EXPECT_EQ(d.status, 4);
}

// One help section of the shipped file: its sign-on key, its pauses and the
// last text line of its last page.
struct HelpSection {
    const char* name;
    char key;
    int pauses = 0;
    std::string lastLine;
    bool pauseBeforeEnd = false;
};

// Reads the pauses and the last page of a section from the shipped help file.
HelpSection ReadSection(const char* name, char key) {
    HelpSection s{name, key, 0, "", false};
    std::ifstream in(std::string(GOGAME_SOURCE_DIR) + "/data/MESSAGE.TXT");
    std::string line, previous;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("/N", 0) == 0) inside = line.substr(2) == name;
        if (!inside) continue;
        if (line == "/P") ++s.pauses;
        if (line == "/Q") {
            s.pauseBeforeEnd = previous == "/P";
            break;
        }
        if (line.rfind("/", 0) != 0 && line.find_first_not_of(' ') != std::string::npos)
            s.lastLine = line;
        previous = line;
    }
    return s;
}

TEST(HelpSections, LastPageWaitsForAKeyAndTheKeyDoesNotReachTheSignOn) {
    for (auto [name, key] : {std::pair{"HISTORY", '7'}, std::pair{"STRUCTURE", '9'},
                             std::pair{"QUALITIES", '1'}, std::pair{"OPERATION", '3'}}) {
        SCOPED_TRACE(name);
        HelpSection s = ReadSection(name, key);
        ASSERT_TRUE(s.pauseBeforeEnd);
        ASSERT_GE(s.pauses, 1);
        // A key for each page; the dump shows the last page at its pause.
        std::string keys(1, key);
        keys += std::string(static_cast<size_t>(s.pauses - 1), 'x') + "<dump>x";
        PlayFolder f("HelpLastPage");
        RunResult r = f.Run({"--keys", keys});
        EXPECT_EQ(r.status, 3);
        ASSERT_EQ(r.screens.size(), 2u);
        bool lastLineShown = false, pauseShown = false;
        for (const std::string& l : r.screens[0]) {
            lastLineShown |= l.rfind(s.lastLine, 0) == 0;
            pauseShown |= l.find("<Any key to continue>") != std::string::npos;
        }
        EXPECT_TRUE(lastLineShown) << s.lastLine;
        EXPECT_TRUE(pauseShown);
        EXPECT_TRUE(r.FinalHas("Choose 7, 9, 1, 3 or 0:"));
        EXPECT_FALSE(r.FinalHas("Choice out of range"));
    }
}

TEST(Handicap, RefusedOnABoardWithStonesAndSaysWhy) {
    PlayFolder f("HandicapRefused");
    RunResult r = f.Run({"--keys", TwoPeople + "130" + "9<after:500><dump><after:3500><dump>0"});
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(r.screens.size(), 2u);
    auto trimmed = [](std::string l) { return l.erase(l.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trimmed(r.screens[0][11]),
              "Handicap only on an empty board. This game has stones or moves already.");
    EXPECT_EQ(trimmed(r.screens[0][12]),
              "For a handicap game choose 6- Start another game, then 9- Assign Handicap.");
    // The lines are cleared again; the game keeps its one move and no stone more.
    EXPECT_EQ(r.screens[1][11].find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(r.screens[1][12].find_first_not_of(' '), std::string::npos);
    std::string hist = f.History();
    EXPECT_NE(hist.find("N  1B"), std::string::npos);
    EXPECT_EQ(hist.find("N  2"), std::string::npos) << hist;
}

} // namespace
} // namespace go::test
