// Import of SGF files as game records and export back to SGF: the stored
// names, the records written, the files refused, the round trip, and the
// rules check shared with the replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "console/game_file.h"
#include "records/game_record.h"
#include "records/import_export.h"
#include "records/record_file.h"
#include "records/record_text.h"
#include "records/sgf_import.h"
#include "records/sgf_reader.h"
#include "records/sgf_writer.h"
#include "test_support.h"

namespace go::test {
namespace {

namespace fs = std::filesystem;

// The path starts from the source tree that GOGAME_SOURCE_DIR names, so the fixtures are read in
// place rather than copied into the test folders.
std::string Fixture(const std::string& name) {
    return std::string(GOGAME_SOURCE_DIR) + "/tests/sgf/" + name;
}

// What one command wrote and returned.
struct Outcome {
    // No test expects -1, so an Outcome that no command filled in cannot pass a status check.
    int status = -1;
    std::string out, err;
};

// Returns what was written to a temporary stream.
std::string Drain(std::FILE* f) {
    std::string s;
    // The stream still stands at the end of what was written. Without the rewind the read would
    // find nothing, and C requires a repositioning between writing and reading the same stream.
    std::rewind(f);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    // Closing a tmpfile stream also deletes the file, so Drain takes the stream over and the
    // caller must not use it again.
    std::fclose(f);
    return s;
}

// Runs the import inside the test process. Two separate streams let a test tell the report of
// imported games from the refusals.
Outcome Import(const std::vector<std::string>& inputs, const std::string& dir, bool force = false) {
    ImportOptions o;
    o.Inputs = inputs;
    o.OutDir = dir;
    o.Force = force;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome r;
    r.status = ImportGames(o, out, err);
    r.out = Drain(out);
    r.err = Drain(err);
    return r;
}

// With "-" as the target the SGF text itself arrives in Outcome::out; with a path it goes to that
// file.
Outcome Export(const std::string& file, const std::string& to, bool force = false) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome r;
    r.status = ExportGame(file, to, force, out, err);
    r.out = Drain(out);
    r.err = Drain(err);
    return r;
}

// The last extension goes, letters become capitals, and a hyphen between a letter and a digit is
// dropped: "Hon-41-1.mgt" gives HON41-1, keeping the hyphen between digits. Underscores, spaces
// and inner dots vanish, the result is cut at eight characters, and a name with nothing usable
// left becomes GAME.
TEST(StoredGameName, FollowsAFixedRule) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Hon-41-1.mgt", "HON41-1"},
        {"M-62-l01.sgf", "M62-L01"},
        {"Hon-45--5.sgf", "HON45--5"},
        {"Hon-45-p1.sgf", "HON45-P1"},
        {"my game.sgf", "MYGAME"},
        {"a_1.SGF", "A1"},
        {"M66-1~2.sgf", "M66-1~2"},
        {"\xC3\xBC.sgf", "GAME"},
        {"longer-name-here.sgf", "LONGER-N"},
        {"noext", "NOEXT"},
        {"two.dots.sgf", "TWODOTS"}};
    for (const auto& [file, name] : cases) EXPECT_EQ(StoredGameName(file), name) << file;
}

// The second argument lists the names already taken, compared without regard to letter case. The
// base is shortened to make room for the suffix: HON41-1 with "~2" would have nine characters, so
// it is cut to "HON41-" and gives HON41-~2.
TEST(StoredGameName, ClashesGetATildeNumberWithinEightCharacters) {
    EXPECT_EQ(FreeGameName("HON41-1", {}), "HON41-1");
    EXPECT_EQ(FreeGameName("HON41-1", {"hon41-1"}), "HON41-~2");
    EXPECT_EQ(FreeGameName("HON41-1", {"HON41-1", "HON41-~2"}), "HON41-~3");
    EXPECT_EQ(FreeGameName("AB", {"AB"}), "AB~2");
    // The program's own save and history files are never taken.
    EXPECT_EQ(FreeGameName("TEMP", {}), "TEMP~2");
    EXPECT_EQ(FreeGameName("TEMPHIST", {}), "TEMPHI~2");
}

// The three setup stones become three Black lines that share the number 1, so White's first move
// is number 2. The report counts real moves, hence "2 moves" for five lines. Rows are padded to
// two places, as in "D 4".
TEST(SgfImport, WritesSetupStonesAsHandicapLinesAndCommentsOnMoves) {
    std::string dir = FreshDir("ImportSetup");
    Outcome r = Import({Fixture("setup.sgf")}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/SETUP.GAM"),
              "sE\"\"\r\nD\"\"\r\nW\"Teacher\"\r\nB\"Student\"\r\nK\"0.5\"\r\nT\"\"\r\nR\"\"\r\n"
              "S\"\"\r\nA\"\"\r\nU\"\"\r\nN\"\"\r\nC\"Three stones\"\r\n"
              "(N  1BQ16\r\nN  1BD 4\r\nN  1BQ 4\r\nN  2WD16 White begins\r\nN  3BK10\r\n)\r\n");
    EXPECT_NE(r.out.find("imported as " + dir + "/SETUP.GAM, 2 moves"), std::string::npos);
}

TEST(SgfImport, MakesTextOneLineAndSafeForTheRecord) {
    std::string dir = FreshDir("ImportText");
    ASSERT_EQ(Import({Fixture("escapes.sgf"), Fixture("comments.sgf"), Fixture("passes.sgf"),
                      Fixture("utf8.sgf")},
                     dir)
                  .status,
              0);
    GameRecord r;
    std::string reason;
    ASSERT_TRUE(ReadGameRecord(dir + "/ESCAPES.GAM", r, reason)) << reason;
    // Header counts from 1 in the order of the header lines in the file: 1 is the E line, 3 is W,
    // 4 is B and 12 is C. Lines counts from 0.
    EXPECT_EQ(r.Header[1].Value, "Escapes ] and \\ test");
    EXPECT_EQ(r.Header[4].Value, "Kato Shin");
    EXPECT_EQ(r.Header[12].Value, "first line second line");
    EXPECT_EQ(r.Lines[0].Comment, "Black ]takes] the corner");

    ASSERT_TRUE(ReadGameRecord(dir + "/COMMENTS.GAM", r, reason)) << reason;
    // The expected text is exactly 60 characters long and breaks off in mid-phrase, because a long
    // comment is cut.
    EXPECT_EQ(r.Lines[0].Comment, "A very long comment that goes on and on, well beyond the six");
    // A line break becomes a space, and the text of a node that holds no move is joined to a
    // move's comment instead of being lost.
    EXPECT_EQ(r.Lines[1].Comment, "Two lines a node without a move");
    EXPECT_EQ(r.Lines[2].Comment, " ");

    ASSERT_TRUE(ReadGameRecord(dir + "/PASSES.GAM", r, reason)) << reason;
    ASSERT_EQ(r.Lines.size(), 4u);
    // A pass is stored as the point "X 0" and uses up a move number like any other move.
    EXPECT_EQ(r.Lines[1].Move.Text, "N  2WX 0");
    EXPECT_EQ(r.Lines[2].Move.Text, "N  3BX 0");

    // A double quote or "(" would end a header value early when read back.
    ASSERT_TRUE(ReadGameRecord(dir + "/UTF8.GAM", r, reason)) << reason;
    // The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
    // "d" of "dmark" would become part of \x96.
    EXPECT_EQ(r.Header[4].Value, "J\xC3\xB6ns 'Jo' \xC3\x96"
                                 "dmark");
    EXPECT_EQ(r.Header[3].Value, "\xE6\x9D\x8E\xE6\x98\x8C\xE9\x95\x90 [Lee]");
}

// One refusal makes the status 1 but does not end the run: the seven bad files each get their own
// message, and the good one is still imported.
TEST(SgfImport, RefusesBadFilesByNameAndReasonAndGoesOnWithTheOthers) {
    std::string dir = FreshDir("ImportRefused");
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"notsgf.sgf", "it is not an SGF file"},
        {"size9.sgf", "the board is 9 x 9"},
        {"occupied.sgf", "move 3 by Black: D16 is already occupied"},
        {"ko.sgf", "move 7 by Black: D1 retakes the ko at once"},
        {"two_games.sgf", "it holds 2 games"},
        {"truncated.mgt", "the file ends inside the value"},
        {"no-such-file.sgf", "it cannot be opened"}};
    std::vector<std::string> inputs{Fixture("passes.sgf")};
    for (const auto& [file, why] : refused) inputs.push_back(Fixture(file));
    Outcome r = Import(inputs, dir);
    EXPECT_EQ(r.status, 1);
    // The search is for a part of the message, so a reason may go on after the words listed here.
    for (const auto& [file, why] : refused)
        EXPECT_NE(r.err.find(Fixture(file) + ": refused, " + why), std::string::npos)
            << file << "\n"
            << r.err;
    EXPECT_NE(r.out.find("1 imported, 7 refused"), std::string::npos) << r.out;
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename().string());
    // The folder listing proves that a refused file leaves nothing behind, not even a partly
    // written record.
    EXPECT_EQ(files, std::vector<std::string>{"PASSES.GAM"});
}

TEST(SgfImport, ReplacesAnExistingGameFileOnlyWhenForced) {
    std::string dir = FreshDir("ImportForce");
    // The import would choose PASSES.GAM, so this lower-case file is noticed as a clash only if
    // names are compared without regard to case.
    WriteFile(dir + "/passes.gam", "kept");
    Outcome r = Import({Fixture("passes.sgf")}, dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("passes.gam exists; --force replaces it"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(dir + "/passes.gam"), "kept");
    r = Import({Fixture("passes.sgf")}, dir, true);
    EXPECT_EQ(r.status, 0) << r.err;
    // The file keeps its name: one file, whatever the letter case.
    EXPECT_NE(ReadFile(dir + "/passes.gam").find("N  2WX 0"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir + "/PASSES.GAM"));
}

TEST(SgfImport, AFolderGivesItsSgfFilesInNameOrderWithClashesNumbered) {
    std::string src = FreshDir("ImportFolderSrc");
    std::string dir = FreshDir("ImportFolderOut");
    const std::string game = ReadFile(Fixture("passes.sgf"));
    WriteFile(src + "/Hon-70-1.mgt", game);
    WriteFile(src + "/Hon-70-1.sgf", game);
    WriteFile(src + "/notes.txt", "not a game");
    // The folder "new" does not exist yet, so the import has to create it. Both games map to
    // HON70-1; a clash within one run is numbered, unlike a file left from before, which is
    // refused. notes.txt counts neither as imported nor as refused.
    Outcome r = Import({src}, dir + "/new");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir + "/new/HON70-1.GAM"));
    EXPECT_TRUE(fs::exists(dir + "/new/HON70-~2.GAM"));
    EXPECT_NE(r.out.find("2 imported, 0 refused"), std::string::npos) << r.out;
}

TEST(SgfExport, WritesHeaderSetupStonesPassesAndComments) {
    std::string dir = FreshDir("ExportSgf");
    ASSERT_EQ(
        Import({Fixture("setup.sgf"), Fixture("passes.sgf"), Fixture("escapes.sgf")}, dir).status,
        0);
    Outcome r = Export(dir + "/SETUP.GAM", "-");
    EXPECT_EQ(r.status, 0) << r.err;
    size_t ap = r.out.find("AP[gogame:");
    ASSERT_NE(ap, std::string::npos) << r.out;
    // The rest of the AP value is not fixed here, so the property is cut out, from its name
    // through the closing bracket, before the exact comparison.
    r.out.erase(ap, r.out.find(']', ap) + 1 - ap);
    // SGF points give the column and then the row counted from the top, and the board letters skip
    // I. Q16 is column 16 and the fourth row down, so "pd"; D4 becomes "dp". The lines numbered 1
    // turn into AB with their count in HA.
    EXPECT_EQ(r.out, "(;FF[4]GM[1]SZ[19]\n"
                     "PW[Teacher]PB[Student]KM[0.5]GC[Three stones]\n"
                     "HA[3]AB[pd][dp][pp]\n"
                     ";W[dd]C[White begins];B[jj]\n)\n");
    r = Export(dir + "/PASSES.GAM", "-");
    // The stored "X 0" moves come out as empty values, the SGF form of a pass.
    EXPECT_NE(r.out.find(";B[pd];W[];B[];W[dd]"), std::string::npos) << r.out;
    r = Export(dir + "/ESCAPES.GAM", "-");
    EXPECT_NE(r.out.find("EV[Escapes \\] and \\\\ test]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("C[Black \\]takes\\] the corner]"), std::string::npos) << r.out;
}

// The lines are numbered 1, 1, 2 and 4. The two with number 1 become handicap stones, and the gap
// at 3 is written as B[], which keeps the colours alternating up to White's move 4.
TEST(SgfExport, WritesTheSkippedNumbersOfAHistoryFileAsPasses) {
    std::string dir = FreshDir("ExportHistory");
    WriteFile(dir + "/TEMPHIST.GAM",
              "sE\"\"\r\n(N  1BQ16\r\nN  1BD 4\r\nN  2WQ 4\r\nN  4WD16\r\n)\r\n");
    Outcome r = Export(dir + "/TEMPHIST.GAM", dir + "/hist.sgf");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(ReadFile(dir + "/hist.sgf").find("HA[2]AB[pd][dp]\n;W[pp];B[];W[dd]"),
              std::string::npos);
    // An existing file stays unless forced.
    r = Export(dir + "/TEMPHIST.GAM", dir + "/hist.sgf");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("exists; --force replaces it"), std::string::npos);
}

TEST(SgfExport, RefusesARecordTheRulesRefuse) {
    std::string dir = FreshDir("ExportRefused");
    WriteFile(dir + "/BAD.GAM", "sE\"\"\r\n(N  1BQ16\r\nN  2WQ16\r\n)\r\n");
    Outcome r = Export(dir + "/BAD.GAM", dir + "/bad.sgf");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("move line 2 \"N  2WQ16\" is refused: Q16 is already occupied"),
              std::string::npos)
        << r.err;
    // A refusal must not leave an output file that could be taken for a finished export.
    EXPECT_FALSE(fs::exists(dir + "/bad.sgf"));
}

// The comparison is between two records, not two SGF files, since the first import already
// shortens or replaces text. Folder b receives both the exported SGF and its re-import; the stored
// name ignores the extension, so old_ff3 matches although it starts as .mgt and returns as .sgf.
TEST(SgfRoundTrip, ImportExportImportGivesTheSameRecord) {
    std::string a = FreshDir("RoundTripA");
    std::string b = FreshDir("RoundTripB");
    const std::vector<std::string> games = {"setup", "passes",     "escapes", "comments",
                                            "utf8",  "variations", "old_ff3"};
    for (const std::string& name : games) {
        std::string ext = name == "old_ff3" ? ".mgt" : ".sgf";
        ASSERT_EQ(Import({Fixture(name + ext)}, a).status, 0) << name;
        std::string stored = StoredGameName(name + ext);
        ASSERT_EQ(Export(a + "/" + stored + ".GAM", b + "/" + name + ".sgf").status, 0) << name;
        ASSERT_EQ(Import({b + "/" + name + ".sgf"}, b).status, 0) << name;
        EXPECT_EQ(ReadFile(b + "/" + stored + ".GAM"), ReadFile(a + "/" + stored + ".GAM")) << name;
    }
}

TEST(PlayGameRecord, PlaysTheRecordAsTheReplayDoesAndStopsWhereAsked) {
    GameRecord r;
    std::string reason;
    ASSERT_TRUE(ReadGameRecord(std::string(GOGAME_SOURCE_DIR) + "/data/gam/HANDI2.GAM", r, reason));
    TestGame g;
    int played = 0;
    // The limit of 4 counts record lines, not move numbers. The two handicap stones share number
    // 1, so after four lines MoveNum is 3 and White is to move.
    ASSERT_TRUE(PlayGameRecord(*g, r, 4, played, reason)) << reason;
    EXPECT_EQ(played, 4);
    EXPECT_EQ(g->b.BanMap(16, 16), Black); // the two handicap stones, both Black
    EXPECT_EQ(g->b.BanMap(4, 4), Black);
    EXPECT_EQ(g->b.BanMap(16, 3), White);
    EXPECT_EQ(g->b.BanMap(4, 16), Black);
    EXPECT_EQ(g->b.MoveNum, 3);
    EXPECT_EQ(g->b.SideToMove, White);
}

TEST(PlayGameRecord, NamesWhyAMoveIsRefused) {
    struct Case {
        std::string lines;
        int played;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"N  1BA 2\r\nN  2WK10\r\nN  3BB 1\r\nN  4WA 1\r\n", 3, "A1 is suicide"},
        {"N  1BQ16\r\nN  2WQ16\r\n", 1, "Q16 is already occupied"},
        {"N  1BQ20\r\n", 0, "Q20 is off the board"},
        {"N  1BQ16\r\nN 2 W\r\n", 1, "is not a readable move"},
        {"N  1BQ16\r\nN  2WI 5\r\n", 1, "\"N  2WI 5\" is not a readable move"},
        {"N  1BQ16\r\nN  2Wx 5\r\n", 1, "\"N  2Wx 5\" is not a readable move"}};
    for (const Case& c : cases) {
        std::string dir = FreshDir("PlayRefused");
        WriteFile(dir + "/G.GAM", "sE\"\"\r\n(" + c.lines + ")\r\n");
        GameRecord r;
        std::string reason;
        // Reading succeeds even with unreadable move lines; they are refused when play reaches
        // them.
        ASSERT_TRUE(ReadGameRecord(dir + "/G.GAM", r, reason)) << reason;
        TestGame g;
        int played = 0;
        // A limit of -1 plays the record to its end, so the refusal is what stops it.
        EXPECT_FALSE(PlayGameRecord(*g, r, -1, played, reason)) << c.lines;
        EXPECT_EQ(played, c.played) << c.lines;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.lines << " -> " << reason;
    }
}

TEST(ScreenText, ShowsUtf8InCodePage437AndWhatItCannotShowAsQuestionMarks) {
    // Text that is not valid UTF-8 passes through byte for byte. The control-character literal is
    // split so that the "b" is not read as a digit of \x01.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"Caf\xC3\xA9", "Caf\x82"},        // e acute has a code page 437 form
        {"\xE6\x9D\x8E (Lee)", "? (Lee)"}, // a Chinese character has none
        {"a\x01"
         "b\x7F",
         "a?b?"},                   // control characters
        {"\x82t\x82", "\x82t\x82"}, // not UTF-8: code page 437 already
        {"\xC3", "\xC3"}};          // a cut UTF-8 character is no UTF-8
    // The go:: picks the conversion that takes a string, as against the ScreenText called with a
    // game in the next test.
    for (const auto& [text, shown] : cases) EXPECT_EQ(go::ScreenText(text), shown) << text;
}

TEST(ScreenText, AnImportedGameShowsItsNamesWithoutGarbling) {
    InFreshDir d("ImportScreen");
    // The record goes into the "gam" folder, where OpenGameFile then finds it by its bare stored
    // name.
    ASSERT_EQ(Import({Fixture("utf8.sgf")}, d.dir + "/gam").status, 0);
    TestGame tg;
    ASSERT_TRUE(OpenGameFile(*tg, "UTF8"));
    std::string screen = ScreenText(*tg);
    EXPECT_NE(screen.find("\nCaf\u00e9 "), std::string::npos) << screen;
    // Three Chinese characters, nine bytes in UTF-8, show as three question marks: one for a
    // character, not for a byte. The leading line break ties the name to the start of a screen
    // row.
    EXPECT_NE(screen.find("\n??? [Lee] "), std::string::npos) << screen;
    EXPECT_NE(screen.find("\nJ\u00f6ns 'Jo' \u00d6dmark"), std::string::npos) << screen;
}

} // namespace
} // namespace go::test
