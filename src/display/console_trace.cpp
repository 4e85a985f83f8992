// The console's trace: each event of the engine drawn on the text screen,
// the pauses that can open the debug menu, the log lines and the keys.
#include "display/console_trace.h"

#include <algorithm>
#include <string>

#include "analysis/approaches.h"
#include "display/board_draw.h"
#include "display/debug_displays.h"
#include "display/game.h"
#include "display/keys.h"
#include "display/overlays.h"
#include "records/game_log.h"

namespace go {

// Writes the label, cut to 8 characters, at column 70 of row 24.
void ConsoleTrace::Progress(const std::string& label) {
    ShowProgress(g_, label);
}

// The one-second "Wait": a blank holds, "d" opens the debug menu.
void ConsoleTrace::Pause() {
    Wait(g_, g_.LastKey);
}

// Writes the text in the cell of the point on the given background.
void ConsoleTrace::MarkPoint(int x, int y, const std::string& text, int colour) {
    go::MarkPoint(g_, x, y, text, colour);
}

// Draws the cell of the point as the board has it.
void ConsoleTrace::UnmarkPoint(int x, int y) {
    DrawPoint(g_, x, y, false);
}

// Draws the cell of a point whose stone came or went.
void ConsoleTrace::PointChanged(int x, int y) {
    DrawPoint(g_, x, y, false);
}

// Writes the three lines from column 1 of row 4, then pauses (the key read
// is not kept).
void ConsoleTrace::IllegalMove(const std::string& l1, const std::string& l2,
                               const std::string& l3) {
    TextScreen& s = g_.scr();
    s.GotoXY(1, 4);
    s.WriteLn(l1);
    s.WriteLn(l2);
    s.Write(l3);
    char ch = ' ';
    Wait(g_, ch);
}

// Shows the capture ring.
void ConsoleTrace::ShowCaptures() {
    go::ShowCaptures(g_);
}

// Shows the title line, then the point and amount, pauses and blanks both
// lines again; the title line is blanked over its whole length, so the
// longer Bump_temp title leaves nothing behind.
void ConsoleTrace::BumpOnStone(const std::string& title, int x, int y, int16_t n) {
    TextScreen& s = g_.scr();
    s.GotoXY(1, 2);
    s.WriteLn(title);
    s.Write("x y num" + RightAlign(x, 3) + RightAlign(y, 3) + RightAlign(n, 3) + "    ");
    Wait(g_, g_.LastKey);
    s.GotoXY(1, 2);
    s.WriteLn(std::string(std::max<size_t>(18, title.size()), ' '));
    s.Write(std::string(17, ' '));
}

// Shows the point, its state and its unit number, pauses twice and blanks
// the four lines.
void ConsoleTrace::StoneWithoutUnit(int x, int y, PosState state, int16_t u) {
    TextScreen& s = g_.scr();
    s.GotoXY(1, 2);
    s.WriteLn("FindPos. Cant get here");
    s.WriteLn(std::string("Position ") + ColLetters[x] + RightAlign(y, 3));
    s.WriteLn(state == Black ? "PosState is Black  " : "PosState is White  ");
    s.WriteLn("Unit number " + RightAlign(u, 3));
    Wait(g_, g_.LastKey);
    Wait(g_, g_.LastKey);
    s.GotoXY(1, 2);
    for (int i = 0; i < 4; ++i) s.WriteLn(std::string(22, ' '));
}

// Writes the game stage at column 25 of row 24.
void ConsoleTrace::GameStage(int stage) {
    g_.scr().GotoXY(25, 24);
    g_.scr().Write("Game_stage: " + std::to_string(stage));
}

// Shows the group with the units and links of its colour.
void ConsoleTrace::ShowGroup(Colour c, int16_t group, int16_t linkCount, int16_t unitCount,
                             const AnalysisState& an) {
    const bool black = c == Black;
    go::ShowGroup(g_, black ? an.BlackGroups : an.WhiteGroups, group,
                  black ? an.BlackLinks : an.WhiteLinks, linkCount,
                  black ? an.BlackUnits : an.WhiteUnits, unitCount);
}

// Lists the approaches in use beside the board, pauses, and draws the
// area and the board's left columns again.
void ConsoleTrace::ShowApproaches(const std::string& title, const AnalysisState& tables) {
    const auto& ap = tables.Approaches;
    TextScreen& s = g_.scr();
    s.GotoXY(1, 2);
    s.WriteLn("Approaches: " + title);
    s.WriteLn("Ind BPos SLPos Dist SLLn Vind  ");
    for (int k = 1; k <= MaxApproaches; ++k)
        if (ap[k].Dist != 0) s.WriteLn(ApproachColumns(k, ap[k]));
    Wait(g_, g_.LastKey);
    ClearRegion(g_, 1, 2, 28, 15);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= BoardSize; ++y) DrawPoint(g_, x, y, false);
}

// Shows the point list under its title.
void ConsoleTrace::ShowPointList(const std::string& title, int16_t count, const PointList& list) {
    go::ShowPointList(g_, title, count, list);
}

// Writes the heading of the machine move on line 1 and, with the debug
// switch on, the two opening switches under it.
void ConsoleTrace::MachineMoveBegins(bool beginning, bool sidesDone) {
    TextScreen& s = g_.scr();
    s.GotoXY(1, 1);
    s.WriteLn(g_.b.SideToMove == Black ? "Black Machine move        "
                                       : "White Machine move        ");
    if (!g_.DebugOn) return;
    ClearRegion(g_, 1, 2, 19, 16);
    s.WriteLn(std::string("Beginning: ") + (beginning ? "TRUE" : "FALSE"));
    s.WriteLn(std::string("Sides_done: ") + (sidesDone ? "TRUE" : "FALSE"));
}

// Clears the message area and names the colour of the last move.
void ConsoleTrace::OpeningBegins() {
    ClearRegion(g_, 1, 2, 19, 16);
    g_.scr().WriteLn(g_.b.Opponent == White ? "Last move: White" : "Last move: Black");
}

// Shows the candidates' table and the merit board.
void ConsoleTrace::ShowMerits(const MoveGenState& mv, const IntMap& merit) {
    ShowMeritMatrix(g_, mv.CandX, mv.CandY, mv.CandScore, mv.CandMerit);
    DrawMeritBoard(g_, merit, "Making move             ");
}

// Shows the three distances in the message area and pauses.
void ConsoleTrace::ThreeInRow(int16_t d12, int16_t d13, int16_t d23) {
    TextScreen& s = g_.scr();
    ClearRegion(g_, 1, 2, 19, 16);
    s.GotoXY(1, 2);
    s.WriteLn("In 3 in row   ");
    s.WriteLn("D12 = " + std::to_string(d12));
    s.WriteLn("D13 = " + std::to_string(d13));
    s.WriteLn("D23 = " + std::to_string(d23));
    Wait(g_, g_.LastKey);
    ClearRegion(g_, 1, 2, 19, 16);
}

// Writes the text where the last text left off, or from column 1 of row.
void ConsoleTrace::Remark(const std::string& text, int row) {
    if (row > 0) g_.scr().GotoXY(1, row);
    g_.scr().Write(text);
}

// Writes the message line by line and waits for Enter.
void ConsoleTrace::Consistency(const std::string& text, int row) {
    TextScreen& s = g_.scr();
    if (row > 0) s.GotoXY(1, row);
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            s.Write(text.substr(from));
            break;
        }
        s.WriteLn(text.substr(from, end - from));
        from = end + 1;
    }
    g_.plat.ReadLine();
}

// Reads the key waiting, if any: "d" or "D" toggles the debug switch,
// Ctrl-S holds the look-ahead until a line is typed, Escape stops it; any
// other key asks nothing.
LookAheadRequest ConsoleTrace::Request() {
    if (!g_.plat.KeyPressed()) return LookAheadRequest::None;
    const int ch = g_.plat.ReadKey();
    if (ch == 'd' || ch == 'D') return LookAheadRequest::ToggleDebug;
    if (ch == key::CtrlS) {
        g_.plat.ReadLine();
        return LookAheadRequest::Hold;
    }
    if (ch == key::Escape) return LookAheadRequest::Stop;
    return LookAheadRequest::None;
}

// Writes a line to the game log.
void ConsoleTrace::Log(const std::string& line) {
    LogLine(g_, line);
}

// Writes text to the game log without a line end.
void ConsoleTrace::LogText(const std::string& text) {
    go::LogText(g_, text);
}

} // namespace go
