// Start-up, the sign-on loop, the reset of the game state and the main cycle.
#include "console/help_file.h"
#include "console/stages.h"
#include "display/game.h"
#include "display/keys.h"
#include "movegen/machine_move.h"
#include "records/game_dirs.h"
#include "records/game_log.h"
#include "records/record_player.h"

namespace go {

// Loops on the sign-on page until "0" is pressed; that return is the only way on to the header
// set-up in StartUp.
void SignOn(Game& g) {
    TextScreen& s = g.scr();
    ShowHelpSection(g, "SIGNON");
    for (;;) {
        char ch = ReadHelpKey(g);
        if (ch == 0) continue;
        // Keys that are not digits need no test of their own: "A" gives 17 and "-" gives -3, and
        // both end in the out-of-range message.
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

// Labels count from 1 and HeaderKeys from 0, hence i - 1. StartUpHeader in quit.cpp compares
// against these same starting values, so the two must change together.
static void SetUpHeader(Game& g) {
    static const char* labels[HeaderFieldCount + 1] = {
        "",           "Event: ",      "Date & Place: ", "White: ",  "Black: ",
        "Komi: ",     "Time Limit: ", "Result: ",       "Source: ", "Analysis by: ",
        "Input by: ", "Game Name: ",  "Comments: "};
    for (int i = 1; i <= HeaderFieldCount; ++i) {
        HeaderField& f = g.sh.GameHeader[i];
        f.Key = HeaderKeys[i - 1];
        f.Label = labels[i];
        f.Value.clear();
    }
    g.sh.GameHeader[3].Value = "Machine";
    g.sh.GameHeader[4].Value = "Machine";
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
    // A new game starts in the start-up game directory, held when it can be.
    std::string why;
    HoldGameDirectory(g, g.sh.GameDir, why);
    KeepGameDirectories(g);
    OpenGameLog(g);
    g.fileRec.LogDate = g.plat.Today();
}

void RunMainCycle(Game& g) {
    int16_t& code = g.sh.ChoiceCode;
    for (;;) {
        StartUp(g);
        for (;;) {
            InitialMenu(g, code);
            if (code == 1) break;
            for (;;) {
                TurnLoop(g, code);
                if (code == 1) break;
                // The machine move as every front end runs it; the next turn
                // commits the point it gives.
                g.sh.MachinePoint = ChooseMachineMove(g);
            }
        }
    }
}

} // namespace go
