// The screen layout of the board: point cells, grid glyphs, stones,
// coordinates, and the small text helpers every display uses.
#pragma once

#include <string>

#include "board/board_state.h"
#include "records/session_state.h"

namespace go {

struct Game;

// Code page 437 glyphs of the board.
namespace glyph {
constexpr char HLine = static_cast<char>(196), Cross = static_cast<char>(197);
constexpr char Star = static_cast<char>(249);
constexpr char WhiteLeft = static_cast<char>(17), WhiteBody = static_cast<char>(219),
               WhiteRight = static_cast<char>(16);
} // namespace glyph

constexpr int BoardBackground = 6;
constexpr int BlinkWhite = 143;

// The first column and the line of the cell of (x, y).
constexpr int CellColumn(int x) {
    return 3 * x + 20;
}
constexpr int CellLine(int y) {
    return 22 - y;
}

// The three characters of an empty point at (x, y).
std::string GridGlyphs(int x, int y);
void DrawPoint(Game& g, int x, int y, bool highlight);
void DrawPackedPoint(Game& g, const PackedPoint& p, bool highlight);
void DrawCoordinates(Game& g);
void DrawBoard(Game& g);
void DecodePoint(const PackedPoint& p, int16_t& x, int16_t& y);
void ShowCursor(Game& g, int x, int y);
void WriteAtPoint(Game& g, int x, int y, const std::string& s);
void ClearRegion(Game& g, int x1, int y1, int x2, int y2);
// Clears whole lines y1..y2 (in either order) from column 1 to their ends and
// leaves the cursor at column 1 of the upper one.
void ClearLines(Game& g, int y1, int y2);
void ShowTime(Game& g, const TimeRec& t, int x, int y);

} // namespace go
