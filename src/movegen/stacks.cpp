// The integer and point stacks worked by one-letter codes, the lookup of a
// unit by its number and the walk over the links of a unit.
#include "movegen/stacks.h"

#include <algorithm>
#include <string>

#include "shell/game.h"

namespace go {

namespace {

// Reports an operation letter that no stack knows and waits for Enter.
void BadOper(Game& g, char oper) {
    TextScreen& s = g.scr();
    s.WriteLn("Stack approached incorrectly. ");
    s.WriteLn(std::string(" Oper is ") + oper + "  -Pause-");
    g.plat.ReadLine();
}

} // namespace

// Clears (Z), pushes (P), pops (G) or counts (R) the integer stack; the
// letters may be of either case.
void IntStackOp(Game& g, char oper, IntStack& s, int16_t& v) {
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
            g.scr().GotoXY(1, 1);
            g.scr().Write("Stack overflow");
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
void PointStackOp(Game& g, char oper, PointStack& s, PointRec& p) {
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

// Copies the unit with that number into u, looking in the table of its
// colour (odd numbers Black); false when no unit has it.
bool FindUnit(Game& g, int16_t number, UnitRec& u) {
    const bool black = number % 2 != 0;
    const UnitTable& units = black ? g.an.BlackUnits : g.an.WhiteUnits;
    const int count =
        std::clamp<int>(black ? g.an.BlackUnitCount : g.an.WhiteUnitCount, 0, MaxUnits);
    UnitTable& scratch = g.mv.UnitScratch;
    std::copy(units.begin() + 1, units.begin() + 1 + count, scratch.begin() + 1);
    for (int i = 1; i <= count; ++i) {
        if (scratch[i].Number == number) {
            u = scratch[i];
            return true;
        }
    }
    return false;
}

// Finds the next link after position index that touches the unit, in the
// link table of the unit's colour; index -1 and false when there is none.
bool NextUnitLink(Game& g, int16_t unit, int16_t& index, LinkRec& l) {
    const bool black = unit % 2 != 0;
    const LinkTable& links = black ? g.an.BlackLinks : g.an.WhiteLinks;
    const int count =
        std::clamp<int>(black ? g.an.BlackLinkCountCopy : g.an.WhiteLinkCountCopy, 0, MaxLinks);
    LinkTable& scratch = g.mv.LinkScratch;
    std::copy(links.begin() + 1, links.begin() + 1 + count, scratch.begin() + 1);
    g.mv.LinkScratchCount = static_cast<int16_t>(count);
    for (int i = std::max(index + 1, 1); i <= count; ++i) {
        if (scratch[i].UnitA == unit || scratch[i].UnitB == unit) {
            l = scratch[i];
            index = static_cast<int16_t>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

} // namespace go
