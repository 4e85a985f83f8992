// Geometry and counting shared by the analysis and the move generators.
#include "board/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/board_engine.h"

namespace go {

namespace {

// Tells whether a coordinate can be written as a packed letter.
bool Packable(int v) {
    return v >= 0 && v <= BoardSize;
}

// Unpacks one letter as UnpackPoint does ("x" 0, "a".."s" 1..19, any other
// letter 19), without searching the letter table.
int16_t UnpackLetter(char c) {
    if (c == 'x') return 0;
    if (c >= 'a' && c <= 's') return static_cast<int16_t>(c - 'a' + 1);
    return BoardSize;
}

// Rounds v to the nearest whole number, halves away from zero, as std::round
// does: the fraction left after dropping it is exact, so the two agree for
// every v; only values far outside a board go through the library call.
int RoundToInt(double v) {
    if (!(std::abs(v) < 1e9)) return static_cast<int>(std::round(v));
    int t = static_cast<int>(v);
    const double frac = v - t;
    if (frac >= 0.5) ++t;
    if (frac <= -0.5) --t;
    return t;
}

} // namespace

// Returns the line of the point counted from the nearest edge (1 on the edge).
int EdgeDist(int x, int y) {
    return std::min({x, 20 - x, y, 20 - y});
}

// Returns the edge distance of a point record.
int EdgeDistRec(const PointRec& p) {
    return EdgeDist(p.X, p.Y);
}

// Gives the coordinate differences from a to b and their Manhattan distance.
void Separation(const PointRec& a, const PointRec& b, int16_t& dist, int16_t& dx, int16_t& dy) {
    dx = static_cast<int16_t>(b.X - a.X);
    dy = static_cast<int16_t>(b.Y - a.Y);
    dist = static_cast<int16_t>(std::abs(dx) + std::abs(dy));
}

// Exchanges two values.
void Swap(int16_t& a, int16_t& b) {
    const int16_t t = a;
    a = b;
    b = t;
}

// Numbers an edge point 1..72 clockwise from A1; other points leave n alone.
void EdgeIndex(const PackedPoint& p, int16_t& n) {
    int16_t x = 0, y = 0;
    UnpackPoint(p, x, y);
    if (p.X == 'a')
        n = y;
    else if (p.Y == 's')
        n = static_cast<int16_t>(18 + x);
    else if (p.X == 's')
        n = static_cast<int16_t>(56 - y);
    else if (p.Y == 'a')
        n = static_cast<int16_t>(74 - x);
}

// Gives the edge point of index n (1..73, 73 being A1 again); others leave p.
void EdgePoint(int n, PackedPoint& p) {
    if (n >= 1 && n <= 19)
        PackPoint(1, n, p);
    else if (n >= 20 && n <= 37)
        PackPoint(n - 18, 19, p);
    else if (n >= 38 && n <= 55)
        PackPoint(19, 56 - n, p);
    else if (n >= 56 && n <= 73)
        PackPoint(74 - n, 1, p);
}

// Walks the straight line from one point to the other, storing the points
// between them; true when it is at most 10 long and they are empty in map.
bool Calc_line(BoardEngine& g, const PackedPoint& from, const PackedPoint& to, const BoardMap& map,
               LineRec& line) {
    bool result = true;
    line.Owner = 0;
    line.From = from;
    line.To = to;
    const int16_t fx = UnpackLetter(from.X), fy = UnpackLetter(from.Y);
    const int16_t tx = UnpackLetter(to.X), ty = UnpackLetter(to.Y);
    line.DX = static_cast<int16_t>(tx - fx);
    line.DY = static_cast<int16_t>(ty - fy);
    line.Len = static_cast<int16_t>(std::abs(line.DX) + std::abs(line.DY));
    if (line.Len > MaxLineLen) {
        line.Len = MaxLineLen;
        result = false;
    }
    // The small bias keeps the products i * step away from exact halves.
    double sx = line.DX;
    if (fx != tx) sx = static_cast<double>(line.DX) / line.Len + 0.01;
    double sy = line.DY;
    if (fy != ty) sy = static_cast<double>(line.DY) / line.Len - 0.01;
    int x = fx, y = fy, px = fx, py = fy;
    for (int i = 1; i <= line.Len - 1; ++i) {
        if (sx < sy) {
            x = fx + RoundToInt(i * sx);
            if (x == px)
                y = fy + RoundToInt(i * sy);
            else
                px = x;
        } else {
            y = fy + RoundToInt(i * sy);
            if (y == py)
                x = fx + RoundToInt(i * sx);
            else
                py = y;
        }
        if (x > BoardSize || y > BoardSize)
            g.trace().Consistency("Calc_line awry" + RightAlign(x, 3) + " " + RightAlign(y, 3) +
                                      "\nFrom " + from.Str() + " to " + to.Str() + "\nL " +
                                      RightAlign(line.Len, 3) + "  I " + RightAlign(i, 3) + "\n",
                                  5);
        // A point off the letter range has no packed form: it is not stored.
        if (!Packable(x) || !Packable(y)) continue;
        PackPoint(x, y, line.Points[i]);
        if (map(x, y) != Empty) result = false;
    }
    return result;
}

// Counts the stones of each colour in a rectangle of map, clamped to the board.
void CountStones(int x1, int y1, int x2, int y2, const BoardMap& map, int16_t& total,
                 int16_t& blacks, int16_t& whites) {
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max(x1, 1);
    x2 = std::min(x2, BoardSize);
    if (y1 > y2) std::swap(y1, y2);
    y1 = std::max(y1, 1);
    y2 = std::min(y2, BoardSize);
    int b = 0, w = 0;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            if (map(x, y) == Black) ++b;
            if (map(x, y) == White) ++w;
        }
    }
    blacks = static_cast<int16_t>(b);
    whites = static_cast<int16_t>(w);
    total = static_cast<int16_t>(b + w);
}

// Tells whether an on-board neighbour of (x, y) holds v in map.
bool HasNeighbour(int x, int y, const BoardMap& map, PosState v) {
    for (int d = 0; d < 4; ++d) {
        const int nx = x + DirX[d];
        const int ny = y + DirY[d];
        if (OnBoard(nx, ny) && map(nx, ny) == v) return true;
    }
    return false;
}

} // namespace go
