// The joseki library: JOSEKI.JOS read into memory once, and the decoding of
// one stored line like a move line of a game record.
#pragma once

#include <cstdint>
#include <string>

#include "board/board_state.h"

namespace go {

struct Game;

void LoadJoseki(Game& g);
// Decodes stored line n; x = 0 is the end signal (past the library, or a
// line whose column letter is "X").
void ReadJosekiLine(const Game& g, int n, MoveRec& r, int16_t& x, int16_t& y, std::string& comment);

} // namespace go
