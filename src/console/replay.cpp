// The replay of a stored game, with the choices of guess mode.
#include "console/replay.h"

#include "analysis/goenvir.h"
#include "console/console_observer.h"
#include "console/guess_mode.h"
#include "console/move_entry.h"
#include "display/game.h"
#include "display/keys.h"
#include "records/record_file.h"

namespace go {

// Asks "How many moves? " and sets ReplayCount; a number that cannot be read
// fetches one move.
static void AskMoveCount(Game& g) {
    TextScreen& s = g.scr();
    s.GotoXY(1, 3);
    s.WriteLn("How many moves? ");
    int16_t n = 0;
    if (!ReadTypedNumber(g.plat.ReadLine(80), 0, n)) n = 1;
    g.sh.ReplayCount = n;
}

// Fetches the next stored move, showing the replay menu when none is counted.
TurnStep ReplayFetch(Game& g, std::string& comment) {
    SessionState& sh = g.sh;
    BoardState& b = g.b;
    if (sh.ReplayCount <= 0) {
        // Counting restarts at each menu, so single fetches never run the
        // 16-bit count round to a positive value.
        sh.ReplayCount = 0;
        BeforeReplayMenu(g);
        GameMenu(g, sh.MenuChoice, OldFile);
        AfterReplayChoice(g);
        bool guessed = false;
        switch (sh.MenuChoice) {
        case 0:
            return TurnStep::Stop;
        case 2:
            GoEnvir(g);
            break;
        case 3:
            ShowMachineView(g);
            return TurnStep::NextTurn;
        case 4:
            ShowHint(g);
            return TurnStep::NextTurn;
        case 5:
        case 6: {
            const GuessResult r = GuessNextMove(g, sh.MenuChoice == 5);
            if (r == GuessResult::Cancelled) return TurnStep::NextTurn;
            guessed = r == GuessResult::Guessed;
            break;
        }
        case 7:
            AskMoveCount(g);
            break;
        default:
            break; // 1, 8 and 9 fetch one move
        }
        if (!guessed) PlainFetch(g);
    }
    bool found = ReadMoveLine(g, b.LastMove, sh.MoveX, sh.MoveY, comment);
    sh.ReplayCount = static_cast<int16_t>(sh.ReplayCount - 1);
    if (!found) {
        ConsoleObserver view(g);
        EndOfFileExit(g, view);
        return TurnStep::Stop;
    }
    // The stored colour decides the mover, so two stored moves of one colour
    // in a row (the handicap stones) are both played for it; the opponent is
    // kept the other colour, which the capture and atari rules count on.
    b.SideToMove = b.LastMove.ColourCh == 'W' ? White : Black;
    b.Opponent = OtherColour(b.SideToMove);
    if (b.LastMove.ColCh == 'X') {
        sh.MoveX = 0;
        sh.MoveY = 0;
        return TurnStep::MakeMove;
    }
    return TurnStep::Commit;
}

} // namespace go
