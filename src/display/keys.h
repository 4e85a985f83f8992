// The key reader that makes the keypad give digits with Num Lock on or off,
// the one-second pause through which the debug menu opens, the progress
// label and the message area under the menu title.
#pragma once

#include <cstdint>
#include <string>

namespace go {

struct Game;

// Reads one key; keypad keys give their digits; then pauses 50 ms.
char ReadKeypad(Game& g);
// Reads keys with ReadKeypad until one is a digit; gives its value 0..9.
int16_t ReadMenuDigit(Game& g);
// The same without the pause (the sign-on loop).
char ReadHelpKey(Game& g);
// Maps the second code of an extended key to the digit printed on it.
char KeypadDigit(int secondCode);
// The pause that ends every trace: a blank holds, "d" opens the debug menu.
void Wait(Game& g, char& ch);
// The line on which the pause writes "Wait" (at column 50).
constexpr int WaitRow = 24;
// Writes the label, cut to 8 characters, at column 70 of row 24.
void ShowProgress(Game& g, const std::string& label);
// Blanks columns 1..20 of rows 3..6 and leaves the cursor at (1, 3).
void ClearMessageArea(Game& g);

} // namespace go
