// Keys, pause and progress label.
#include "display/keys.h"

#include "display/debug_menu.h"
#include "display/game.h"

namespace go {

// Turns raw key codes into characters for menus and runs the timed pause. A special key arrives as
// 0 followed by a second code, which ReadHelpKey passes through the keypad table, so 0 then 71
// gives '7'; unlisted codes pass through unchanged. ReadKeypad and ReadMenuDigit build on that,
// while Wait reads raw keys and can enter DebugMenu.
char KeypadDigit(int code) {
    switch (code) {
    case 82:
        return '0';
    case 79:
        return '1';
    case 80:
        return '2';
    case 81:
        return '3';
    case 75:
        return '4';
    case 76:
        return '5';
    case 77:
        return '6';
    case 71:
        return '7';
    case 72:
        return '8';
    case 73:
        return '9';
    default:
        return static_cast<char>(code);
    }
}

char ReadHelpKey(Game& g) {
    int k = g.plat.ReadKey();
    if (k != 0) return static_cast<char>(k);
    return KeypadDigit(g.plat.ReadKey());
}

char ReadKeypad(Game& g) {
    char ch = ReadHelpKey(g);
    g.plat.Delay(50);
    return ch;
}

int16_t ReadMenuDigit(Game& g) {
    char ch;
    do ch = ReadKeypad(g);
    while (ch < '0' || ch > '9');
    return static_cast<int16_t>(ch - '0');
}

// With no key waiting after the second, ch keeps its old value; SeeLog relies on this to keep
// paging after one "m".
void Wait(Game& g, char& ch) {
    TextScreen& s = g.scr();
    s.GotoXY(50, WaitRow);
    s.Write("Wait");
    g.plat.Delay(1000);
    if (g.plat.KeyPressed()) {
        ch = static_cast<char>(g.plat.ReadKey());
        // A blank holds the screen until another key comes, and that key replaces it in ch.
        if (ch == ' ') ch = static_cast<char>(g.plat.ReadKey());
        // Inside the debug menu the key only ends the pause.
        if ((ch == 'd' || ch == 'D') && !g.DebugMenuOpen) DebugMenu(g);
    }
    s.GotoXY(50, WaitRow);
    s.Write("    ");
}

void ShowProgress(Game& g, const std::string& label) {
    g.scr().GotoXY(70, 24);
    g.scr().Write(label.substr(0, 8));
}

void ClearMessageArea(Game& g) {
    TextScreen& s = g.scr();
    for (int r = 3; r <= 6; ++r) {
        s.GotoXY(1, r);
        s.WriteLn(std::string(20, ' '));
    }
    s.GotoXY(1, 3);
}

} // namespace go
