// The initial menu between games and stretches of play: players, handicap,
// game data, storing the game, the game directory, play, a new game, quit.
#include "console/initial_menu.h"
#include "console/game_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "console/game_list.h"
#include "console/stages.h"
#include "console/turn_loop.h"
#include "display/board_draw.h"
#include "display/debug_menu.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/status_panel.h"
#include "play/clocks.h"
#include "records/game_dirs.h"
#include "records/game_log.h"
#include "records/handicap_points.h"
#include "records/record_file.h"
#include "records/record_text.h"

namespace go {

namespace {
constexpr size_t ListedNameLength = 8;
constexpr int NotesLine = 8;
constexpr int RangeMessageMs = 1500;
// The refused handicap explains itself in two lines, so it stays longer.
constexpr int RefusalMessageMs = 3000;
constexpr int StorePauseMs = 1000;
constexpr int TypedLineLength = 80;
} // namespace

// Returns the header field with the given key letter.
static HeaderField& HeaderFieldOf(Game& g, char key) {
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (g.sh.GameHeader[i].Key == key) return g.sh.GameHeader[i];
    throw FatalError(std::string("no header field ") + key);
}

// Draws the initial menu on lines 1..6 and reads the digit chosen.
void ShowInitialMenu(Game& g, int16_t& choice) {
    TextScreen& s = g.scr();
    ClearLines(g, 1, 6);
    s.GotoXY(1, 1);
    s.Write("GO game - initial menu - 10/10/89");
    s.GotoXY(1, 3);
    s.Write("7- Assign WHITE          8- Assign BLACK          9- Assign Handicap");
    s.GotoXY(1, 4);
    s.Write("4- Store this game       5- New game directory    6- Start another game");
    s.GotoXY(1, 5);
    s.Write("1- Start/Resume play     2- Enter game data       3- ");
    s.GotoXY(1, 6);
    s.Write("0- Quit                        Choice? ");
    s.ClrEol();
    choice = ReadMenuDigit(g);
}

// Runs the player sub-menu for one colour and sets its kind.
void Assign_player(Game& g, Colour colour, PlayerKind& kind) {
    TextScreen& s = g.scr();
    const char* word = colour == Black ? "Black" : "White";
    HeaderField& name = HeaderFieldOf(g, colour == Black ? 'B' : 'W');
    ClearRegion(g, 1, 2, 80, 6);
    s.GotoXY(1, 3);
    s.Write("7- Player                8- Old file              9- Machine        ");
    s.GotoXY(1, 4);
    s.Write("                         2- Continue last game");
    s.GotoXY(1, 5);
    s.Write("0- Return                      Choice? ");
    s.ClrEol();
    int n;
    do n = ReadKeypad(g) - '0';
    while (n == 1 || n == 3 || n == 4 || n == 5 || n == 6);
    switch (n) {
    case 7:
        s.Write("Players name? ");
        name.Value = HeaderSafe(g.plat.ReadLine(TypedLineLength));
        kind = Human;
        break;
    case 8:
        SelectGameFile(g, g.sh.FileName);
        if (OpenGameFile(g, g.sh.FileName)) kind = OldFile;
        break;
    case 9:
        name.Value = "Machine";
        kind = Machine;
        break;
    case 2:
        if (OpenGameFile(g, "TempHist")) kind = OldFile;
        break;
    default:
        break;
    }
    if (g.LogOn) LogLine(g, std::string("Assign_player: ") + word + "  " + name.Value);
}

// Tells whether the board and the move list are empty, the only state in
// which handicap stones can be placed without covering other stones.
static bool BoardIsEmpty(const Game& g) {
    if (g.b.MoveListNext > 1) return false;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (g.b.BanMap(x, y) != Empty) return false;
    return true;
}

// Asks for the number of handicap stones and places them.
void AssignHandicap(Game& g) {
    TextScreen& s = g.scr();
    SessionState& sh = g.sh;
    BoardState& b = g.b;
    if (!BoardIsEmpty(g)) {
        // A second set of stones would cover the first and be recorded twice.
        s.GotoXY(1, 12);
        s.Write("Handicap only on an empty board. This game has stones or moves already.");
        s.GotoXY(1, 13);
        s.Write("For a handicap game choose 6- Start another game, then 9- Assign Handicap.");
        g.plat.Delay(RefusalMessageMs);
        for (int line : {12, 13}) {
            s.GotoXY(1, line);
            s.ClrEol();
        }
        return;
    }
    for (;;) {
        s.GotoXY(1, 12);
        s.Write("How many handicap stones? (Use NumLock for 5 stones) ");
        s.ClrEol();
        sh.Handicap = static_cast<int16_t>(ReadKeypad(g) - '0');
        ClearRegion(g, 1, 12, 79, 14);
        if (sh.Handicap == 0) return;
        if (sh.Handicap >= 2 && sh.Handicap <= 9) break;
        s.GotoXY(1, 12);
        s.Write("Choice needs to be between 2 and 9. Try again...");
        g.plat.Delay(RangeMessageMs);
        s.GotoXY(1, 12);
        s.ClrEol();
    }
    b.MoveNum = 1;
    b.BlackMoveNo = 1;
    b.WhiteMoveNo = 0;
    b.Opponent = Black;
    for (const Point& p : HandicapStonePoints(sh.Handicap)) PlaceHandicapStone(g, p.X, p.Y);
    CheckBoardSound(g, "the handicap stones");
    if (sh.Saving) sh.Saving = WriteGameHeader(g) && CommitSaveFile(g);
    b.MoveListNext -= 1; // the pass after the last stone
    b.LastMove.MoveNo = 1;
    b.LastMove.ColourCh = 'B';
    if (g.LogOn) LogLine(g, "Handicap assigned: " + std::to_string(sh.Handicap));
}

// Lists the header and reads new values for its fields.
void EnterGameData(Game& g) {
    TextScreen& s = g.scr();
    SessionState& sh = g.sh;
    ClearLines(g, 24, 7);
    s.WriteLn();
    for (int i = 1; i <= HeaderFieldCount; ++i)
        s.WriteLn(sh.GameHeader[i].Label + ScreenText(sh.GameHeader[i].Value));
    s.WriteLn();
    s.WriteLn("Enter new data. \" -- <enter>\" to end.");
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        HeaderField& f = sh.GameHeader[i];
        if (f.Key == 'W' || f.Key == 'B') continue; // the players are set in Assign_player
        s.GotoXY(1, i + 7);
        s.Write(f.Label);
        sh.InputLine = g.plat.ReadLine(TypedLineLength);
        if (sh.InputLine.rfind("--", 0) == 0) break;
        if (!ValueEmpty(sh.InputLine)) f.Value = HeaderSafe(sh.InputLine);
    }
    // The rewritten save file keeps the moves already played.
    if (sh.Saving) sh.Saving = RewriteSaveFile(g);
    s.ClrScr();
}

// Tells whether two paths name the same existing file.
static bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

// Asks a yes or no question on the next line and reads "y" or "n".
static bool AskYesNo(Game& g, const std::string& question) {
    g.scr().WriteLn(question);
    for (;;) {
        char ch = ReadKeypad(g);
        if (ch == 'y' || ch == 'Y') return true;
        if (ch == 'n' || ch == 'N') return false;
    }
}

// Decides whether the game may be stored in the file at path: never in the
// stored game being replayed, and in another existing game record only when
// the user agrees to replace it.  The scratch file TEMP.GAM and the file the
// game is already stored in are replaced without asking.
static bool MayStoreIn(Game& g, const std::string& path) {
    TextScreen& s = g.scr();
    const TextFile& replayed = g.files.GameFile;
    if (replayed.IsOpen() && SameFile(path, replayed.Path())) {
        s.WriteLn("That game is being replayed: it is not replaced.");
        return false;
    }
    // A folder in the way is refused when the file is created.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return true;
    if (SameFile(path, g.plat.FilePath(g.sh.GameDir + TempGameName))) return true;
    if (g.sh.Saving && SameFile(path, g.plat.FilePath(g.fileRec.SavePath))) return true;
    if (AskYesNo(g, "The file exists. Replace it ?  y/n")) return true;
    s.WriteLn("The game is not stored.");
    return false;
}

// Gives the name a typed game name is stored under, one that the game list
// can offer and that names a file in the game directory only: its ASCII
// letters, digits, "-" and "_", cut to 8.  Empty, with the reason in why,
// when the name holds a path ("/", "\\" or "..") or none of those characters.
static std::string StoreName(const std::string& typed, std::string& why) {
    if (typed.find_first_of("/\\") != std::string::npos || typed.find("..") != std::string::npos) {
        why = "A name only: no /, \\ or .. in it. Type another.";
        return "";
    }
    std::string name;
    for (unsigned char c : typed)
        if (((c < 0x80 && std::isalnum(c)) || c == '-' || c == '_') &&
            name.size() < ListedNameLength)
            name.push_back(static_cast<char>(c));
    if (name.empty()) why = "No letter, digit, - or _ in that name. Type another.";
    return name;
}

// Returns a typed file name without the blanks and tabs before and after it,
// which would otherwise become part of the file's name.
static std::string TypedFileName(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Names the save file, writes its header and starts storing the moves.
void PrepareSaving(Game& g) {
    TextScreen& s = g.scr();
    SessionState& sh = g.sh;
    s.ClrScr();
    s.WriteLn("Preparations for saving the game:");
    const HeaderField& event = HeaderFieldOf(g, 'E');
    s.WriteLn(event.Label + ScreenText(event.Value));
    s.WriteLn();
    if (g.b.LoadedPosition) {
        // The moves played no longer lead to the board: no record of them
        // would replay.
        s.WriteLn("Position loaded: the game cannot be stored.");
        g.plat.Delay(StorePauseMs);
        return;
    }
    // A name that cannot be stored is refused below the question, and the
    // question is asked again on its own line.
    const int askLine = s.WhereY();
    std::string typed, name;
    for (;;) {
        s.GotoXY(1, askLine);
        s.ClrEol();
        s.Write("File name to be used ? ");
        sh.InputLine = g.plat.ReadLine(TypedLineLength);
        typed = TypedFileName(sh.InputLine);
        if (typed.empty()) break; // the empty answer stores into TEMP.GAM
        std::string why;
        name = StoreName(typed, why);
        if (!name.empty()) break;
        s.GotoXY(1, askLine + 1);
        s.Write(EscapeControl(why));
        s.ClrEol();
    }
    s.GotoXY(1, askLine + 1);
    s.ClrEol();
    sh.FileName = sh.GameDir + (name.empty() ? std::string(TempGameName) : name + ".GAM");
    s.WriteLn("Output file name will be: " + sh.FileName);
    // The notes and questions stand below the menu lines, which the menu
    // draws again when it comes back.
    const int messageLine = s.WhereY();
    s.GotoXY(1, NotesLine);
    if (name != typed)
        s.WriteLn("A name keeps at most 8 letters, digits, - and _: stored as " + name + ".");
    if (!MayStoreIn(g, g.plat.FilePath(sh.FileName))) {
        g.plat.Delay(StorePauseMs);
        return;
    }
    s.GotoXY(1, messageLine);
    const bool wasSaving = sh.Saving;
    const std::string oldPath = g.fileRec.SavePath;
    g.fileRec.SavePath = sh.FileName;
    if (RewriteSaveFile(g)) {
        sh.Saving = true;
        g.fileRec.StoppedSavePath.clear(); // a new save file holds every move
        // The game stored can be chosen from the list in this run.
        ListStoredGame(g, name);
    } else if (wasSaving) {
        // A name that cannot be created leaves the game stored where it was,
        // and the user is told which file that is.
        g.fileRec.SavePath = oldPath;
        sh.Saving = g.files.SaveFile.Append(g.plat.FilePath(oldPath), true);
        const std::string note =
            sh.Saving ? "The game is still being saved into " + oldPath + "."
                      : "Saving has stopped: " + oldPath + " cannot be opened again.";
        s.WriteLn(EscapeControl(note).substr(0, ScreenCols - 1));
    }
    g.plat.Delay(StorePauseMs);
}

// Reads a new game directory, used as typed.  The new directory is held
// before the old one is let go; one that another program writes in is
// refused with the reason, and the old one stays.
void NewGameDirectory(Game& g) {
    TextScreen& s = g.scr();
    ClearRegion(g, 1, 8, 79, 20);
    s.WriteLn("Present game directory:  " + g.sh.GameDir);
    s.Write("New directory ?  ");
    const std::string typed = TypedFileName(g.plat.ReadLine(TypedLineLength));
    std::string why;
    ClearRegion(g, 1, 8, 79, 20);
    if (!HoldGameDirectory(g, typed, why)) {
        // The reason stays below the menu until something else is shown.
        s.GotoXY(1, 8);
        s.WriteLn(EscapeControl(why).substr(0, ScreenCols - 1));
        s.WriteLn(EscapeControl("The game directory stays " + g.sh.GameDir + "."));
        return;
    }
    g.sh.GameDir = typed;
    KeepGameDirectories(g);
}

// Runs the initial menu until play starts, a new game is asked for or the program quits.
void InitialMenu(Game& g, int16_t& choiceCode) {
    TextScreen& s = g.scr();
    SessionState& sh = g.sh;
    s.Window(1, 1, ScreenCols, ScreenRows);
    s.TextColor(15);
    s.TextBackground(8);
    s.ClrScr();
    ReadClock(g, sh.MoveStart);
    sh.InitialChoice = 1;
    for (;;) {
        PlayersLine(g);
        ShowInitialMenu(g, sh.InitialChoice);
        switch (sh.InitialChoice) {
        case 1:
            s.ClrScr();
            choiceCode = 2;
            ReadClock(g, sh.MoveStart);
            return;
        case 2:
            EnterGameData(g);
            break;
        case 3:
            DebugMenu(g);
            s.ClrScr();
            break;
        case 4:
            PrepareSaving(g);
            KeepGameDirectories(g);
            break;
        case 5:
            NewGameDirectory(g);
            break;
        case 6:
            if (sh.Saving) {
                g.files.SaveFile.Close(); // no end mark
                sh.Saving = false;
                KeepGameDirectories(g);
            }
            choiceCode = 1;
            return;
        case 7:
            sh.AssignColour = White;
            Assign_player(g, White, sh.WhitePlayer);
            break;
        case 8:
            sh.AssignColour = Black;
            Assign_player(g, Black, sh.BlackPlayer);
            break;
        case 9:
            AssignHandicap(g);
            break;
        case 0:
            s.ClrScr();
            CloseFilesForQuit(g);
            throw ProgramExit{0};
        default:
            break;
        }
    }
}

} // namespace go
