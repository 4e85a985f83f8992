// Game record files: the layout written for the save and history files, the
// header reader's tolerance, the move line reader and opening a stored game.
#include <gtest/gtest.h>

#include <stdexcept>

#include "console/game_file.h"
#include "records/handicap_points.h"
#include "records/record_file.h"
#include "test_support.h"

namespace go::test {
namespace {

// Gives the game the twelve header fields as a start-up sets them.
void SetUpHeader(Game& g) {
    // The game's header fields are counted from 1, so labels has an unused entry at 0, while
    // HeaderKeys is counted from 0 and is read with i - 1.
    static const char* labels[HeaderFieldCount + 1] = {
        "",           "Event: ",      "Date & Place: ", "White: ",  "Black: ",
        "Komi: ",     "Time Limit: ", "Result: ",       "Source: ", "Analysis by: ",
        "Input by: ", "Game Name: ",  "Comments: "};
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        g.sh.GameHeader[i].Key = HeaderKeys[i - 1];
        g.sh.GameHeader[i].Label = labels[i];
        g.sh.GameHeader[i].Value.clear();
    }
    g.sh.GameHeader[3].Value = "Machine";
    g.sh.GameHeader[4].Value = "Machine";
}

// The twelve header lines of a game whose values are all empty but the players.
std::string HeaderLines(const std::string& event) {
    // The order of the keys is part of the layout, and the players match the values SetUpHeader
    // sets. The leading "s" and the "(" that ends the header are left to the caller.
    return "E\"" + event +
           "\"\r\nD\"\"\r\nW\"Machine\"\r\nB\"Machine\"\r\nK\"\"\r\nT\"\"\r\nR\"\"\r\nS\"\"\r\n"
           "A\"\"\r\nU\"\"\r\nN\"\"\r\nC\"\"\r\n";
}

// The value of the header field with the given key.
const std::string& Value(Game& g, char key) {
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (g.sh.GameHeader[i].Key == key) return g.sh.GameHeader[i].Value;
    // Throwing makes a mistyped key fail the test instead of passing as an empty value.
    throw std::runtime_error("no such key");
}

// Stores the content as dir/NAME.GAM and opens it as the game directory's file.
bool OpenStored(Game& g, const std::string& dir, const std::string& name,
                const std::string& content) {
    WriteFile(dir + "/" + name + ".GAM", content);
    // The directory needs its closing slash, because the file name is joined straight on to it.
    // OpenGameFile gets the name without ".GAM" and adds the extension itself.
    g.sh.GameDir = dir + "/";
    return OpenGameFile(g, name);
}

TEST(RecordFile, HistoryOfATwoStoneHandicapGameIsLaidOutByteForByte) {
    std::string dir = FreshDir("HistoryLayout");
    TestGame tg;
    Game& g = *tg;
    SetUpHeader(g);
    g.sh.GameHeader[1].Value = "Club match";
    g.sh.Handicap = 2;
    // The backslash is deliberate: the file is read back below with a forward slash, so the path
    // has to be converted when the file is created.
    g.fileRec.SavePath = dir + "\\TEMPHIST.GAM";
    g.b.BlackMoveNo = 1;
    ASSERT_TRUE(WriteGameHeader(g));
    ASSERT_TRUE(CommitSaveFile(g));
    // Both handicap stones share move number 1, so the counters stand as after a single Black move
    // and White's reply becomes move 2.
    EXPECT_EQ(g.b.MoveNum, 1);
    EXPECT_EQ(g.b.BlackMoveNo, 1);
    EXPECT_EQ(g.b.WhiteMoveNo, 0);
    EXPECT_EQ(g.b.Opponent, Black);
    EXPECT_EQ(g.b.LastMove.MoveNo, 1);
    EXPECT_EQ(g.b.LastMove.ColourCh, 'B');

    MoveRec r;
    // MakeMoveRec takes the move number from the counter of the colour that moves, so that counter
    // must be raised first. Here White gets 2, then Black 3, then White 4.
    g.b.WhiteMoveNo = g.b.BlackMoveNo + 1;
    MakeMoveRec(g.b, 16, 4, White, r);
    // A comment of a single blank counts as none: the line expected below ends right after "Q 4".
    WriteMoveLine(g, r, " ");
    g.b.BlackMoveNo = g.b.WhiteMoveNo + 1;
    MakeMoveRec(g.b, 4, 16, Black, r);
    WriteMoveLine(g, r, "Approach");
    g.b.WhiteMoveNo = g.b.BlackMoveNo + 1;
    // Point 0, 0 is a pass and is stored as column X with row 0.
    MakeMoveRec(g.b, 0, 0, White, r);
    WriteMoveLine(g, r, "");

    // Read while the file is still open: every move line is already stored.
    EXPECT_EQ(ReadFile(dir + "/TEMPHIST.GAM"), "s" + HeaderLines("Club match") +
                                                   "(N  1BQ16\r\n"
                                                   "N  1BD 4\r\n"
                                                   "N  2WQ 4\r\n"
                                                   "N  3BD16 Approach\r\n"
                                                   "N  4WX 0\r\n");
    g.files.SaveFile.Close();
}

TEST(RecordFile, WithoutHandicapTheHeaderEndsAtTheMarkAndCountersStay) {
    std::string dir = FreshDir("QuitAtOnce");
    TestGame tg;
    Game& g = *tg;
    SetUpHeader(g);
    g.fileRec.SavePath = dir + "/TEMPHIST.GAM";
    WriteFile(g.fileRec.SavePath, "old content that the rewrite removes\r\n");
    // These values differ from the 1 and 1 that the handicap setup leaves behind, so an unwanted
    // reset would show.
    g.b.MoveNum = 5;
    g.b.BlackMoveNo = 3;
    ASSERT_TRUE(WriteGameHeader(g));
    ASSERT_TRUE(CommitSaveFile(g));
    g.files.SaveFile.Close();
    // No line end follows the "(", since the first move line is written directly after it.
    EXPECT_EQ(ReadFile(g.fileRec.SavePath), "s" + HeaderLines("") + "(");
    EXPECT_EQ(g.b.MoveNum, 5);
    EXPECT_EQ(g.b.BlackMoveNo, 3);
}

TEST(RecordFile, HandicapStonesFollowThePlacingOrder) {
    // The order is not simply extended from one count to the next: K10 is the fifth stone for 5, 7
    // and 9, while 6 and 8 leave it out and go on with the side points.
    struct Case {
        int stones;
        std::vector<std::string> points;
    } cases[] = {
        {2, {"Q16", "D4"}},
        {3, {"Q16", "D4", "Q4"}},
        {5, {"Q16", "D4", "Q4", "D16", "K10"}},
        {6, {"Q16", "D4", "Q4", "D16", "D10", "Q10"}},
        {7, {"Q16", "D4", "Q4", "D16", "K10", "D10", "Q10"}},
        {8, {"Q16", "D4", "Q4", "D16", "D10", "Q10", "K4", "K16"}},
        {9, {"Q16", "D4", "Q4", "D16", "K10", "D10", "Q10", "K4", "K16"}},
    };
    std::string dir = FreshDir("HandicapStones");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stones);
        std::vector<Point> pts = HandicapStonePoints(c.stones);
        ASSERT_EQ(pts.size(), c.points.size());
        std::string lines;
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_EQ(pts[i].X, P(c.points[i]).X);
            EXPECT_EQ(pts[i].Y, P(c.points[i]).Y);
            // The row is set right-aligned in two places, so "Q4" becomes "Q 4" and "Q16" stays as
            // it is. The padding relies on rows of at most two digits.
            std::string row = c.points[i].substr(1);
            lines += "N  1B" + c.points[i].substr(0, 1) + std::string(2 - row.size(), ' ') + row +
                     "\r\n";
        }
        TestGame tg;
        Game& g = *tg;
        SetUpHeader(g);
        g.sh.Handicap = static_cast<int16_t>(c.stones);
        // The stones take their number from this counter, which gives the "N  1B" at the start of
        // each expected line.
        g.b.BlackMoveNo = 1;
        g.fileRec.SavePath = dir + "/H.GAM";
        ASSERT_TRUE(WriteGameHeader(g));
        ASSERT_TRUE(CommitSaveFile(g));
        g.files.SaveFile.Close();
        EXPECT_EQ(ReadFile(g.fileRec.SavePath), "s" + HeaderLines("") + "(" + lines);
    }
    // No handicap is a valid request and gives an empty list.
    EXPECT_TRUE(HandicapStonePoints(0).empty());
}

TEST(RecordFile, MoveLineCommentIsWrittenOnlyWhenItBeginsWithAText) {
    // The first character decides. A comment that begins with a blank is dropped whole and not
    // trimmed, and then no separating blank is written either.
    struct Case {
        std::string comment, line;
    } cases[] = {
        {"", "N 12WT19"},
        {" leading blank", "N 12WT19"},
        {"Tesuji", "N 12WT19 Tesuji"},
    };
    std::string dir = FreshDir("MoveComment");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        TestGame tg;
        Game& g = *tg;
        // The file is opened directly, without WriteGameHeader, so that it holds nothing but the
        // one move line.
        ASSERT_TRUE(g.files.SaveFile.Rewrite(dir + "/M.GAM", true));
        g.b.WhiteMoveNo = 12;
        MoveRec r;
        // Column 19 is T because the letters leave out I: H is 8, J is 9 and T is 19. The number
        // 12 is right-aligned in three places, giving "N 12".
        MakeMoveRec(g.b, 19, 19, White, r);
        WriteMoveLine(g, r, c.comment);
        g.files.SaveFile.Close();
        EXPECT_EQ(ReadFile(dir + "/M.GAM"), c.line + "\r\n");
    }
}

TEST(RecordFile, SaveFileThatCannotBeCreatedIsReportedAndStaysClosed) {
    std::string dir = FreshDir("NoSaveDir");
    TestGame tg;
    Game& g = *tg;
    SetUpHeader(g);
    // The folder "missing" does not exist, so creating the file fails for a reason the system can
    // name.
    g.fileRec.SavePath = dir + "/missing/TEMP.GAM";
    long before = tg.plat.VirtualMs();
    EXPECT_FALSE(WriteGameHeader(g));
    // The path and the system's reason follow the message.
    const std::string shown =
        "Cannot find file " + g.fileRec.SavePath + ": No such file or directory";
    // The message is cut to 79 characters and the rest of the 80-column row is blank, so the last
    // column stays empty even when the path is long.
    EXPECT_EQ(ScreenRow(g, 1), (shown.substr(0, 79) + std::string(80, ' ')).substr(0, 80));
    EXPECT_GE(tg.plat.VirtualMs() - before, 2000); // the message stays readable
    EXPECT_FALSE(g.files.SaveFile.IsOpen());
    MoveRec r;
    MakeMoveRec(g.b, 4, 4, Black, r);
    WriteMoveLine(g, r, "lost"); // nothing to write to, and no failure
}

TEST(RecordFile, HeaderReaderFindsKeysAndQuotedValues) {
    // A quote always ends a value. In the "Dragon" case E gets "Big ", the D that follows is taken
    // as the next key, "ragon" is skipped and " fight" becomes the value of D. When a key comes
    // twice the later value wins, a value longer than 79 characters is cut, and one broken off by
    // the end of the file is kept.
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::pair<char, std::string>> values; // the others are empty
    } cases[] = {
        {"first character is the event key",
         "E\"Kisei\"\r\nW\"Go Seigen\"\r\n(",
         {{'E', "Kisei"}, {'W', "Go Seigen"}}},
        {"written by this program", "sE\"Kisei\"\r\n(", {{'E', "Kisei"}}},
        {"quote inside a value",
         "sE\"Big \"Dragon\" fight\"\r\n(",
         {{'E', "Big "}, {'D', " fight"}}},
        {"other order, blanks and line ends",
         "s C  \"late\"\n\nE\r\n\"ev\" W \"wh\"\nC\"kept\"(",
         {{'C', "kept"}, {'E', "ev"}, {'W', "wh"}}},
        {"value before any key", "s\"lost\"E\"ev\"(", {{'E', "ev"}}},
        {"85-character value",
         "sN\"" + std::string(85, 'v') + "\"(",
         {{'N', std::string(79, 'v')}}},
        {"end of file inside a value", "sE\"ev\"R\"unfinished", {{'E', "ev"}, {'R', "unfinished"}}},
    };
    std::string dir = FreshDir("HeaderReader");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame tg;
        Game& g = *tg;
        SetUpHeader(g);
        // This value and the players set by SetUpHeader must not survive: opening a file empties
        // each field that the file does not give.
        g.sh.GameHeader[1].Value = "stale";
        ASSERT_TRUE(OpenStored(g, dir, "HDR", c.content));
        for (int i = 1; i <= HeaderFieldCount; ++i) {
            // Keys that the case does not list keep this empty string as the expected value.
            std::string want;
            for (const auto& [k, v] : c.values)
                if (k == HeaderKeys[i - 1]) want = v;
            EXPECT_EQ(g.sh.GameHeader[i].Value, want) << "key " << HeaderKeys[i - 1];
        }
    }
}

TEST(RecordFile, ParenthesisEndsTheHeaderAndMovesFollow) {
    std::string dir = FreshDir("ParenValue");
    TestGame tg;
    Game& g = *tg;
    SetUpHeader(g);
    ASSERT_TRUE(OpenStored(g, dir, "PAREN", "sE\"Game (1)\"\r\nD\"x\"\r\nN  1BQ16\r\n)\r\n"));
    // The "(" ends the header even inside quotes. The value read so far is kept, and the D line
    // after it is no longer header text but the first lines of the moves.
    EXPECT_EQ(Value(g, 'E'), "Game ");
    EXPECT_EQ(Value(g, 'D'), "");
    MoveRec r;
    int16_t x = -1, y = -1;
    std::string comment;
    // A ")" ends the moves only as the first character of a line; here it comes second, so the
    // line counts as an unreadable move.
    ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment)); // the rest of the line: 1)"
    EXPECT_EQ(r.ColCh, UnreadableColumn);
    ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment)); // D"x"
    EXPECT_EQ(r.ColCh, UnreadableColumn);
    ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment));
    EXPECT_EQ(r.Text, "N  1BQ16");
    // This line begins with ")", so the moves are over.
    EXPECT_FALSE(ReadMoveLine(g, r, x, y, comment));

    // A file without a header begins with the mark: its first move is kept.
    ASSERT_TRUE(OpenStored(g, dir, "NOHEADER", "(N  1BQ16\r\n)\r\n"));
    EXPECT_EQ(Value(g, 'W'), "");
    ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment));
    EXPECT_EQ(r.Text, "N  1BQ16");
}

// The expected outcome of one ReadMoveLine call: its return value, the fields of the record, the
// board point and the comment. y and comment are compared only when more is true.
struct ReadMove {
    bool more;
    std::string text;
    int16_t moveNo;
    char colour, col;
    int16_t row, x, y;
    std::string comment;
};

TEST(RecordFile, MoveLinesAreReadWithEitherLineEnd) {
    // Letters of either case are read and kept as written, so 'h' gives column 8. A line without a
    // comment gives a single blank, and a comment of 70 characters is cut to 60. The last row is
    // the ")" line: the record keeps the previous move while x is set to 0.
    std::vector<ReadMove> want = {
        {true, "N  1BQ16", 1, 'B', 'Q', 16, 16, 16, " "},
        {true, "N  2wd 4", 2, 'w', 'd', 4, 4, 4, "White keeps the corner"},
        {true, "N 13BX 0", 13, 'B', 'X', 0, 0, 0, " "},
        // A column letter in neither table: an unreadable line, not column A.
        {true, "N123WV 5", 0, 'W', UnreadableColumn, 0, 0, 0, " "},
        {true, "N  5Bh19", 5, 'B', 'h', 19, 8, 19, std::string(60, 'c')},
        {false, "N  5Bh19", 5, 'B', 'h', 19, 0, 19, std::string(60, 'c')},
    };
    // The move after ")" must never be read.
    std::string moves =
        "N  1BQ16\nN  2wd 4 White keeps the corner\nN 13BX 0\nN123WV 5 \nN  5Bh19 " +
        std::string(70, 'c') + "\n)\nN  6WD 4\n";
    std::string dir = FreshDir("MoveLines");
    for (bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "CRLF" : "LF");
        std::string content = "sE\"ev\"\n(" + moves;
        if (crlf) {
            std::string c;
            // Doubles the line ends for the second pass. The expected values stay the same, so a
            // carriage return must not end up in a comment.
            for (char ch : content) c += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            content = c;
        }
        TestGame tg;
        Game& g = *tg;
        SetUpHeader(g);
        ASSERT_TRUE(OpenStored(g, dir, crlf ? "CRLF" : "LF", content));
        // Declared outside the loop because the last row expects the record of the call before it
        // to be still there.
        MoveRec r;
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            // -1 is no result of any row, so a coordinate that the call leaves unset is noticed.
            int16_t x = -1, y = -1;
            std::string comment;
            bool more = ReadMoveLine(g, r, x, y, comment);
            const ReadMove& w = want[i];
            EXPECT_EQ(more, w.more);
            EXPECT_EQ(r.Text, w.text);
            EXPECT_EQ(r.MoveNo, w.moveNo);
            EXPECT_EQ(r.ColourCh, w.colour);
            EXPECT_EQ(r.ColCh, w.col);
            EXPECT_EQ(r.Row, w.row);
            EXPECT_EQ(x, w.x);
            if (more) {
                EXPECT_EQ(y, w.y);
                EXPECT_EQ(comment, w.comment);
            }
        }
    }
}

TEST(RecordFile, ShortOrNonDigitMoveLinesAreUnreadableMovesButNotPasses) {
    // A move line has fixed places: "N", three for the number, then the colour at offset 4, the
    // column at 5 and the row at 6 and 7; a comment starts at 9. Each case breaks the number or
    // the row or is too short. The colour is still reported when the line reaches it, otherwise it
    // is a blank.
    struct Case {
        std::string line;
        char colour;
        std::string comment;
    } cases[] = {
        {"", ' ', " "},
        {"N  1", ' ', " "},
        {"N  1BQ1", 'B', " "},
        {"N  aBQ16", 'B', " "},
        {"N 1 WQ16", 'W', " "},
        {"N  1BQ1x", 'B', " "},
        {"N  1BQx6 note", 'B', "note"},
        {"N  1BX -", 'B', " "},
    };
    std::string dir = FreshDir("Unreadable");
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.line + "\"");
        TestGame tg;
        Game& g = *tg;
        SetUpHeader(g);
        ASSERT_TRUE(OpenStored(g, dir, "BAD", "sE\"ev\"\r\n(" + c.line + "\r\nN  2WD 4\r\n"));
        MoveRec r;
        int16_t x = -1, y = -1;
        std::string comment;
        ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment));
        EXPECT_EQ(r.Text, c.line.substr(0, 8));
        EXPECT_EQ(r.MoveNo, 0);
        EXPECT_EQ(r.ColourCh, c.colour);
        // A pass also has row, x and y of 0, so this column value is what tells an unreadable line
        // from a pass. Even "X" with a row that is no number is not taken as a pass.
        EXPECT_EQ(r.ColCh, UnreadableColumn);
        EXPECT_EQ(r.Row, 0);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(comment, c.comment);
        // An unreadable line uses up exactly one line.
        ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment)); // the next line reads as usual
        EXPECT_EQ(r.Text, "N  2WD 4");
        EXPECT_FALSE(ReadMoveLine(g, r, x, y, comment)); // end of file without ")"
    }
}

TEST(RecordFile, OpeningAStoredGameListsItsHeaderAndFindsAnyLetterCase) {
    std::string dir = FreshDir("OpenGame");
    WriteFile(dir + "/gam/TEMPHIST.GAM", "s" + HeaderLines("Kisei") + "(N  1BQ16\r\n)\r\n");
    TestGame tg;
    Game& g = *tg;
    SetUpHeader(g);
    g.sh.GameHeader[1].Value = "stale";
    g.sh.GameDir = dir + "/gam\\";
    g.sh.WhitePlayer = Human;
    // Text on a row that the header list does not reach shows whether the whole screen is cleared.
    g.scr().GotoXY(1, 20);
    g.scr().Write("left over");
    ASSERT_TRUE(OpenGameFile(g, "TempHist"));
    // Opening a game makes Black play from the file and leaves White's setting alone.
    EXPECT_EQ(g.sh.BlackPlayer, OldFile);
    EXPECT_EQ(g.sh.WhitePlayer, Human);
    // The list starts at row 8 and gives rows only to fields with a value: the empty date between
    // Event and White takes none, and row 11 is blank again.
    EXPECT_EQ(ScreenRow(g, 8).substr(0, 12), "Event: Kisei");
    EXPECT_EQ(ScreenRow(g, 9).substr(0, 14), "White: Machine");
    EXPECT_EQ(ScreenRow(g, 10).substr(0, 14), "Black: Machine");
    EXPECT_EQ(ScreenRow(g, 11), std::string(80, ' '));
    EXPECT_EQ(ScreenRow(g, 20), std::string(80, ' '));
    MoveRec r;
    int16_t x, y;
    std::string comment;
    EXPECT_TRUE(ReadMoveLine(g, r, x, y, comment));
    EXPECT_EQ(r.Text, "N  1BQ16");
}

TEST(RecordFile, NameThatCannotBeOpenedChangesNothing) {
    std::string dir = FreshDir("OpenMissing");
    TestGame tg;
    Game& g = *tg;
    SetUpHeader(g);
    ASSERT_TRUE(
        OpenStored(g, dir, "PLAYING", "s" + HeaderLines("Replay") + "(N  1BQ16\r\nN  2WD 4\r\n"));
    MoveRec r;
    int16_t x, y;
    std::string comment;
    // One move is read first, so that the stored game is part-way through when the failing call
    // comes.
    ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment));
    // The successful open has set Black to OldFile. Another value is needed here to see whether
    // the failed one touches it.
    g.sh.BlackPlayer = Human;
    g.scr().ClrScr();

    long before = tg.plat.VirtualMs();
    EXPECT_FALSE(OpenGameFile(g, "NOSUCH"));
    std::string path = dir + "/NOSUCH.GAM";
    // 17 is the length of "Cannot find file " with its closing blank.
    EXPECT_EQ(ScreenRow(g, 1).substr(0, 17 + path.size()), "Cannot find file " + path);
    EXPECT_GE(tg.plat.VirtualMs() - before, 2000);
    EXPECT_EQ(g.sh.BlackPlayer, Human);
    EXPECT_EQ(Value(g, 'E'), "Replay");
    // The new file must be opened before the old one is given up; otherwise the replay would lose
    // its place here.
    ASSERT_TRUE(ReadMoveLine(g, r, x, y, comment)); // the replayed game goes on
    EXPECT_EQ(r.Text, "N  2WD 4");

    g.scr().ClrScr();
    // A blank name stands for no choice, so the call returns false without a message, unlike a
    // name that is not found.
    EXPECT_FALSE(OpenGameFile(g, " ")); // an abandoned selection says nothing
    EXPECT_EQ(ScreenRow(g, 1), std::string(80, ' '));
}

} // namespace
} // namespace go::test
