// The integer and point stacks worked by one-letter codes.
#include "board/stacks.h"

#include <algorithm>
#include <string>

#include "board/board_engine.h"

namespace go {

namespace {

// Reports an operation letter that no stack knows and waits for Enter.
void BadOper(BoardEngine& g, char oper) {
    g.trace().Consistency(std::string("Stack approached incorrectly. \n Oper is ") + oper +
                          "  -Pause-\n");
}

} // namespace

// Clears (Z), pushes (P), pops (G) or counts (R) the integer stack; the
// letters may be of either case.
void IntStackOp(BoardEngine& g, char oper, IntStack& s, int16_t& v) {
    const int n = s[0];
    switch (oper) {
    case 'Z':
    case 'z':
        s.fill(0);
        break;
    case 'P':
    case 'p':
        if (n >= 0 && n < StackSize) {
            s[n + 1] = v;
            s[0] = static_cast<int16_t>(n + 1);
        } else {
            g.trace().Remark("Stack overflow", 1);
        }
        break;
    case 'G':
    case 'g':
        if (n > 0 && n <= StackSize) {
            v = s[n];
            s[0] = static_cast<int16_t>(n - 1);
        } else {
            v = 0;
        }
        break;
    case 'R':
    case 'r':
        v = static_cast<int16_t>(n);
        break;
    default:
        BadOper(g, oper);
        break;
    }
}

// Clears (Z), pushes (P) or pops (G) the point stack, whose header keeps the
// peak in X and the count in Y; only upper-case letters are known.
void PointStackOp(BoardEngine& g, char oper, PointStack& s, PointRec& p) {
    const int n = s[0].Y;
    switch (oper) {
    case 'Z':
        p = PointRec{0, 0, 0};
        s.fill(PointRec{0, 0, 0});
        break;
    case 'P':
        if (n >= 0 && n < PointStackSize) { // a push onto a full stack is dropped
            s[n + 1] = p;
            s[0].Y = static_cast<int16_t>(n + 1);
            if (n + 1 > s[0].X) s[0].X = static_cast<int16_t>(n + 1);
        }
        break;
    case 'G':
        if (n > 0 && n <= PointStackSize) {
            p = s[n];
            s[0].Y = static_cast<int16_t>(n - 1);
        } else {
            p.X = 0;
        }
        break;
    default:
        BadOper(g, oper);
        break;
    }
}

} // namespace go
