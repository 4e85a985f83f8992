// Conversions between point forms, the move record and the move list.
#include <gtest/gtest.h>

#include "board/board_state.h"

namespace go {
namespace {

// A packed point holds one character for the column and one for the row: 'a' is 1, 's' is 19 and
// 'x' is 0. The row character '?' is not such a letter and is read as 19.
TEST(PackedPoints, PackAndUnpack) {
    struct Case {
        PackedPoint p;
        int x, y;
    } cases[] = {{{'x', 'x'}, 0, 0},
                 {{'a', 'i'}, 1, 9},
                 {{'a', '?'}, 1, 19},
                 {{'s', 's'}, 19, 19},
                 {{'h', 'a'}, 8, 1}};
    for (const Case& c : cases) {
        int16_t x, y;
        UnpackPoint(c.p, x, y);
        EXPECT_EQ(x, c.x) << c.p.Str();
        EXPECT_EQ(y, c.y) << c.p.Str();
    }
    EXPECT_EQ(Pack(0, 0), NoPoint);
    EXPECT_EQ(Pack(9, 9).Str(), "ii");
    // The letters shown to players skip I, but the packed ones do not: column 9 is J in ColLetters
    // and 'i' in a packed point. The two must not be mixed, though they agree up to column 8.
    EXPECT_EQ(ColLetters[8], 'H');
    EXPECT_EQ(ColLetters[9], 'J');
    EXPECT_EQ(Pack(8, 1).X, 'h');
}

TEST(PackedPoints, OnBoardAndClamp) {
    EXPECT_FALSE(OnBoard(0, 5));
    EXPECT_FALSE(OnBoard(20, 5));
    EXPECT_FALSE(OnBoard(5, -1));
    EXPECT_TRUE(OnBoard(19, 19));
    EXPECT_TRUE(OnBoard(1, 1));
    // Each coordinate is moved by itself to the nearest end of 1 to 19, so 0 becomes 1 and 25
    // becomes 19.
    int16_t x = 0, y = 25;
    ClampToBoard(x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 19);
}

// The text is N, the move number in three places, B or W, the column letter and the row in two
// places. Move 5 of Black at D4 gives "N", "  5", "B", "D", " 4". The number comes from the
// counter of the mover's own colour; the other counter is 0 here, so a mix-up would show.
TEST(MoveRecords, MakeMoveRecTexts) {
    struct Case {
        int x, y, colour, blackNo, whiteNo;
        const char* text;
    } cases[] = {
        {4, 4, Black, 5, 0, "N  5BD 4"},
        {19, 19, White, 0, 12, "N 12WT19"},
        {0, 0, Black, 7, 0, "N  7BX 0"},
        {0, 0, 0, 3, 0, "N  3BX 0"},          // any colour other than White is Black
        {16, 16, Black, 1000, 0, "N1000BQ1"}, // cut to 8: the row loses its last digit
    };
    for (const Case& c : cases) {
        BoardState b;
        b.BlackMoveNo = static_cast<int16_t>(c.blackNo);
        b.WhiteMoveNo = static_cast<int16_t>(c.whiteNo);
        MoveRec r;
        MakeMoveRec(b, c.x, c.y, c.colour, r);
        EXPECT_EQ(r.Text, c.text);
    }
}

// Only a capital W means White; 'w' is read as Black. Column letters may be small, so 'q' is 16. X
// gives column 0, and 'i', which is no column letter, ends up as 19.
TEST(MoveRecords, ReadMoveRecIsTheInverse) {
    BoardState b;
    struct Case {
        char colourCh, colCh;
        int row, x, y;
        Colour colour;
    } cases[] = {{'W', 'D', 4, 4, 4, White},  {'B', 'q', 16, 16, 16, Black},
                 {'w', 'A', 1, 1, 1, Black},  {'B', 'X', 0, 0, 0, Black},
                 {'B', 'i', 5, 19, 5, Black}, {'W', 'T', 19, 19, 19, White}};
    for (const Case& c : cases) {
        MoveRec r;
        r.MoveNo = 9;
        r.ColourCh = c.colourCh;
        r.ColCh = c.colCh;
        r.Row = static_cast<int16_t>(c.row);
        int16_t x, y;
        Colour col;
        ReadMoveRec(b, r, x, y, col);
        EXPECT_EQ(x, c.x) << c.colCh;
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(col, c.colour);
    }
    // Reading is not free of side effects: the record's MoveNo is also stored in the board state
    // as White's move number.
    EXPECT_EQ(b.WhiteMoveNo, 9);
}

TEST(MoveList, RecordAndUnrecord) {
    BoardState b;
    int16_t x, y;
    std::string c;
    EXPECT_FALSE(UnrecordMove(b, x, y, c)); // empty list: nothing changes
    // MoveListNext is the place where the next move will go. Entries count from 1, so 1 means an
    // empty list.
    EXPECT_EQ(b.MoveListNext, 1);
    RecordMove(b, 4, 4, 'B');
    RecordMove(b, 16, 16, 'W');
    b.LastMove.Text = "keep";
    ASSERT_TRUE(UnrecordMove(b, x, y, c));
    // The removed move is handed back through the arguments, the last one recorded first.
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 16);
    EXPECT_EQ(c, "W");
    EXPECT_EQ(b.LastMove.Text, "keep"); // entry 2 removed: LastMove left alone
    EXPECT_EQ(b.MoveListNext, 2);
}

TEST(MoveList, UnrecordRebuildsLastMoveFromTheStoneStanding) {
    BoardState b;
    // Once the third move is removed, the last one is White's at C3. Its text needs the number 4,
    // which comes from WhiteMoveNo and not from the move's place in the list, which is 2.
    b.BanMap(3, 3) = White;
    b.WhiteMoveNo = 4;
    RecordMove(b, 1, 1, 'B');
    RecordMove(b, 3, 3, 'W');
    RecordMove(b, 5, 5, 'B');
    int16_t x, y;
    std::string c;
    ASSERT_TRUE(UnrecordMove(b, x, y, c));
    EXPECT_EQ(b.LastMove.Text, "N  4WC 3");
}

TEST(MoveList, HoldsAGameOfAnyLength) {
    BoardState b;
    // Turns of even i are Black's, and turn i goes to entry i + 1. Entry 2000 is therefore turn
    // 1999, a White one, and the next free place is 2001. Moves at (0, 0) take up entries too.
    for (int i = 0; i < 2000; ++i) RecordMove(b, 0, 0, i % 2 ? 'W' : 'B');
    EXPECT_EQ(b.MoveListNext, 2001);
    EXPECT_EQ(b.MoveColours[2000], 'W');
}

} // namespace
} // namespace go
