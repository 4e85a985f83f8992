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
// The cursor entry of a guess: only a legal point is accepted (true, in x
// and y), and Escape cancels (false).
bool CursorGuessEntry(Game& g, int16_t& x, int16_t& y);
// Reads a column letter and a row number typed on one line until the point
// is legal: true with the point in (x, y); false, with x and y unchanged, when
// the line is empty or blank (no move).  An unreadable line shows
// "Format: ann    " for two seconds and asks again.
bool LetterNumberEntry(Game& g, int16_t& x, int16_t& y);

// What a typed point line holds.
enum class TypedPoint {
    Point,      // a column letter and a row 1..19
    Empty,      // nothing but blanks
    Unreadable, // anything else
};
// Reads a typed point: blanks, one column letter of ColLetters or
// ColLettersLow (no I), blanks, one or two digits giving 1..19 (a leading zero
// allowed, no sign), blanks.  x and y change only for a Point.
TypedPoint ReadTypedPoint(const std::string& line, int16_t& x, int16_t& y);
// Asks "ColumnRow?   " at (1, 12) and reads typed lines until one holds a
// point (true, in x and y) or is empty (false, x and y unchanged); an
// unreadable line shows "Format: ann    " for two seconds and asks again.
// The point is not checked for legality.
bool TypedPointEntry(Game& g, int16_t& x, int16_t& y);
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
