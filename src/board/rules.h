// Move legality, stone placement, captures and the capture store with the ko
// rule; the flood fill of one chain that the analysis shares.
#pragma once

#include <cstdint>

#include "board/board_state.h"

namespace go {

struct BoardEngine;

bool LegalMove(BoardEngine& g, int x, int y);
bool IsKo(BoardEngine& g, int x, int y);
void PlaceStone(BoardEngine& g, int x, int y);
void RemoveCaptures(BoardEngine& g, int x, int y, bool show);
void RestoreCaptures(BoardEngine& g);

// The flood fill of the chain at p: its stones (from p, in discovery order),
// distinct liberties and the distinct numbers of enemy units touching it.
void GetUnit(BoardEngine& g, const PointRec& p, int16_t& stoneCount, PointList& stones,
             int16_t& libCount, PointList& libs, int16_t& nbrCount, UnitList& nbrs);
// The same from the first point (X outer, Y inner) whose UnitMap holds u.
void GetUnitByNum(BoardEngine& g, int16_t u, int16_t& stoneCount, PointList& stones,
                  int16_t& libCount, PointList& libs, int16_t& nbrCount, UnitList& nbrs);
int CountLiberties(int x, int y, const BoardMap& map);
bool InList(int v, const UnitList& list, int count);

// Adds one entry to the capture store, after its newest one.
void AddCapture(BoardState& b, int16_t move, const PackedPoint& pos);

// Checks the position: only stones and empty points, the border ring empty,
// no chain without a liberty.  Returns an empty string when sound.
std::string BoardProblem(const BoardState& b);
// Checks that the move list, played on an empty board, gives the position on
// the board (always true after a position loaded from BANMAP, which has no
// move list).  Returns an empty string when it does.
std::string ReplayProblem(const BoardState& b);

// Makes a move judged legal, or a pass for x = 0, as the replay makes it:
// placement, moveNo as MoveNum, captures, move list, change of sides, move
// record.
void MakeStoredMove(BoardEngine& g, int x, int y, int16_t moveNo);

} // namespace go
