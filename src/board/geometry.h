// Geometry and counting shared by the analysis and the move generators:
// edge distance, separation, the numbering of the 72 edge points, the line
// between two stones, stone counts, a neighbour test.
#pragma once

#include <cstdint>

#include "board/board_state.h"

namespace go {

struct BoardEngine;

int EdgeDist(int x, int y);
int EdgeDistRec(const PointRec& p);
void Separation(const PointRec& a, const PointRec& b, int16_t& dist, int16_t& dx, int16_t& dy);
void Swap(int16_t& a, int16_t& b);
void EdgeIndex(const PackedPoint& p, int16_t& n);
void EdgePoint(int n, PackedPoint& p);
// Fills line; true when it is at most 10 long and its interior is empty in map.
bool Calc_line(BoardEngine& g, const PackedPoint& from, const PackedPoint& to, const BoardMap& map,
               LineRec& line);
void CountStones(int x1, int y1, int x2, int y2, const BoardMap& map, int16_t& total,
                 int16_t& blacks, int16_t& whites);
bool HasNeighbour(int x, int y, const BoardMap& map, PosState v);

} // namespace go
