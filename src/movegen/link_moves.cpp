// The link move generators: defending an own link the opponent has just
// played into, the contested link pairs, attacking the opponent's links next
// to own stones and strengthening the own fourth-line edge links.
#include "movegen/link_moves.h"

#include <algorithm>
#include <string>

#include "analysis/links.h"
#include "board/bump.h"
#include "movegen/engine.h"
#include "movegen/unit_moves.h"

namespace go {

namespace {

constexpr int DefendMerit = 20;
constexpr int ContestMerit = 22;
constexpr int ContestMeritLow = 20;
constexpr int AttackMeritHigh = 40;
constexpr int AttackMeritLow = 20;
constexpr int StrengthenMerit = 15;
constexpr int AttackStageLimit = 150; // links are attacked below this stage

// Returns true when kind is one of the letters.
bool KindIn(char kind, const char* letters) {
    for (const char* c = letters; *c != '\0'; ++c)
        if (*c == kind) return true;
    return false;
}

// Returns the point of the last recorded move; false when there is none.
bool LastRecordedMove(const Engine& g, PackedPoint& last) {
    const BoardState& b = g.b;
    if (b.MoveListNext <= 1 || b.MoveListNext > static_cast<int>(b.MoveList.size())) return false;
    last = b.MoveList[b.MoveListNext - 1];
    return true;
}

// Returns the shared point of an own "N" link and an opponent's "S" link:
// the own via 1 or 2 that is one of his vias 1..3 (via 2 when both are).
bool SharedPoint(const LinkRec& mine, const LinkRec& his, PackedPoint& p) {
    bool found = false;
    for (int m = 1; m <= 2; ++m)
        for (int h = 1; h <= 3; ++h)
            if (mine.Vias[m] == his.Vias[h]) {
                p = mine.Vias[m];
                found = true;
            }
    return found;
}

} // namespace

// Finds the own link with a via on the point of the opponent's last move,
// from the link table of the previous analysis; Kind "Z" when there is none.
void FindAttackedLink(Engine& g) {
    PackedPoint last;
    if (!LastRecordedMove(g, last)) return;
    LinkRec& attacked = g.mv.AttackedLink;
    ClearLink(attacked);
    attacked.Kind = 'Z';
    if (last == NoPoint) return; // a pass occupies no via
    const AnalysisState& an = g.an;
    const bool black = g.b.SideToMove == Black;
    const LinkTable& links = black ? an.BlackLinks : an.WhiteLinks;
    const int count = black ? an.BlackLinkCount : an.WhiteLinkCount;
    if (count < 1 || count > MaxLinks) return;
    int match = 0;
    for (int k = 1; k <= count; ++k)
        for (int m = 1; m <= 4; ++m)
            if (links[k].Vias[m] == last) match = k;
    if (match > 0) attacked = links[match];
}

// Adds merit at the other via of an own two-via link whose first or second
// via the opponent has just occupied.
void DefendLink(Engine& g) {
    PackedPoint last;
    if (!LastRecordedMove(g, last)) return;
    const LinkRec& l = g.mv.AttackedLink;
    if (l.Kind == 'Z' || !KindIn(l.Kind, "BCKN")) return;
    if (last == l.Vias[1]) {
        if (g.LogOn) g.trace().Log("Defending attacked link. " + l.Vias[1].Str());
        BumpPacked(g, DefendMerit, l.Vias[2], g.b.MeritMap);
    }
    if (last == l.Vias[2]) {
        if (g.LogOn) g.trace().Log("Defending attacked link. " + l.Vias[2].Str());
        BumpPacked(g, DefendMerit, l.Vias[1], g.b.MeritMap);
    }
}

// Adds merit on the contested link pairs, by the kinds of the own link and
// the opponent's.
void ContestedLinks(Engine& g) {
    const AnalysisState& an = g.an;
    IntMap& merit = g.b.MeritMap;
    const bool black = g.b.SideToMove == Black;
    const int count = std::min<int>(an.ContestedCount, MaxContested);
    for (int k = 1; k <= count; ++k) {
        const LinkRec& mine = black ? an.ContestedBlack[k] : an.ContestedWhite[k];
        const LinkRec& his = black ? an.ContestedWhite[k] : an.ContestedBlack[k];
        const char m = mine.Kind, h = his.Kind;
        if (m == 'B' && KindIn(h, "JSN")) {
            BumpPacked(g, ContestMerit, his.Vias[1], merit);
        } else if (m == 'C' && h == 'H') {
            BumpPacked(g, ContestMerit, his.Vias[1], merit);
        } else if (KindIn(m, "EHIJ")) {
            BumpPacked(g, ContestMeritLow, mine.Vias[1], merit);
        } else if (m == 'K' && h == 'N') {
            BumpPacked(g, ContestMeritLow, mine.Vias[1], merit);
        } else if (m == 'K' && h == 'S') {
            BumpPacked(g, ContestMeritLow, his.Vias[1], merit);
        } else if (m == 'N' && h == 'S') {
            PackedPoint p;
            if (SharedPoint(mine, his, p)) BumpPacked(g, ContestMeritLow, p, merit);
        } else if (m == 'O' && h == 'S') {
            BumpPacked(g, ContestMeritLow, his.Vias[1], merit);
        }
    }
}

// Adds merit on the vias of the opponent's links that have an own stone
// beside them, more for the looser kinds.
void AttackLinks(Engine& g) {
    AnalysisState& an = g.an;
    MoveGenState& mv = g.mv;
    if (an.Game_stage >= AttackStageLimit) return;
    const bool black = g.b.SideToMove == Black;
    const int own = black ? an.BlackLinkCount : an.WhiteLinkCount;
    if (own < 1 || own > MaxLinks) return;
    const LinkTable& links = black ? an.WhiteLinks : an.BlackLinks;
    const int work = std::clamp<int>(black ? an.WhiteLinkCount : an.BlackLinkCount, 0, MaxLinks);
    mv.LinkScratchCount = black ? an.WhiteLinkCountCopy : an.BlackLinkCountCopy;
    // Only the entries in use are copied; nothing reads the scratch beyond.
    const int used = std::max(work, std::clamp<int>(mv.LinkScratchCount, 0, MaxLinks));
    std::copy(links.begin(), links.begin() + 1 + used, mv.LinkScratch.begin());
    if (work <= 1) return;
    for (int k = 1; k <= work; ++k) {
        const LinkRec& l = mv.LinkScratch[k];
        for (int m = 1; m <= 4; ++m) {
            if (l.Vias[m] == NoPoint) continue;
            int16_t x = 0, y = 0;
            UnpackPoint(l.Vias[m], x, y);
            if (!OnBoard(x, y) || an.SideToMoveNbrMap(x, y) <= 0) continue;
            if (g.LogOn)
                g.trace().Log(std::string("Attacking his links at ") + ColLetters[x] +
                              RightAlign(y, 3));
            if (KindIn(l.Kind, "SON"))
                BumpPacked(g, AttackMeritHigh, l.Vias[m], g.b.MeritMap);
            else if (KindIn(l.Kind, "KJIHE"))
                BumpPacked(g, AttackMeritLow, l.Vias[m], g.b.MeritMap);
        }
    }
}

// Adds merit on the first via of every own "S" edge link where an own stone
// would not stand in atari; less once the board has filled.
void StrengthenLinks(Engine& g, LinkTable& links, int16_t& count) {
    const int amount = g.an.Game_stage > 150 ? StrengthenMerit / 3 : StrengthenMerit;
    if (count <= 1) return;
    const int n = std::min<int>(count, MaxLinks);
    for (int k = 1; k <= n; ++k) {
        if (links[k].Kind != 'S') continue;
        PointRec p{};
        UnpackToRec(links[k].Vias[1], p);
        if (!SelfAtari(g, p)) BumpPacked(g, amount, links[k].Vias[1], g.b.MeritMap);
    }
}

} // namespace go
