// The SGF reader on small files of our own: escapes, passes, setup stones,
// comments, older files, variations and files it must refuse.
#include <gtest/gtest.h>

#include "records/sgf_reader.h"

namespace go {
namespace {

// An empty name gives the path of the folder itself, which one of the tests below relies on.
std::string Fixture(const std::string& name) {
    return std::string(GOGAME_SOURCE_DIR) + "/tests/sgf/" + name;
}

SgfGame ReadFixture(const std::string& name) {
    SgfGame g;
    std::string reason;
    // An ASSERT cannot be used here, as it returns without a value. After a failed read the caller
    // goes on with whatever g holds, so tests check the number of moves before they index them.
    EXPECT_TRUE(ReadSgfFile(Fixture(name), g, reason)) << name << ": " << reason;
    return g;
}

// The moves as "B Q16", "W pass", ... for comparing.
std::vector<std::string> MoveNames(const SgfGame& g) {
    std::vector<std::string> out;
    for (const SgfMove& m : g.Moves) {
        std::string side = m.Side == White ? "W " : "B ";
        // Column 0 marks a pass and has to be tested first, as only columns from 1 up have a
        // letter of their own. Column 16 with row 16 gives "Q16".
        out.push_back(side + (m.X == 0 ? std::string("pass")
                                       : std::string(1, ColLetters[m.X]) + std::to_string(m.Y)));
    }
    return out;
}

TEST(SgfReader, ResolvesEscapesAndSoftLineBreaks) {
    SgfGame g = ReadFixture("escapes.sgf");
    EXPECT_EQ(g.InfoValue("EV"), "Escapes ] and \\ test");
    EXPECT_EQ(g.InfoValue("PB"), "Kato Shin");
    EXPECT_EQ(g.InfoValue("GN"), "a:b");
    EXPECT_EQ(g.SetupComment, "first line\nsecond line");
    ASSERT_EQ(g.Moves.size(), 2u);
    EXPECT_EQ(g.Moves[0].Comment, "Black ]takes] the corner");
    EXPECT_EQ(MoveNames(g), (std::vector<std::string>{"B Q16", "W D4"}));
    EXPECT_EQ(g.FileFormat, 4);
    EXPECT_EQ(g.GameCount, 1);
}

TEST(SgfReader, ReadsPassesAsEmptyAndTt) {
    SgfGame g = ReadFixture("passes.sgf");
    // On a 19 x 19 board the last point is ss, so tt lies just outside it; older files use it for
    // a pass, and it must not be refused as a bad point.
    EXPECT_EQ(MoveNames(g), (std::vector<std::string>{"B Q16", "W pass", "B pass", "W D16"}));
}

TEST(SgfReader, KeepsSetupStonesAndTheirComment) {
    SgfGame g = ReadFixture("setup.sgf");
    ASSERT_EQ(g.BlackSetup.size(), 3u);
    EXPECT_EQ(g.BlackSetup[0].X, 16);
    EXPECT_EQ(g.BlackSetup[0].Y, 16);
    EXPECT_EQ(g.BlackSetup[1].X, 4);
    EXPECT_EQ(g.BlackSetup[1].Y, 4);
    EXPECT_TRUE(g.WhiteSetup.empty());
    EXPECT_EQ(g.SetupComment, "Three stones");
    EXPECT_EQ(MoveNames(g), (std::vector<std::string>{"W D16", "B K10"}));
    EXPECT_EQ(g.Moves[0].Comment, "White begins");
}

TEST(SgfReader, ReadsSetupRectanglesAndRemovals) {
    SgfGame g;
    std::string reason;
    // Columns a to b by rows a to c make 6 stones, and AE takes one away, which leaves 5. It also
    // removes the only white stone. The second node still counts as setup because no move has come
    // before it.
    ASSERT_TRUE(ReadSgf("(;SZ[19]AB[aa:bc]AW[dd];AE[ab][dd])", g, reason)) << reason;
    // a1 is the upper left corner: A19; the rectangle holds A19..B17 less A18.
    EXPECT_EQ(g.BlackSetup.size(), 5u);
    EXPECT_TRUE(g.WhiteSetup.empty());
    for (const Point& p : g.BlackSetup) EXPECT_FALSE(p.X == 1 && p.Y == 18);
}

TEST(SgfReader, GivesNodeCommentsToTheirMoves) {
    SgfGame g = ReadFixture("comments.sgf");
    ASSERT_EQ(g.Moves.size(), 3u);
    EXPECT_EQ(g.InfoValue("GC"), "A game comment");
    // The last line comes from a node that has no move; its comment is added to the move before
    // it, after a line break.
    EXPECT_EQ(g.Moves[1].Comment, "Two\nlines\na node without a move");
    EXPECT_TRUE(g.Moves[2].Comment.empty());
}

TEST(SgfReader, ReadsOlderFilesWithLongPropertyNames) {
    // In these older files a property name may contain lower-case letters that do not count, so
    // the values are asked for by the capitals alone.
    SgfGame g = ReadFixture("old_ff3.mgt");
    EXPECT_EQ(g.InfoValue("PW"), "Old White");
    EXPECT_EQ(g.InfoValue("PB"), "Old Black");
    EXPECT_EQ(g.SetupComment, "Tokyo");
    EXPECT_EQ(g.FileFormat, 3);
    EXPECT_EQ(MoveNames(g), (std::vector<std::string>{"B Q16", "W D17", "B pass", "W Q4"}));
}

TEST(SgfReader, TakesGameInformationFromTheNodeOfTheFirstMove) {
    SgfGame g;
    std::string reason;
    ASSERT_TRUE(ReadSgf("(;B[pd]PB[Takemiya]EV[Honinbo];W[dc]PW[late])", g, reason)) << reason;
    EXPECT_EQ(g.InfoValue("PB"), "Takemiya");
    EXPECT_EQ(g.InfoValue("EV"), "Honinbo");
    EXPECT_EQ(g.InfoValue("PW"), ""); // after the first move: not game information
    EXPECT_EQ(g.Moves.size(), 2u);
}

TEST(SgfReader, FollowsTheFirstVariation) {
    SgfGame g = ReadFixture("variations.sgf");
    EXPECT_EQ(MoveNames(g), (std::vector<std::string>{"B Q16", "W D16", "B Q3", "W D4"}));
    EXPECT_EQ(g.GameCount, 1);
}

TEST(SgfReader, CountsTheGamesOfACollection) {
    SgfGame g = ReadFixture("two_games.sgf");
    // The reader counts the second game but keeps only the first and does not fail. Refusing such
    // a collection is left to the import, which needs this count.
    EXPECT_EQ(g.GameCount, 2);
    EXPECT_EQ(g.InfoValue("GN"), "first");
    EXPECT_EQ(g.Moves.size(), 1u);
}

TEST(SgfReader, RefusesBadFilesWithAReason) {
    struct Case {
        std::string text;
        std::string reasonPart;
    };
    // Move numbers in the reasons count from 1. In "B[pd]W[dd]" both moves stand in one node, so
    // the reason names move 1. Setup stones are refused once a move has been played, and "()" is
    // refused as a variation without a node.
    const std::vector<Case> cases = {
        {"", "not an SGF file"},
        {"sE\"Not SGF\"\r\n(N  1BQ16\r\n)", "not an SGF file"},
        {"(;FF[4]SZ[9];B[ee])", "9 x 9"},
        {"(;SZ[19:13];B[ee])", "19 x 13"},
        {"(;SZ[big])", "board size"},
        {"(;GM[3];B[ee])", "not a game of Go"},
        {"(;SZ[19];B[pd];W[zz])", "move 2"},
        {"(;SZ[19];B[pd];W[d])", "move 2"},
        {"(;SZ[19];B[pd]W[dd])", "move 1"},
        {"(;SZ[19];B[pd];AB[dd])", "setup stones (AB)"},
        {"(;SZ[19]AW[zz])", "setup point"},
        {"(;SZ[19];B[pd]", "ends inside a game tree"},
        {"(;SZ[19];C[open", "ends inside the value"},
        {"(;SZ[19];B)", "has no value"},
        {"(;SZ[19];B[pd]%)", "unexpected character"},
        {"(;SZ[19]();B[pd])", "without a node"},
    };
    for (const Case& c : cases) {
        SgfGame g;
        std::string reason;
        EXPECT_FALSE(ReadSgf(c.text, g, reason)) << c.text;
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.text << " -> " << reason;
        // Several cases hold a good move before the fault, so this shows that a refused file hands
        // over no half-read game.
        EXPECT_TRUE(g.Moves.empty());
    }
}

// The reader keeps no more than a game needs: a main line longer than any
// game is refused, and of a node of countless properties only the first are
// kept as game information, while the moves after it are read as ever.
TEST(SgfReader, KeepsWhatAGameNeedsOnly) {
    std::string moves;
    // The <= makes one move more than the limit. Passes are used because a main line this long
    // could not put every move on a point of its own.
    for (size_t i = 0; i <= MaxSgfMoves; ++i) moves += i % 2 ? ";W[]" : ";B[]";
    SgfGame g;
    std::string reason;
    EXPECT_FALSE(ReadSgf("(;SZ[19]" + moves + ")", g, reason));
    EXPECT_NE(reason.find("more than 100000 moves"), std::string::npos) << reason;
    EXPECT_TRUE(g.Moves.empty());

    std::string info = "(;SZ[19]PB[first]";
    // This gives the node twice as many properties as are kept. PB comes early and stays, the PW
    // after them is dropped, and the last entry kept is still a complete XX with both its values.
    for (size_t i = 0; i < 2 * MaxSgfInfoProperties; ++i) info += "XX[a][b]";
    ASSERT_TRUE(ReadSgf(info + "PW[late];B[pd]C[kept])", g, reason)) << reason;
    EXPECT_EQ(g.Info.size(), MaxSgfInfoProperties);
    EXPECT_EQ(g.InfoValue("PB"), "first");
    EXPECT_EQ(g.Info.back().Values, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(g.Moves.size(), 1u);
    EXPECT_EQ(g.Moves[0].Comment, "kept");
}

TEST(SgfReader, ReportsAFileThatCannotBeRead) {
    SgfGame g;
    std::string reason;
    EXPECT_FALSE(ReadSgfFile(Fixture("no-such-file.sgf"), g, reason));
    EXPECT_FALSE(reason.empty());
    // On some systems a folder can be opened like a file and only reading from it fails, so this
    // checks a different failure from the missing file above.
    EXPECT_FALSE(ReadSgfFile(Fixture(""), g, reason)); // a folder
    EXPECT_FALSE(reason.empty());
}

TEST(SgfReader, SurvivesDeeplyNestedVariations) {
    std::string text = "(;SZ[19]";
    // Each step opens a variation inside the one before, so the main line runs 20000 levels deep;
    // a reader that called itself for each level could run out of stack. All moves are on the same
    // point, which the reader accepts because it does not apply the rules of play.
    for (int i = 0; i < 20000; ++i) text += "(;B[aa]";
    for (int i = 0; i < 20000; ++i) text += ")";
    text += ")";
    SgfGame g;
    std::string reason;
    ASSERT_TRUE(ReadSgf(text, g, reason)) << reason;
    EXPECT_EQ(g.Moves.size(), 20000u);
}

} // namespace
} // namespace go
