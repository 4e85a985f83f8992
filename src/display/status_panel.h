// The status panel beside the board, the players lines, and the debug
// renderings of the influence map.
#pragma once

#include <cstdint>

#include "board/board_state.h"

namespace go {

struct Game;

void StatusPanel(Game& g, int16_t lead);
void PlayersLine(Game& g);
// Draws the board again with the status panel and the players lines.
void RedrawBoard(Game& g);
void ShowNetInfluence(Game& g, const IntMap& map, bool toPrinter);
void PrintInfluenceMap(Game& g, const IntMap& map);

} // namespace go
