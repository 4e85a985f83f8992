// The turn loop: who supplies the next move (the game menu, the replay or
// the machine); the move is then made through the commit step and the
// bookkeeping that the front ends share (play/move_making.h).
#include "console/turn_loop.h"

#include "board/engine_random.h"
#include "board/rules.h"
#include "console/console_observer.h"
#include "console/guess_mode.h"
#include "console/initial_menu.h"
#include "console/replay.h"
#include "console/stages.h"
#include "display/board_draw.h"
#include "display/debug_displays.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/status_panel.h"
#include "movegen/influence.h"
#include "movegen/joseki_library.h"
#include "movegen/opening_state.h"
#include "play/clocks.h"
#include "records/game_log.h"
#include "records/joseki_file.h"
#include "records/record_file.h"
#include "records/record_text.h"

namespace go {

namespace {
constexpr int MachinePauseMs = 1500;
} // namespace

// Prepares a stretch of play entered from the initial menu.
static void OrdinaryEntry(Game& g) {
    BoardState& b = g.b;
    g.scr().ClrScr();
    uint32_t seed = 0;
    if (g.plat.ClockSeed(seed)) g.Random.Seed(seed);
    DrawBoard(g);
    StatusPanel(g, 0);
    PlayersLine(g);
    b.SideToMove = b.WhiteMoveNo < b.BlackMoveNo ? White : Black;
    g.sh.MoveX = 1;
    g.sh.ReplayCount = 0;
}

// Takes the point the machine move gave after it.
static void MachineEntry(Game& g) {
    SessionState& sh = g.sh;
    sh.MachineMovePending = false;
    sh.MoveX = sh.MachinePoint.X;
    sh.MoveY = sh.MachinePoint.Y;
    if (g.DebugOn) RedrawBoard(g);
}

// Hands the move to the machine after a pause in which Escape stops play;
// false when Escape was pressed.
static bool HandToMachine(Game& g) {
    TextScreen& s = g.scr();
    g.sh.ReplayCount = 0;
    s.GotoXY(1, 1);
    s.Write("Escape to interrupt.");
    g.plat.Delay(MachinePauseMs);
    char ch = 0;
    if (g.plat.KeyPressed()) ch = ReadKeypad(g);
    s.ClrEol();
    if (ch == key::Escape) return false;
    if (!g.op.JosekiLoaded) LoadJoseki(g);
    g.sh.MachineMovePending = true;
    return true;
}

// Tells whether the side to move is played at the keyboard.
static bool PersonToMove(const Game& g) {
    return (g.b.SideToMove == Black && g.sh.BlackPlayer == Human) ||
           (g.b.SideToMove == White && g.sh.WhitePlayer == Human);
}

// Runs turns until play stops (1) or the machine is to move (2).
void TurnLoop(Game& g, int16_t& choiceCode) {
    std::string comment(HeaderValueLength, ' ');
    ConsoleObserver view(g);
    TurnStep step = TurnStep::NextTurn;
    if (g.sh.MachineMovePending) {
        MachineEntry(g);
        step = TurnStep::Commit;
    } else {
        OrdinaryEntry(g);
    }
    for (;;) {
        if (step == TurnStep::NextTurn) {
            if (InReplayMode(g)) {
                step = ReplayFetch(g, comment);
            } else if (PersonToMove(g)) {
                step = HumanTurn(g);
            } else {
                if (!HandToMachine(g)) {
                    step = TurnStep::Stop;
                } else {
                    choiceCode = 2;
                    return;
                }
            }
        }
        if (step == TurnStep::Commit)
            step = CommitStep(g, view) ? TurnStep::MakeMove : TurnStep::Stop;
        if (step == TurnStep::MakeMove)
            step = Bookkeeping(g, view, comment) ? TurnStep::Stop : TurnStep::NextTurn;
        if (step == TurnStep::Stop) {
            // A replay that stops shows the summary of its guesses.
            if (InReplayMode(g)) ShowGuessSummary(g);
            // Play stops; the ordinary entry works the side out again.
            g.b.SideToMove = OtherColour(g.b.SideToMove);
            choiceCode = 1;
            return;
        }
    }
}

} // namespace go
