// What the console shows of a move being made, with its tones and pauses.
#include "console/console_observer.h"

#include "display/board_draw.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/status_panel.h"
#include "records/record_text.h"

namespace go {

namespace {
constexpr int StoneToneHz = 250, StoneToneMs = 70;
constexpr int AtariPauseMs = 600, AtariToneHz = 500, AtariToneMs = 200;
constexpr int IllegalMoveMs = 3000;
constexpr int MovePauseMs = 1000, QuickMovePauseMs = 100;
constexpr int CommentWidth = 58;
} // namespace

// Puts the cursor at the top left for the commit step.
void ConsoleObserver::CommitBegins() {
    g_.scr().GotoXY(1, 1);
}

// Draws the new stone highlighted (it blinks).
void ConsoleObserver::StonePlaced(int x, int y) {
    DrawPoint(g_, x, y, true);
}

// Sounds the short tone of a stone placed.
void ConsoleObserver::StoneTone() {
    g_.plat.Tone(StoneToneHz, StoneToneMs);
}

// Erases the last "ATARI", then warns once per unit in atari with a pause
// and a tone.
void ConsoleObserver::Atari(int units) {
    TextScreen& s = g_.scr();
    s.GotoXY(40, 24);
    s.Write("     ");
    for (int i = 0; i < units; ++i) {
        g_.plat.Delay(AtariPauseMs);
        g_.plat.Tone(AtariToneHz, AtariToneMs);
        s.GotoXY(40, 24);
        s.Write("ATARI");
    }
}

// Draws the status panel with the lead.
void ConsoleObserver::Panel(int lead) {
    StatusPanel(g_, static_cast<int16_t>(lead));
}

// Writes the replayed move's comment on line 2 above the board, padded.
void ConsoleObserver::Comment(const std::string& comment) {
    std::string shown = ScreenText(comment).substr(0, CommentWidth);
    shown.resize(CommentWidth, ' ');
    TextScreen& s = g_.scr();
    s.GotoXY(21, 2);
    s.Write(shown);
}

// Waits after a move: a second, a tenth of one in replay or while debugging.
void ConsoleObserver::MovePause(bool quick) {
    g_.plat.Delay(quick ? QuickMovePauseMs : MovePauseMs);
}

// Draws the point plain.
void ConsoleObserver::PointDrawn(int x, int y) {
    DrawPoint(g_, x, y, false);
}

// Shows "Not legal move? :" with the location and waits three seconds.
void ConsoleObserver::MoveRefused(int x, int y) {
    TextScreen& s = g_.scr();
    ClearRegion(g_, 1, 2, 19, 15);
    s.GotoXY(1, 2);
    s.WriteLn("Not legal move? :");
    const char letter = x >= 0 && x <= BoardSize ? ColLetters[x] : '?';
    s.WriteLn(std::string("Location: ") + letter + RightAlign(y, 3));
    g_.plat.Delay(IllegalMoveMs);
}

// Shows "Found EOF " and waits until Enter is typed.
void ConsoleObserver::StoredGameEnded() {
    TextScreen& s = g_.scr();
    ClearMessageArea(g_);
    s.WriteLn("Found EOF ");
    s.WriteLn("<Return> to menu");
    g_.plat.ReadLine(80);
}

} // namespace go
