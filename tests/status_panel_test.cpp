// The status panel beside the board and the players lines.
#include <gtest/gtest.h>

#include <functional>

#include "display/status_panel.h"
#include "test_support.h"

namespace go {
namespace {

// Puts moves into the move list as packed points ("xx" for a pass).
void SetMoves(Game& g, const std::vector<const char*>& moves) {
    // Element 0 is a filler: the moves start at index 1, where MoveListNext points.
    g.b.MoveList.assign(1, NoPoint);
    g.b.MoveColours.assign(1, ' ');
    g.b.MoveListNext = 1;
    for (const char* m : moves) {
        Point p = std::string(m) == "xx" ? Point{} : test::P(m);
        // The colour is B for White's moves too. The panel tests expect the right columns all the
        // same, with the side given by Opponent.
        RecordMove(g.b, p.X, p.Y, 'B');
    }
}

// Rows 15..21, columns 1..20, with the panel drawn over a margin filled with
// "#", so that every character the panel leaves alone shows.
std::vector<std::string> Panel(Game& g, int16_t lead) {
    // Filling again before each drawing keeps an earlier panel from showing through when a test
    // draws several times.
    for (int r = 15; r <= 21; ++r) {
        g.scr().GotoXY(1, r);
        g.scr().Write(std::string(20, '#'));
    }
    StatusPanel(g, lead);
    std::vector<std::string> rows;
    for (int r = 15; r <= 21; ++r) rows.push_back(g.scr().RowBytes(r).substr(0, 20));
    return rows;
}

// The panel covers 19 columns, but the location row reaches column 20, so its "#" is gone. The
// time rows write only their own digits and leave the rest of the margin.
TEST(StatusPanel, FreshGame) {
    test::TestGame tg;
    EXPECT_EQ(Panel(*tg, 0), (std::vector<std::string>{
                                 "        BLACK WHITE#",
                                 "Move #      0     0#",
                                 "Location:           ",
                                 "Cap held:   0     0#",
                                 "Time:### 0: 0#######",
                                 "############## 0: 0#",
                                 "                   #",
                             }));
}

TEST(StatusPanel, MoveNumbersAndLocations) {
    // The last move in the list belongs to Opponent and the one before it to the other side. With
    // D4, Q16, C3 and Black as Opponent, C3 stands in the Black column and Q16 in the White one. A
    // single move leaves the other column blank. In the handicap case the list has five entries
    // while Black's number is 1, so the numbers come from the move counters and not from the
    // length of the list.
    struct Case {
        const char* name;
        std::vector<const char*> moves;
        int black, white;
        Colour opponent;
        const char* moveRow;
        const char* locationRow;
    } cases[] = {
        {"Black Q16", {"Q16"}, 1, 0, Black, "Move #      1     0#", "Location: Q16 ##    "},
        {"White pass after D4",
         {"D4", "xx"},
         1,
         2,
         White,
         "Move #      1     2#",
         "Location: D 4 ##Pass"},
        {"handicap 3",
         {"Q16", "xx", "D4", "xx", "Q4"},
         1,
         0,
         Black,
         "Move #      1     0#",
         "Location: Q 4 ##Pass"},
        {"Black replies to White",
         {"D4", "Q16", "C3"},
         2,
         3,
         Black,
         "Move #      2     3#",
         "Location: C 3 ##Q16 "},
    };
    for (const Case& c : cases) {
        // A new game for each case, so no moves or counters carry over.
        test::TestGame tg;
        Game& g = *tg;
        SetMoves(g, c.moves);
        g.b.BlackMoveNo = static_cast<int16_t>(c.black);
        g.b.WhiteMoveNo = static_cast<int16_t>(c.white);
        g.b.Opponent = c.opponent;
        g.b.SideToMove = OtherColour(c.opponent);
        std::vector<std::string> rows = Panel(g, 0);
        EXPECT_EQ(rows[1], c.moveRow) << c.name;
        EXPECT_EQ(rows[2], c.locationRow) << c.name;
    }
}

TEST(StatusPanel, CapturesTimesAndLead) {
    test::TestGame tg;
    Game& g = *tg;
    g.b.CapByBlack = 3;
    g.b.CapByWhite = 12;
    // The first part of a time is shown only when it is not 0: Black's 0, 1, 5 gives " 1: 5" and
    // leaves the margin before it, White's 1, 2, 30 gives " 1: 2:30".
    g.sh.BlackTime = {0, 1, 5, 0};
    g.sh.WhiteTime = {1, 2, 30, 0};
    // The sign of the lead picks the column and is not printed: -12 stands as 12 under White, 7
    // stands under Black, and 0 blanks the row.
    std::vector<std::string> rows = Panel(g, -12);
    EXPECT_EQ(rows[3], "Cap held:   3    12#");
    EXPECT_EQ(rows[4], "Time:### 1: 5#######");
    EXPECT_EQ(rows[5], "########### 1: 2:30#");
    EXPECT_EQ(rows[6], "Aprx lead:       12#");
    EXPECT_EQ(Panel(g, 7)[6], "Aprx lead:  7      #");
    EXPECT_EQ(Panel(g, 0)[6], "                   #");
}

TEST(StatusPanel, PlayersLines) {
    test::TestGame tg;
    Game& g = *tg;
    // The header fields count from 1, the key table from 0.
    for (int i = 1; i <= HeaderFieldCount; ++i) g.sh.GameHeader[i].Key = HeaderKeys[i - 1];
    g.sh.GameHeader[3].Value = "Kim";                // W
    g.sh.GameHeader[4].Value = std::string(60, 'b'); // B: longer than the field
    for (int r = 22; r <= 24; ++r) {
        g.scr().GotoXY(1, r);
        g.scr().Write(std::string(60, '#'));
    }
    // A short value is padded with blanks up to column 50, and the "#" after it stays. The value
    // of 60 letters is not cut: it runs from column 4 to column 63.
    PlayersLine(g);
    EXPECT_EQ(g.scr().RowBytes(22).substr(0, 10), "Players:##");
    EXPECT_EQ(g.scr().RowBytes(23).substr(0, 60),
              "W- Kim" + std::string(44, ' ') + std::string(10, '#'));
    EXPECT_EQ(g.scr().RowBytes(24).substr(0, 64), "B- " + std::string(60, 'b') + " ");
}

} // namespace
} // namespace go
