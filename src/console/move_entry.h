// The keyboard entries of a move: the cursor over the board, the typed
// letter and number, a random point and a confirmed pass.  Each starts from
// the turn loop's MoveX, MoveY and returns its point in them.
#pragma once

#include <cstdint>
#include <string>

namespace go {

struct Game;

// Moves a cursor over the board with the keypad until a point is accepted.
void CursorEntry(Game& g, int16_t& x, int16_t& y);
// Reads a column letter and a row number typed on one line.
void LetterNumberEntry(Game& g, int16_t& x, int16_t& y);
// Draws random points until one is legal; false (after a message) when the
// side to move has no legal point at all.
bool RandomMove(Game& g, int16_t& x, int16_t& y);
// Asks "Really PASS ?"; true with (0, 0) when the pass is confirmed.
bool ConfirmPass(Game& g, int16_t& x, int16_t& y);

// Reads a 16-bit decimal number from text[from..]: blanks around it, an
// optional sign and at least one digit, nothing else.  False, with v := 0,
// when the text holds no such number.
bool ReadTypedNumber(const std::string& text, size_t from, int16_t& v);

} // namespace go
