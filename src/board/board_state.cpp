// Conversions between the point forms, the move record and the move list.
#include "board/board_state.h"

#include <cstdio>

namespace go {

// Converts points between board coordinates, two packed letters and display letters, and keeps the
// move list and move records in BoardState. Coordinate 0 stands for no point throughout, so a pass
// travels as (0, 0), as "xx" when packed and as column "X" with row 0 in a move record. RecordMove
// appends packed points and UnrecordMove steps back over them, rebuilding LastMove through
// MakeMoveRec. Stones on the board are not changed here.
void IndexFault(const char* table, int index) {
    std::fprintf(stderr, "gogame: index %d outside %s\n", index, table);
    std::abort();
}

void ClampToBoard(int16_t& x, int16_t& y) {
    if (x < 1) x = 1;
    if (x > BoardSize) x = BoardSize;
    if (y < 1) y = 1;
    if (y > BoardSize) y = BoardSize;
}

// Accepts 0 to 19 only. BoardMap's outer border index 20 has no letter and stops the program
// through IndexFault.
void PackPoint(int x, int y, PackedPoint& p) {
    if (x < 0 || x > BoardSize) IndexFault("PackLetters", x);
    if (y < 0 || y > BoardSize) IndexFault("PackLetters", y);
    p.X = PackLetters[x];
    p.Y = PackLetters[y];
}

PackedPoint Pack(int x, int y) {
    PackedPoint p;
    PackPoint(x, y, p);
    return p;
}

// Gives the index of c in PackLetters ("x" is 0, "a".."s" are 1..19); the
// letter search stops at 19, so an unknown letter gives 19.
static int16_t UnpackLetter(char c) {
    if (c == 'x') return 0;
    if (c >= 'a' && c <= 's') return static_cast<int16_t>(c - 'a' + 1);
    return BoardSize;
}

void UnpackPoint(const PackedPoint& p, int16_t& x, int16_t& y) {
    x = UnpackLetter(p.X);
    y = UnpackLetter(p.Y);
}

// The point of a move record, (0, 0) for a pass (column "X").
Point MovePoint(const MoveRec& m) {
    if (m.ColCh == 'X') return Point{};
    Point p{1, m.Row};
    for (int i = 1; i <= BoardSize; ++i)
        if (ColLetters[i] == m.ColCh || ColLettersLow[i] == m.ColCh) {
            p.X = static_cast<int16_t>(i);
            break;
        }
    return p;
}

// The column letter and the row of a packed point, as "C 4".
std::string PointText(const PackedPoint& p) {
    int16_t x, y;
    UnpackPoint(p, x, y);
    // Packed letters include i but display letters skip it, so packed "id" (9, 4) shows as "J 4".
    return std::string(1, ColLetters[x]) + RightAlign(y, 2);
}

void PackRec(const PointRec& p, PackedPoint& pp) {
    PackPoint(p.X, p.Y, pp);
}

void UnpackToRec(const PackedPoint& pp, PointRec& p) {
    UnpackPoint(pp, p.X, p.Y);
}

void UnpackToRec(const PackedPoint& pp, Point& p) {
    UnpackPoint(pp, p.X, p.Y);
}

int ColumnIndexOf(char ch) {
    int i = 1;
    while (i < BoardSize && ColLetters[i] != ch && ColLettersLow[i] != ch) ++i;
    return i;
}

// A number wider than the field is returned whole, never cut.
std::string RightAlign(long n, int width) {
    std::string s = std::to_string(n);
    int pad = width - static_cast<int>(s.size());
    return pad > 0 ? std::string(static_cast<size_t>(pad), ' ') + s : s;
}

void MakeMoveRec(const BoardState& b, int x, int y, int colour, MoveRec& r) {
    if (colour == White) {
        r.MoveNo = b.WhiteMoveNo;
        r.ColourCh = 'W';
    } else {
        r.MoveNo = b.BlackMoveNo;
        r.ColourCh = 'B';
    }
    if (x == 0 && y == 0) {
        r.ColCh = 'X';
        r.Row = 0;
    } else {
        if (x < 0 || x > BoardSize) IndexFault("ColLetters", x);
        r.ColCh = ColLetters[x];
        r.Row = static_cast<int16_t>(y);
    }
    // The pieces fill exactly eight characters, as in "N 12BD 4" for Black's move 12 at (4, 4). A
    // four-digit move number makes nine, and the cut below then drops the last digit of the row.
    std::string t = "N" + RightAlign(r.MoveNo, 3) + r.ColourCh + r.ColCh + RightAlign(r.Row, 2);
    r.Text = t.substr(0, MoveTextLength);
}

// Besides returning the point and colour, this sets that side's move number in b from the record.
void ReadMoveRec(BoardState& b, const MoveRec& r, int16_t& x, int16_t& y, Colour& colour) {
    if (r.ColourCh == 'W') {
        b.WhiteMoveNo = r.MoveNo;
        colour = White;
    } else {
        b.BlackMoveNo = r.MoveNo;
        colour = Black;
    }
    if (r.ColCh == 'X' && r.Row == 0) {
        x = 0;
        y = 0;
    } else {
        x = static_cast<int16_t>(ColumnIndexOf(r.ColCh));
        y = r.Row;
    }
}

void RecordMove(BoardState& b, int x, int y, char c) {
    // After a take-back the old entries stay beyond MoveListNext and are overwritten, so the two
    // lists grow, together, only when no slot is left.
    if (b.MoveListNext >= static_cast<int>(b.MoveList.size())) {
        b.MoveList.resize(b.MoveListNext + 1, NoPoint);
        b.MoveColours.resize(b.MoveListNext + 1, ' ');
    }
    PackPoint(x, y, b.MoveList[b.MoveListNext]);
    b.MoveColours[b.MoveListNext] = c;
    ++b.MoveListNext;
}

// The mover's own counter moves on to one above the other side's: when Black has moved and
// WhiteMoveNo is 2, BlackMoveNo becomes 3.
void ChangeSides(BoardState& b, Colour mover) {
    if (mover == White) {
        b.Opponent = White;
        b.SideToMove = Black;
        b.WhiteMoveNo = static_cast<int16_t>(b.BlackMoveNo + 1);
    } else {
        b.Opponent = Black;
        b.SideToMove = White;
        b.BlackMoveNo = static_cast<int16_t>(b.WhiteMoveNo + 1);
    }
}

// Entry 0 is unused, so MoveListNext of 1 means no moves; x and y are then zeroed and c cleared.
bool UnrecordMove(BoardState& b, int16_t& x, int16_t& y, std::string& c) {
    if (b.MoveListNext <= 1) {
        x = 0;
        y = 0;
        c.clear();
        return false;
    }
    --b.MoveListNext;
    UnpackPoint(b.MoveList[b.MoveListNext], x, y);
    c = std::string(1, b.MoveColours[b.MoveListNext]);
    if (b.MoveListNext > 2) {
        int16_t px, py;
        UnpackPoint(b.MoveList[b.MoveListNext - 1], px, py);
        MakeMoveRec(b, px, py, b.BanMap(px, py), b.LastMove);
    }
    return true;
}

} // namespace go
