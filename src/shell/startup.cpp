// Start-up, the sign-on loop, the reset of the game state and the main cycle.
#include "display/keys.h"
#include "records/game_log.h"
#include "records/help_file.h"
#include "shell/game.h"
#include "shell/stages.h"

namespace go {

// Takes the program from sign-on to play and back to a new game. StartUp prepares the screen,
// keeps the user in the help pages until 0 is typed, then fills in the header, resets the game and
// opens the log. RunMainCycle then nests the initial menu, the turn loop and the machine's moves,
// all steered by one choice code kept in the Game, where 1 means going back one level.
void SignOn(Game& g) {
    TextScreen& s = g.scr();
    ShowHelpSection(g, "SIGNON");
    for (;;) {
        char ch = ReadHelpKey(g);
        if (ch == 0) continue;
        // A key that is not a digit falls outside 0 to 9, as 'A' gives 17, and ends at the out of
        // range message.
        int n = ch - '0';
        if (n == 0) return;
        s.Write("OK");
        const char* section = n == 7   ? "HISTORY"
                              : n == 9 ? "STRUCTURE"
                              : n == 1 ? "QUALITIES"
                              : n == 3 ? "OPERATION"
                                       : nullptr;
        if (section) {
            ShowHelpSection(g, section);
            ShowHelpSection(g, "SIGNON");
        } else {
            s.Write("Choice out of range. Try again...");
        }
    }
}

static void SetUpHeader(Game& g) {
    static const char* labels[HeaderFieldCount + 1] = {
        "",           "Event: ",      "Date & Place: ", "White: ",  "Black: ",
        "Komi: ",     "Time Limit: ", "Result: ",       "Source: ", "Analysis by: ",
        "Input by: ", "Game Name: ",  "Comments: "};
    // The header entries and labels count from 1 but HeaderKeys from 0, hence the i - 1; entry 1
    // takes HeaderKeys[0].
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        HeaderField& f = g.sh.GameHeader[i];
        f.Key = HeaderKeys[i - 1];
        f.Label = labels[i];
        f.Value.clear();
    }
    // Entries 3 and 4 are White and Black, in step with the Machine players that ResetState sets.
    g.sh.GameHeader[3].Value = "Machine";
    g.sh.GameHeader[4].Value = "Machine";
}

void ResetState(Game& g) {
    BoardState& b = g.b;
    ShellState& sh = g.sh;
    AnalysisState& an = g.an;
    // The move list counts from 1 and this is the next free entry, so 1 means an empty list.
    b.MoveListNext = 1;
    b.MoveNum = 0;
    b.BlackMoveNo = 0;
    b.WhiteMoveNo = 0;
    sh.WhitePlayer = Machine;
    sh.BlackPlayer = Machine;
    b.SideToMove = Black;
    b.Opponent = White;
    sh.GameDir = "gam\\";
    sh.Handicap = 0;
    b.LastMove = MoveRec{};
    b.LastMove.Text = "N";
    b.LastMove.MoveNo = 0;
    b.LastMove.ColourCh = ' ';
    b.LastMove.ColCh = ' ';
    b.LastMove.Row = 0;
    b.CapByBlack = 0;
    b.CapByWhite = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            b.UnitMap(x, y) = -1;
            b.BanMap(x, y) = Empty;
        }
    an.BlackLinkCount = an.WhiteLinkCount = 0;
    an.BlackUnitCount = an.WhiteUnitCount = 0;
    for (int i = 1; i <= CaptureRingSize; ++i) b.Captures[i] = CaptureRec{0, NoPoint};
    b.CapCount = 0;
    sh.WhiteTime = TimeRec{};
    sh.BlackTime = TimeRec{};
    for (LineRec& l : an.SectorLines) l = LineRec{};
    sh.JosekiLoaded = sh.ShowJoseki = sh.Saving = sh.Beginning = sh.MachineMovePending =
        sh.Sides_done = false;
    for (CornerFlags& c : sh.Corners) c = CornerFlags{};
    g.DebugOn = false;
    g.LogOn = false;
    an.HighWater = 0;
    sh.Lead = 0; // the lead of the game before is no lead on an empty board
    g.files.StoppedSavePath.clear();
}

void StartUp(Game& g) {
    TextScreen& s = g.scr();
    s.Window(1, 1, ScreenCols, ScreenRows);
    s.TextColor(15);
    s.TextBackground(8);
    s.ClrScr();
    SignOn(g);
    SetUpHeader(g);
    ResetState(g);
    OpenGameLog(g);
    g.files.LogDate = g.plat.Today();
}

// Has no normal return: it runs until an exception such as ProgramExit passes through it.
void RunMainCycle(Game& g) {
    int16_t& code = g.sh.ChoiceCode;
    for (;;) {
        StartUp(g);
        for (;;) {
            InitialMenu(g, code);
            // From the menu, 1 leads to a full StartUp, with sign-on and reset; from TurnLoop it
            // leads back to the menu, and from MachineMove back to TurnLoop.
            if (code == 1) break;
            for (;;) {
                TurnLoop(g, code);
                if (code == 1) break;
                for (;;) {
                    MachineMove(g, code);
                    if (code == 1) break;
                    // The code left here is not tested; MachineMove is called next with it.
                    OpeningStep(g, code);
                }
            }
        }
    }
}

} // namespace go
