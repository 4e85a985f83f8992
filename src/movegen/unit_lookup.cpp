// The lookup of a unit by its number and the walk over the links of a unit.
#include "movegen/unit_lookup.h"

#include <algorithm>

#include "movegen/engine.h"

namespace go {

// Copies the unit with that number into u, looking in the table of its
// colour (odd numbers Black); false when no unit has it.
bool FindUnit(Engine& g, int16_t number, UnitRec& u) {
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
bool NextUnitLink(Engine& g, int16_t unit, int16_t& index, LinkRec& l) {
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
