// The initial menu between games and stretches of play.
#include "display/keys.h"
#include "records/game_log.h"
#include "shell/game.h"
#include "shell/stages.h"

namespace go {

// Draws a six-row menu, waits for a digit and turns it into a choice code for the main cycle: 2
// goes on to play, 1 asks for a new start-up. Digits that the switch does not handle just draw the
// menu again. Quitting gives no code back, since it leaves by an exception once the log is closed.
static void ShowInitialMenu(Game& g, int16_t& choice) {
    TextScreen& s = g.scr();
    for (int r = 1; r <= 6; ++r) {
        s.GotoXY(1, r);
        s.ClrEol();
    }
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
    char ch;
    // Other keys are dropped without a redraw, so choice ends up between 0 and 9.
    do ch = ReadKeypad(g);
    while (ch < '0' || ch > '9');
    choice = static_cast<int16_t>(ch - '0');
}

void CloseFilesForQuit(Game& g) { CloseGameLog(g); }

void InitialMenu(Game& g, int16_t& choiceCode) {
    TextScreen& s = g.scr();
    s.TextColor(15);
    s.TextBackground(8);
    s.ClrScr();
    for (;;) {
        ShowInitialMenu(g, g.sh.InitialChoice);
        switch (g.sh.InitialChoice) {
        case 1:
            s.ClrScr();
            choiceCode = 2;
            return;
        case 6:
            choiceCode = 1;
            return;
        case 0:
            s.ClrScr();
            CloseFilesForQuit(g);
            // Nothing in the main cycle catches this, so it ends all its nested loops at once.
            throw ProgramExit{0};
        default:
            break;
        }
    }
}

void TurnLoop(Game&, int16_t& choiceCode) { choiceCode = 1; }

} // namespace go
