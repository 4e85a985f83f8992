// The game menu of a person and of a replay, its actions, the display of the
// machine's suggestions and the debug write-out of the unit map.
#include <array>

#include "analysis/units.h"
#include "console/console_observer.h"
#include "console/guess_mode.h"
#include "console/move_entry.h"
#include "console/stages.h"
#include "console/turn_loop.h"
#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/status_panel.h"
#include "movegen/joseki_library.h"
#include "movegen/machine_move.h"
#include "movegen/opening.h"
#include "records/file_report.h"
#include "records/joseki_file.h"

namespace go {

namespace {
constexpr int MenuRight = 19, MenuBottom = 14;
constexpr const char* BanmapName = "BANMAP";
} // namespace

// Draws the game menu for a person or a replay and reads the digit chosen.
void GameMenu(Game& g, int16_t& choice, PlayerKind kind) {
    TextScreen& s = g.scr();
    ClearRegion(g, 1, 1, MenuRight, MenuBottom);
    s.GotoXY(1, 1);
    s.Write("GO GAME - Game menu");
    int row = 3;
    auto item = [&](const char* text) {
        s.GotoXY(1, row++);
        s.Write(text);
    };
    if (kind == Human) {
        s.GotoXY(1, 2);
        s.Write(g.b.SideToMove == White ? "White move" : "Black move");
        item("9- Take back");
        item("8- Show Joseki");
        item("7- Letter/number");
        // The row of "6- Write out" stays blank without the debug switch, so
        // the rows below never move when the switch is toggled.
        item(g.DebugOn ? "6- Write out" : "");
        item("5- Pass");
        item("3- Random move");
        item("2- Show suggestion");
        item("1- Cursor point");
    } else {
        item("7- Get nnn moves");
        item("6- Guess (type)");
        item("5- Guess (cursor)");
        item("4- Hint");
        item("3- Machine view");
        item("1- Get a move");
    }
    item("0- Halt");
    item("Choice ? ");
    // Guess mode's lines stand below the replay menu, drawn again after
    // every clear of the menu.
    if (kind == OldFile) DrawGuessLines(g);
    choice = ReadMenuDigit(g);
    ClearRegion(g, 1, 1, MenuRight, MenuBottom);
    if (kind == OldFile) DrawGuessLines(g);
}

// Writes the five highest merits of MeritMap over their points.
void ShowSuggestions(Game& g) {
    struct Entry {
        int16_t x = 0, y = 0, value = 0;
        bool used = false;
    };
    std::array<Entry, 6> best{}; // entries 1..5
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            int v = g.b.MeritMap(x, y);
            int k = 0, gain = 0;
            for (int i = 1; i <= 5; ++i)
                if (v - best[i].value > gain) {
                    gain = v - best[i].value;
                    k = i;
                }
            if (k > 0)
                best[k] = {static_cast<int16_t>(x), static_cast<int16_t>(y),
                           static_cast<int16_t>(v), true};
        }
    for (int i = 1; i <= 5; ++i)
        if (best[i].used) WriteAtPoint(g, best[i].x, best[i].y, RightAlign(best[i].value, 3));
}

// Writes the unit numbers of the position into the file "BANMAP".
void WriteOut(Game& g) {
    BuildUnits(g, Black);
    BuildUnits(g, White);
    TextFile f;
    std::string path = g.plat.FilePath(BanmapName);
    if (f.Rewrite(path)) {
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y) f.Write(std::to_string(g.b.UnitMap(x, y)) + " ");
        f.Close();
    }
    // A file that cannot be written is told of; play goes on.
    if (f.Failed() || !f.Error().empty())
        ReportFileError(g, "Cannot write " + path + ": " + f.Error());
}

// Shows the best merits of the machine's choice for the side to move ("2- Show
// suggestion"); the choice is no move made, so the record of the last move
// stays as it was.
static void SuggestMove(Game& g) {
    if (!g.op.JosekiLoaded) LoadJoseki(g);
    // The suggestion is no move made: the record of the last move stays, so
    // the next machine move still sees the move really played last.
    MoveRec last = g.b.LastMove;
    ChooseMachineMove(g);
    g.b.LastMove = last;
    ShowSuggestions(g);
}

// Runs the opening step to show what it would play ("8- Show Joseki").
static void ShowJosekiStep(Game& g) {
    int16_t scratch = 0;
    g.op.ShowJoseki = true;
    if (!g.op.JosekiLoaded) LoadJoseki(g);
    OpeningStep(g, scratch);
    g.op.ShowJoseki = false;
}

// Shows the game menu to a person and acts on the digits until a move or a stop.
TurnStep HumanTurn(Game& g) {
    SessionState& sh = g.sh;
    bool redraw = false;
    for (;;) {
        GameMenu(g, sh.MenuChoice, Human);
        // Marks of a suggestion or a joseki step stay until the next choice.
        if (redraw) {
            RedrawBoard(g);
            redraw = false;
        }
        switch (sh.MenuChoice) {
        case 1:
            CursorEntry(g, sh.MoveX, sh.MoveY);
            return TurnStep::Commit;
        case 2:
            SuggestMove(g);
            redraw = true;
            break;
        case 3:
            if (RandomMove(g, sh.MoveX, sh.MoveY)) return TurnStep::Commit;
            break;
        case 5:
            if (ConfirmPass(g, sh.MoveX, sh.MoveY)) return TurnStep::MakeMove;
            break;
        case 6:
            if (g.DebugOn) WriteOut(g);
            break;
        case 7:
            // An empty line leaves the menu shown again with no move.
            if (LetterNumberEntry(g, sh.MoveX, sh.MoveY)) return TurnStep::Commit;
            break;
        case 8:
            ShowJosekiStep(g);
            redraw = true;
            break;
        case 9: {
            ConsoleObserver view(g);
            TakeBack(g, view);
            const PlayerKind now = g.b.SideToMove == Black ? sh.BlackPlayer : sh.WhitePlayer;
            if (now == Machine) TakeBack(g, view);
            return TurnStep::NextTurn;
        }
        case 0:
            return TurnStep::Stop;
        default:
            break; // 4 and the digits without an item show the menu again
        }
    }
}

} // namespace go
