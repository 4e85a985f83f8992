// The move line of a game record (and of the joseki library), decoded as the
// replay reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "board/board_state.h"

namespace go {

// Comments read back keep at most this many characters.
constexpr size_t MoveCommentLength = 60;

// Decodes one move line as the replay reads it.  A line shorter than 8
// characters, or whose move number or row is not made of digits, is an
// unreadable move: Text the line's first characters, MoveNo 0, ColourCh its
// 5th character (a blank when it has none), ColCh UnreadableColumn, Row 0,
// X = Y = 0.  It is not a pass (ColCh is not "X"), so the commit step refuses
// it; the comment is read as for any line.
void DecodeMoveLine(const std::string& line, MoveRec& r, int16_t& x, int16_t& y,
                    std::string& comment);
// Decodes one move line of a game record: as DecodeMoveLine, and a column
// letter that is neither "X" (a pass) nor a letter of ColLetters or
// ColLettersLow makes the line unreadable too.  The joseki lines and
// LastMove keep DecodeMoveLine's column 1 for such a letter.
void DecodeRecordLine(const std::string& line, MoveRec& r, int16_t& x, int16_t& y,
                      std::string& comment);
// The column letter given to a move line that cannot be read.
constexpr char UnreadableColumn = 'Z';

} // namespace go
