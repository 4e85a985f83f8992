// Overlays written into the board cells: markers, numbers, merit values,
// state letters, links and units.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis/analysis_state.h"
#include "board/board_state.h"

namespace go {

// Paints text over board cells on the game's screen; UnmarkLine, UnshowLink and PaintUnit with
// show false bring back the normal drawing.
struct Game;

// Indexed by safety, so safety 1 gives background 4; entry 0 is filler.
constexpr std::array<int, 8> GroupColours{0, 4, 5, 3, 1, 2, 6, 7}; // entries 1..7

// Ignores points off the board and leaves the background at 0.
void MarkPoint(Game& g, int x, int y, const std::string& text, int colour);
void MarkRec(Game& g, const PointRec& p, const std::string& text, int colour);
void MarkPacked(Game& g, const PackedPoint& p, const std::string& text, int colour);
void MarkLine(Game& g, const std::array<PackedPoint, MaxLineLen + 1>& points, int count,
              const std::string& text, int colour);
void UnmarkLine(Game& g, const std::array<PackedPoint, MaxLineLen + 1>& points, int count);
void MarkMapValue(Game& g, const BoardMap& map, PosState v, const std::string& text, int colour);
void ShowIntMap(Game& g, const IntMap& m);
// Values above 100 drop the leading blank: 63 gives " 63 ", 120 gives "120 ".
void DrawMeritBoard(Game& g, const IntMap& m, const std::string& title);
void ShowStateMap(Game& g, const BoardMap& map);
void ShowGroupNums(Game& g);
// Entry 0 of EnclosedRegions is the count; with fewer than two regions nothing is marked.
void ShowEnclosed(Game& g);
// An X of 'x' means an empty stone or via slot, which is skipped.
void ShowLink(Game& g, const LinkRec& l);
void UnshowLink(Game& g, const LinkRec& l);
void PaintUnit(Game& g, int16_t unit, int colour, bool show);
void GroupColourKey(Game& g);

} // namespace go
