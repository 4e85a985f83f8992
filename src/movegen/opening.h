// The opening: the standard points of empty corners, the joseki library
// followed in each corner (seen in the lower-left frame, in both diagonal
// mirror images), and the extensions along the empty third lines.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"
#include "movegen/movegen_state.h"

namespace go {

struct Game;

// Continuation lines of a joseki line: entries 1..count, element 0 the count.
constexpr int MaxJosekiChildren = 20;
using JosekiList = std::array<int16_t, MaxJosekiChildren + 1>;

// Board coordinates of the frame point (x, y) of corner c (1 SW, 2 NW, 3 NE,
// 4 SE).
int CornerX(int c, int x);
int CornerY(int c, int y);
void ToCornerFrame(int c, const BoardMap& board, BoardMap& frame);
void ToCornerFrame(int c, const IntMap& board, IntMap& frame);
void FromCornerFrame(int c, const IntMap& frame, IntMap& board);

void CornersStep(Game& g, IntMap& merit);
void A_corner(Game& g, int c, IntMap& local);
void JosekiSearch(Game& g, int c);
void JosekiMatch(Game& g, CornerRec& state, int depth, int line);
void JosekiChildren(const Game& g, int n, int line, JosekiList& list);

int16_t SideValue(const Game& g, char kind, int x, int y);
void FindSpaces(Game& g, int16_t& count);
void SortSpaces(Game& g, int16_t count);
void Side(Game& g, IntMap& merit);

} // namespace go
