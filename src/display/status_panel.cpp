// The status panel beside the board, the players lines under it, and the two
// debug renderings of the influence map.
#include "display/status_panel.h"

#include <string>

#include "display/board_draw.h"
#include "display/game.h"
#include "records/record_text.h"

namespace go {

// Returns the text of move list entry i, "Pass" for a pass, four blanks when
// the list has no such entry.
static std::string MoveListText(const BoardState& b, int i) {
    if (i < 1 || i >= b.MoveListNext || i >= static_cast<int>(b.MoveList.size())) return "    ";
    std::string t = PointText(b.MoveList[i]);
    return t[0] == 'X' ? "Pass" : t;
}

// Returns the value of the header field with the given key, empty when none.
static std::string HeaderValue(const SessionState& sh, char key) {
    for (int i = 1; i <= HeaderFieldCount; ++i)
        if (sh.GameHeader[i].Key == key) return sh.GameHeader[i].Value;
    return "";
}

// Draws lines 15..21: move numbers, latest locations, prisoners, times, lead.
void StatusPanel(Game& g, int16_t lead) {
    TextScreen& s = g.scr();
    const BoardState& b = g.b;
    s.GotoXY(1, 15);
    s.Write("        BLACK WHITE");
    s.GotoXY(1, 16);
    s.Write("Move #    " + RightAlign(b.BlackMoveNo, 3) + RightAlign(b.WhiteMoveNo, 6));

    std::string latest = MoveListText(b, b.MoveListNext - 1);
    std::string before = MoveListText(b, b.MoveListNext - 2);
    s.GotoXY(1, 17);
    s.Write("Location: ");
    if (b.Opponent == Black) {
        s.GotoXY(11, 17);
        s.Write(latest + " ");
        s.GotoXY(17, 17);
        s.Write(before + " ");
    } else {
        s.GotoXY(17, 17);
        s.Write(latest + " ");
        s.GotoXY(11, 17);
        s.Write(before + " ");
    }
    if (b.BlackMoveNo == 0) {
        s.GotoXY(1, 17);
        s.Write("Location:           ");
    }

    s.GotoXY(1, 18);
    s.Write("Cap held: " + RightAlign(b.CapByBlack, 3) + RightAlign(b.CapByWhite, 6));

    s.GotoXY(1, 19);
    s.Write("Time:");
    ShowTime(g, g.sh.BlackTime, 6, 19);
    ShowTime(g, g.sh.WhiteTime, 12, 20);

    s.GotoXY(1, 21);
    int l = lead;
    if (l == 0)
        s.Write(std::string(19, ' '));
    else if (l > 0)
        s.Write("Aprx lead:" + RightAlign(l, 3) + std::string(6, ' '));
    else
        s.Write("Aprx lead:" + std::string(6, ' ') + RightAlign(-l, 3));
}

// Draws lines 22..24: who plays White and who plays Black.
void PlayersLine(Game& g) {
    TextScreen& s = g.scr();
    s.GotoXY(1, 22);
    s.Write("Players:");
    s.GotoXY(1, 23);
    s.Write(std::string(50, ' '));
    s.GotoXY(1, 23);
    s.Write("W- " + ScreenText(HeaderValue(g.sh, 'W')));
    s.GotoXY(1, 24);
    s.Write(std::string(50, ' '));
    s.GotoXY(1, 24);
    s.Write("B- " + ScreenText(HeaderValue(g.sh, 'B')));
}

// Shows the sign of every point of the map over the board and the net count
// kept in its element [20, 20]; optionally prints the same diagram.
void ShowNetInfluence(Game& g, const IntMap& map, bool toPrinter) {
    TextScreen& s = g.scr();
    std::string ruler(79, ' ');
    for (int i = 1; i <= BoardSize; ++i) ruler[3 * i + 22 - 1] = ColLetters[i];
    DrawCoordinates(g);
    std::string printed;
    for (int y = BoardSize; y >= 1; --y) {
        s.GotoXY(23, CellLine(y));
        std::string line(79, ' ');
        for (int x = 1; x <= BoardSize; ++x) {
            int v = map(x, y);
            line[3 * x - 1 - 1] = v > 0 ? 'X' : v < 0 ? 'O' : '.';
        }
        std::string shown = line.substr(0, 56);
        s.Write(shown);
        if (toPrinter) printed += std::string(18, ' ') + RightAlign(y, 3) + "  " + shown + "\n";
    }
    if (toPrinter) printed += ruler + "\n";

    int n = map(20, 20);
    std::string words = "Black by ";
    if (n <= 0) {
        words = "White by ";
        n = -n;
    }
    s.WriteLn();
    s.WriteLn();
    s.Write("                 Net influence: " + words + std::to_string(n));
    if (toPrinter) {
        printed += "\nNet influence: " + words + std::to_string(n) + "\n\n\n\n";
        g.plat.PrinterWrite(printed);
    }
}

// Prints the map as characters: "X" for a positive odd value, "O" for a
// positive even one, "." for the rest.
void PrintInfluenceMap(Game& g, const IntMap& map) {
    std::string printed;
    for (int y = BoardSize; y >= 1; --y) {
        printed += std::string(18, ' ') + RightAlign(y, 3) + " ";
        for (int x = 1; x <= BoardSize; ++x) {
            int v = map(x, y);
            printed += "  ";
            printed += v > 0 ? (v % 2 != 0 ? 'X' : 'O') : '.';
        }
        printed += "\n";
    }
    printed += "\n\n\n";
    g.plat.PrinterWrite(printed);
}

// Draws the board again with the status panel and the players lines.
void RedrawBoard(Game& g) {
    DrawBoard(g);
    StatusPanel(g, g.sh.Lead);
    PlayersLine(g);
}

} // namespace go
