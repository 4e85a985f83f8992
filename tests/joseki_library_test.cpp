// The joseki library: the loader and the line decoder on small files, and the
// shipped JOSEKI.JOS walked path by path on an empty board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "board/rules.h"
#include "movegen/engine.h"
#include "movegen/joseki_library.h"
#include "records/game_log.h"
#include "records/joseki_file.h"
#include "test_support.h"

namespace go::test {
namespace {

// A fresh current directory for the life of the object, removed afterwards.
class ScratchDir {
  public:
    // The loader and the game log are given no folder, so the tests reach their files through the
    // current directory. That is why the constructor changes it for the whole process and keeps
    // the old one in old_.
    explicit ScratchDir(const std::string& name)
        : dir(FreshDir(name)), old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~ScratchDir() {
        // Step out first: some systems refuse to remove a directory that is still current.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir);
    }
    // A copy would restore the old directory and delete the folder while the first object still
    // needs them.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string dir;

  private:
    std::filesystem::path old_;
};

// One decoded library line.
struct Decoded {
    MoveRec r;
    // Starts at -1, so coordinates the decoder left untouched are not taken for the 0 that ends a
    // list.
    int16_t x = -1, y = -1;
    std::string comment;
};

// Decodes line n of the loaded library.
Decoded Line(const Game& g, int n) {
    // Library lines count from 1. Both 0 and a number past the last line decode to x = 0.
    Decoded d;
    ReadJosekiLine(g, n, d.r, d.x, d.y, d.comment);
    return d;
}

// Writes JOSEKI.JOS with the given content and loads it.
void LoadFrom(Game& g, const std::string& dir, const std::string& content) {
    // Needs a ScratchDir on the same dir to be alive, as LoadJoseki looks in the current
    // directory. A second call overwrites the first file.
    WriteFile(dir + "/JOSEKI.JOS", content);
    LoadJoseki(g);
}

// What the decoder gives for one stored line: x and y, or x = 0 for a line
// that ends the list it is in.
struct LineCase {
    const char* name;
    std::string line;
    int x, y;
};

TEST(JosekiLoader, LinesDecodeLikeMoveLinesAndMalformedOnesEndTheList) {
    const std::vector<LineCase> cases = {
        {"upper-case column", "J  1BD 4 4-4 point", 4, 4},
        {"lower-case column", "J  1Bd 4", 4, 4},
        {"two-digit number and row", "J 12WQ17", 16, 17},
        {"letter in neither table", "J  3BI 5", 1, 5},
        {"X ends the list", "J  1BX 0", 0, 0},
        {"lower-case x ends the list", "J  1Bx 0", 0, 0},
        {"number not digits", "J  aBD 4", 0, 0},
        {"number with a sign", "J -1BD 4", 0, 0},
        {"row not digits", "J  1BDx4", 0, 0},
        {"row left-aligned", "J  1BD4 ", 0, 0},
        {"line of seven characters", "J  1BD4", 0, 0},
        {"empty line", "", 0, 0},
    };
    ScratchDir d("JosekiDecode");
    TestGame tg;
    std::string content;
    // All cases share one file, so case i is library line i + 1.
    for (const LineCase& c : cases) content += c.line + "\n";
    LoadFrom(*tg, d.dir, content);
    ASSERT_TRUE(tg->op.JosekiLoaded);
    // Loading does not judge the lines: malformed and empty ones count too, which keeps the
    // numbers those of the file.
    ASSERT_EQ(tg->mv.Joseki->JosekiCount, static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Decoded line = Line(*tg, static_cast<int>(i + 1));
        EXPECT_EQ(line.x, cases[i].x);
        // For a line that ends the list only x has a meaning, so y is not compared.
        if (cases[i].x != 0) {
            EXPECT_EQ(line.y, cases[i].y);
        }
    }
    const Decoded first = Line(*tg, 1);
    EXPECT_EQ(first.r.Text, "J  1BD 4");
    EXPECT_EQ(first.r.MoveNo, 1);
    EXPECT_EQ(first.r.ColourCh, 'B');
    EXPECT_EQ(first.comment, "4-4 point");
    EXPECT_EQ(Line(*tg, 3).r.MoveNo, 12);
    EXPECT_EQ(Line(*tg, static_cast<int>(cases.size()) + 1).x, 0);
    EXPECT_EQ(Line(*tg, 0).x, 0);
}

TEST(JosekiLoader, EmptyFileLoadsNoLines) {
    ScratchDir d("JosekiEmpty");
    TestGame tg;
    LoadFrom(*tg, d.dir, "");
    // An empty file still counts as loaded, unlike a missing one.
    EXPECT_TRUE(tg->op.JosekiLoaded);
    EXPECT_EQ(tg->mv.Joseki->JosekiCount, 0);
    EXPECT_EQ(Line(*tg, 1).x, 0);
    EXPECT_NE(ScreenRow(*tg, 1).find("Loading Joseki file"), std::string::npos);
}

TEST(JosekiLoader, CommentIsColumnsTenToSixtyNineAndLongLinesAreCut) {
    ScratchDir d("JosekiLong");
    TestGame tg;
    const std::string comment(70, 'c');
    // The move and a blank fill columns 1 to 9, the c's columns 10 to 79 and the z's the rest. The
    // comment must stop after 60 c's, at column 69.
    const std::string longLine = "J  2WF 3 " + comment + std::string(300, 'z');
    // The escape \x1a ends before J, which is no hex digit. The line behind it would be the third
    // if Ctrl-Z were ignored.
    LoadFrom(*tg, d.dir, longLine + "\r\nJ  3BC 6\r\n\x1aJ  1BC 4\r\n");
    ASSERT_EQ(tg->mv.Joseki->JosekiCount, 2); // Ctrl-Z ends the file
    EXPECT_EQ(tg->mv.Joseki->JosekiLines[1].size(), JosekiLineLength);
    // The carriage return of the CR LF ending is not kept.
    EXPECT_EQ(tg->mv.Joseki->JosekiLines[2], "J  3BC 6");
    EXPECT_EQ(Line(*tg, 1).comment, comment.substr(0, 60));
    EXPECT_EQ(Line(*tg, 2).x, 3);
}

TEST(JosekiLoader, FileOfMoreThanTwoThousandLinesKeepsTheFirstTwoThousand) {
    ScratchDir d("JosekiLong2005");
    TestGame tg;
    // The warning about surplus lines goes to the game log, so the log is opened before the load
    // and closed before it is read back.
    OpenGameLog(*tg);
    tg->LogOn = true;
    std::string content;
    // The five surplus lines hold another move, C3, so they differ from the kept ones in more than
    // their number.
    for (int i = 1; i <= MaxJosekiLines + 5; ++i)
        content +=
            (i <= MaxJosekiLines ? "J  1BD 4 line " : "J  1BC 3 line ") + std::to_string(i) + "\n";
    LoadFrom(*tg, d.dir, content);
    CloseGameLog(*tg);
    EXPECT_TRUE(tg->op.JosekiLoaded);
    EXPECT_EQ(tg->mv.Joseki->JosekiCount, MaxJosekiLines);
    // One more than the count, because slot 0 is unused and line n sits at index n.
    EXPECT_EQ(tg->mv.Joseki->JosekiLines.size(), static_cast<size_t>(MaxJosekiLines + 1));
    EXPECT_EQ(Line(*tg, MaxJosekiLines).comment, "line 2000");
    EXPECT_EQ(Line(*tg, MaxJosekiLines + 1).x, 0);
    const std::string log = ReadFile(d.dir + "/GameLog.log");
    const size_t at = log.find("more than 2000 lines");
    EXPECT_NE(at, std::string::npos) << log;
    // Five lines are too many, yet the warning comes once, not once a line.
    EXPECT_EQ(log.find("more than 2000 lines", at + 1), std::string::npos) << log;
}

TEST(JosekiLoader, ANewLoadReplacesTheLinesOfTheLastOne) {
    ScratchDir d("JosekiReload");
    TestGame tg;
    LoadFrom(*tg, d.dir, "J  1BD 4\nJ  2WF 3\nJ  1BC 4\n");
    ASSERT_EQ(tg->mv.Joseki->JosekiCount, 3);
    LoadFrom(*tg, d.dir, "J  1BC 3\n");
    EXPECT_EQ(tg->mv.Joseki->JosekiCount, 1);
    EXPECT_EQ(Line(*tg, 1).x, 3);
    EXPECT_EQ(Line(*tg, 2).x, 0);
}

// A headless platform that keeps screen row 24 as it stood at each pause.
class PausePlatform : public HeadlessPlatform {
  public:
    PausePlatform() : HeadlessPlatform({}, HeadlessOptions{}) {}
    void Delay(int ms) override {
        // The row is copied before the pause is passed on, since the message is gone from the
        // screen once the load returns.
        pauses.emplace_back(ms, Screen().RowBytes(24));
        HeadlessPlatform::Delay(ms);
    }
    std::vector<std::pair<int, std::string>> pauses;
};

TEST(JosekiLoader, MissingFileIsReportedForThreeSecondsAndLeavesTheLibraryUnloaded) {
    ScratchDir d("JosekiMissing");
    PausePlatform plat;
    Game g(plat);
    LoadFrom(g, d.dir, "J  1BD 4\n");
    ASSERT_EQ(g.mv.Joseki->JosekiCount, 1);
    std::filesystem::remove(d.dir + "/JOSEKI.JOS");
    // Cleared by hand after the good load, so a true flag afterwards could only come from the
    // failed one.
    g.op.JosekiLoaded = false;
    LoadJoseki(g);
    EXPECT_FALSE(g.op.JosekiLoaded);
    EXPECT_EQ(g.mv.Joseki->JosekiCount, 0);
    // Only the unused slot 0 remains.
    EXPECT_EQ(g.mv.Joseki->JosekiLines.size(), 1u); // the lines read before are freed
    EXPECT_EQ(g.mv.Joseki->Decoded.size(), 1u);
    EXPECT_EQ(Line(g, 1).x, 0);
    // The list covers both loads, so this also shows that the successful one did not pause.
    ASSERT_EQ(plat.pauses.size(), 1u);
    EXPECT_EQ(plat.pauses[0].first, 3000);
    EXPECT_EQ(plat.pauses[0].second.substr(29, 24), "Can not find JOSEKI file");
    EXPECT_EQ(ScreenRow(g, 24).find("JOSEKI"), std::string::npos);
}

// The shipped library, read as the matcher reads it.
class ShippedLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        CopyDataFile("JOSEKI.JOS", dir_.dir);
        LoadJoseki(*tg_);
        ASSERT_TRUE(tg_->op.JosekiLoaded);
        count_ = tg_->mv.Joseki->JosekiCount;
        // Line n is kept at lines_[n - 1], while the library itself counts from 1.
        for (int n = 1; n <= count_; ++n) lines_.push_back(Line(*tg_, n));
    }
    // Gives the line numbers of the continuations of line n (0: the first
    // moves), as the matcher finds them.
    std::vector<int> Children(int n) const {
        const int depth = n == 0 ? 0 : lines_[n - 1].r.MoveNo;
        std::vector<int> list;
        for (int l = n + 1; l <= count_; ++l) {
            const Decoded& d = lines_[l - 1];
            if (d.x == 0 || d.r.MoveNo <= depth) break;
            if (d.r.MoveNo == depth + 1) list.push_back(l);
        }
        return list;
    }
    // Plays the continuations of line n and their own, depth first, on the
    // board of the test game, checking every move.
    void Walk(int n, int depth, int& leaves) {
        const std::vector<int> children = Children(n);
        EXPECT_LE(children.size(), 20u) << "line " << n;
        if (children.empty()) ++leaves;
        std::set<std::pair<int, int>> seen;
        Game& g = *tg_;
        for (int l : children) {
            const Decoded& d = lines_[l - 1];
            SCOPED_TRACE("line " + std::to_string(l) + ": " + d.r.Text);
            EXPECT_TRUE(seen.insert({d.x, d.y}).second) << "two continuations at one point";
            const bool leaf = Children(l).empty();
            // Only the last move of a path may lie as far out as 12; a move with continuations
            // must stay within 9.
            const int limit = leaf ? FarLimit : FrameLimit;
            EXPECT_TRUE(d.x >= 1 && d.x <= limit && d.y >= 1 && d.y <= limit)
                << "outside the corner region";
            // Such a move has already failed the test. It is not played, and its continuations are
            // not walked.
            if (d.x < 1 || d.x > limit || d.y < 1 || d.y > limit) continue;
            const Colour mover = depth % 2 == 0 ? Black : White;
            EXPECT_EQ(d.r.ColourCh, mover == Black ? 'B' : 'W');
            // Siblings must start from the same position, so the whole board is copied here and
            // put back after the branch instead of taking moves back.
            const BoardState before = g.b;
            // Walk sets both sides itself from the depth: Black moves at even depths, White at odd
            // ones.
            g.b.SideToMove = mover;
            g.b.Opponent = mover == Black ? White : Black;
            EXPECT_TRUE(LegalMove(g, d.x, d.y)) << "illegal move";
            PlaceStone(g, d.x, d.y);
            RemoveCaptures(g, d.x, d.y, false);
            EXPECT_EQ(g.b.CapByBlack + g.b.CapByWhite, 0) << "the move captures";
            EXPECT_EQ(BoardProblem(g.b), "");
            Walk(l, depth + 1, leaves);
            g.b = before;
        }
    }
    static constexpr int FrameLimit = 9, FarLimit = 12;
    // Declared before tg_, so the folder is current before the game is built and is removed after
    // the game is destroyed.
    ScratchDir dir_{"JosekiShipped"};
    TestGame tg_;
    int count_ = 0;
    std::vector<Decoded> lines_;
};

TEST_F(ShippedLibrary, EveryLineIsAJosekiMoveNumberedDepthFirst) {
    EXPECT_GE(count_, 300);
    EXPECT_LE(count_, MaxJosekiLines);
    int previous = 0;
    for (int n = 1; n <= count_; ++n) {
        const Decoded& d = lines_[n - 1];
        SCOPED_TRACE("line " + std::to_string(n) + ": " + d.r.Text);
        EXPECT_EQ(d.r.Text.substr(0, 1), "J");
        // A line with x = 0 would end the scan in Children and hide the continuations after it.
        EXPECT_NE(d.x, 0);
        EXPECT_GE(d.r.MoveNo, 1);
        // A number may fall back by any amount but rise only by one: after move 3 a 4 is fine,
        // while a 5 would have no parent. Starting from 0 forces the first line to be move 1.
        EXPECT_LE(d.r.MoveNo, previous + 1);
        EXPECT_NE(d.comment.find_first_not_of(' '), std::string::npos) << "no comment";
        previous = d.r.MoveNo;
    }
}

TEST_F(ShippedLibrary, EveryPathPlaysOnAnEmptyBoardWithoutCaptureInsideTheCorner) {
    int leaves = 0;
    Walk(0, 0, leaves);
    // A lower bound on the paths, so a walk that ends early does not pass unnoticed.
    EXPECT_GE(leaves, 50);
}

TEST_F(ShippedLibrary, FirstMovesAreTheFiveCornerPoints) {
    std::set<std::pair<int, int>> first;
    for (int l : Children(0)) {
        const Decoded& d = lines_[l - 1];
        // Sorting the coordinates folds the diagonal: (4,3) and (3,4) both become {3,4}.
        first.insert({std::min(d.x, d.y), std::max(d.x, d.y)}); // either mirror image
    }
    const std::set<std::pair<int, int>> points = {{4, 4}, {3, 4}, {3, 3}, {3, 5}, {4, 5}};
    EXPECT_EQ(first, points);
}

} // namespace
} // namespace go::test
