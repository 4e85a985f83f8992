// The opening: the standard points of empty corners, the joseki library
// followed in each corner (seen in the lower-left frame, in both diagonal
// mirror images), and the extensions along the empty third lines.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"
#include "movegen/movegen_state.h"
#include "movegen/opening_state.h"

namespace go {

struct Engine;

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

// Adds the opening's merits between the two halves of a machine move; with
// ShowJoseki it only marks the joseki continuations.  choiceCode becomes 1.
void OpeningStep(Engine& g, int16_t& choiceCode);
void CornersStep(Engine& g, IntMap& merit);
void A_corner(Engine& g, int c, IntMap& local);
void JosekiSearch(Engine& g, int c);
void JosekiMatch(Engine& g, CornerRec& state, int depth, int line);
void JosekiChildren(const Engine& g, int n, int line, JosekiList& list);

int16_t SideValue(const Engine& g, char kind, int x, int y);
void FindSpaces(Engine& g, int16_t& count);
void SortSpaces(Engine& g, int16_t count);
void Side(Engine& g, IntMap& merit);

} // namespace go
