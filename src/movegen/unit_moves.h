// The unit move generators: the self-atari test, the capture of a lone stone
// played into atari, attacking weak enemy units, defending weak own units,
// the vital point of a three-point eye space and the influence boost.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/analysis_state.h"
#include "board/board_state.h"

namespace go {

struct Engine;

// The four neighbours of a point, entries 1..4 in the order of DirX/DirY.
struct NeighbourRec {
    std::array<uint8_t, 5> State{}; // BanMap value, 3 off the board
    std::array<int16_t, 5> Unit{};  // UnitMap value of a stone, else 0
    std::array<int16_t, 5> Libs{};  // liberties of a stone's chain, else 0
};

void NeighbourInfo(Engine& g, const PointRec& p, NeighbourRec& n);
// True when an own stone at p would be left with at most one liberty.
bool SelfAtari(Engine& g, const PointRec& p);
void CheckSuicide(Engine& g, int x, int y);
void AttackWeakUnits(Engine& g, IntMap& merit);
void DefendUnits(Engine& g, IntMap& merit);
void Three_in_row(Engine& g);
void BoostInfluence(Engine& g, IntMap& merit);

} // namespace go
