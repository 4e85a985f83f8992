// The analysis pass after every move of many random legal games: no
// consistency message may show, and the tables must agree with the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/goenvir.h"
#include "board/geometry.h"
#include "board/rules.h"
#include "test_support.h"

namespace go::test {
namespace {

// Plays ten seeded random games and runs the analysis pass after every move. After each pass the
// screen is searched for these messages and the tables are compared with the stones on the board.
// On some moves the sector lines are also worked out again by brute force and compared slot by
// slot. The checks read what GoEnvir left in the game, so they must follow it and come before the
// next move.
const char* const ConsistencyTexts[] = {"Something wrong in GOENVIR.",
                                        "Group colors wrong in GoEnvir", "FindPos. Cant get here",
                                        "Calc_line awry", "Stack overflow"};

// Plays a random legal move for the side to move as the turn loop makes
// one, or passes when none is found; with fillEyes false it keeps out of
// points surrounded by its own stones, so that the board fills up.
bool RandomMove(Game& g, std::mt19937& rng, bool fillEyes) {
    BoardState& b = g.b;
    std::vector<Point> candidates;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            if (b.BanMap(x, y) != Empty) continue;
            // Starting from false when eyes may be filled skips the neighbour loop, and every
            // empty point becomes a candidate. Otherwise the point stays an eye only if all its
            // neighbours on the board are stones of the side to move; in a corner two are enough.
            bool eye = !fillEyes;
            for (int d = 0; d < 4 && eye; ++d) {
                int nx = x + DirX[d], ny = y + DirY[d];
                if (OnBoard(nx, ny) && b.BanMap(nx, ny) != b.SideToMove) eye = false;
            }
            if (!eye) candidates.push_back(Point{static_cast<int16_t>(x), static_cast<int16_t>(y)});
        }
    // The order depends only on the seed and the position, so a failing seed and move number can
    // be played again with the same library.
    std::shuffle(candidates.begin(), candidates.end(), rng);
    // Coordinates 0,0 stand for a pass and remain when no candidate is legal.
    int mx = 0, my = 0;
    for (const Point& p : candidates)
        if (LegalMove(g, p.X, p.Y)) {
            mx = p.X;
            my = p.Y;
            break;
        }
    // Kept because the sides are swapped below, where the mover becomes the Opponent;
    // SectorLineProblems relies on that to find the side that moved.
    Colour mover = b.SideToMove;
    PlaceStone(g, mx, my);
    b.MoveNum = static_cast<int16_t>(b.MoveNum + 1);
    if (mx != 0) RemoveCaptures(g, mx, my, false);
    RecordMove(b, mx, my, mover == White ? 'W' : 'B');
    b.SideToMove = b.Opponent;
    b.Opponent = mover;
    return mx != 0;
}

// Returns a description of every way the tables disagree with the board.
std::string TableProblems(Game& g) {
    const BoardState& b = g.b;
    const AnalysisState& an = g.an;
    std::ostringstream out;
    // Counts the points that no group claims, stones or not, to be compared with Game_stage; on an
    // empty board that is 361.
    int unclaimed = 0;
    int stones[3] = {0, 0, 0};
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            PosState s = b.BanMap(x, y);
            int16_t u = b.UnitMap(x, y);
            if (b.GroupMap(x, y) == Empty) ++unclaimed;
            if (s == Empty) {
                // Only a positive number marks a unit, so an empty point may hold 0 or the -1 set
                // by the reset.
                if (u > 0) out << "empty point " << x << "," << y << " keeps unit " << u << "\n";
                if (an.RegionMap(x, y) <= 0 || an.RegionMap(x, y) > an.RegionCount)
                    out << "empty point " << x << "," << y << " has region " << an.RegionMap(x, y)
                        << "\n";
                continue;
            }
            ++stones[s];
            // Black units carry odd numbers and White units even ones, all above 0.
            if (u <= 0 || (u % 2 != 0) != (s == Black)) {
                out << "stone " << x << "," << y << " carries unit " << u << "\n";
                continue;
            }
            const UnitTable& units = s == Black ? an.BlackUnits : an.WhiteUnits;
            int count = s == Black ? an.BlackUnitCount : an.WhiteUnitCount;
            int groups = s == Black ? an.BlackGroupCount : an.WhiteGroupCount;
            // Each colour has its own table counted from 1, so units 1 and 2 both sit at place 1
            // of their tables, and units 3 and 4 at place 2.
            int i = (u + 1) / 2;
            // The count is tested first, so that a bad unit number is reported without reading
            // past the used entries.
            if (i > count || units[i].Number != u) {
                out << "unit " << u << " is not at its place in the table\n";
                continue;
            }
            const UnitRec& r = units[i];
            if (x < r.MinX || x > r.MaxX || y < r.MinY || y > r.MaxY)
                out << "stone " << x << "," << y << " lies outside the extent of unit " << u
                    << "\n";
            if (r.GrpNum < 1 || r.GrpNum > groups)
                out << "unit " << u << " has group " << r.GrpNum << "\n";
            if (b.GroupMap(x, y) != s || b.GroupNumMap(x, y) != r.GrpNum)
                out << "stone " << x << "," << y << " is marked for another group\n";
            if (an.RegionMap(x, y) != 0) out << "stone " << x << "," << y << " has a region\n";
        }
    if (an.Game_stage != unclaimed)
        out << "Game_stage " << an.Game_stage << " but " << unclaimed << " unclaimed\n";
    for (Colour c : {Black, White}) {
        const UnitTable& units = c == Black ? an.BlackUnits : an.WhiteUnits;
        int count = c == Black ? an.BlackUnitCount : an.WhiteUnitCount;
        int size = 0;
        for (int i = 1; i <= count; ++i) {
            size += units[i].Size;
            // A unit with two or more liberties may have a Safety of 5 at most.
            if (units[i].Liberties > 1 && units[i].Safety > 5)
                out << "unit " << units[i].Number << " safety\n";
        }
        // Together with the checks on each stone, this finds units that count stones no longer on
        // the board, such as captured ones.
        if (size != stones[c])
            out << "units of colour " << int(c) << " hold " << size << " stones\n";
        const LinkTable& links = c == Black ? an.BlackLinks : an.WhiteLinks;
        int linkCount = c == Black ? an.BlackLinkCount : an.WhiteLinkCount;
        int groups = c == Black ? an.BlackGroupCount : an.WhiteGroupCount;
        for (int j = 1; j <= linkCount; ++j)
            if (links[j].Group < 1 || links[j].Group > groups)
                out << "link " << j << " has no group\n";
        const GroupTable& gt = c == Black ? an.BlackGroups : an.WhiteGroups;
        for (int k = 1; k <= groups; ++k)
            if (gt[k].Owner != c || gt[k].Elem < 1 || gt[k].Elem > 100 || gt[k].Pnts < 1)
                out << "group " << k << " of colour " << int(c) << " is malformed\n";
    }
    // Element 0 holds the count and the region numbers follow from 1. They must rise strictly,
    // which also rules out duplicates.
    int enclosed = an.EnclosedRegions[0];
    if (enclosed < 0 || enclosed > an.RegionCount) out << "enclosed regions " << enclosed << "\n";
    for (int k = 2; k <= enclosed; ++k)
        if (an.EnclosedRegions[k] <= an.EnclosedRegions[k - 1])
            out << "enclosed regions out of order\n";
    for (int i = 1; i <= EdgePointCount; ++i) {
        // Owner 0 is nobody, Black group k is stored as k and White group k as 100 + k, so 3 is
        // Black's third group and 103 White's third.
        int o = an.EdgeOwner[i];
        if (o != 0 && !(o >= 1 && o <= an.BlackGroupCount) &&
            !(o >= 101 && o <= 100 + an.WhiteGroupCount))
            out << "edge point " << i << " has owner " << o << "\n";
    }
    return out.str();
}

// Returns what differs between the sector-line table and the lines found by
// trying every pair of stones of the side that moved, the plain way.
std::string SectorLineProblems(Game& g) {
    BoardState& b = g.b;
    AnalysisState& an = g.an;
    std::vector<PackedPoint> stones;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (b.BanMap(x, y) == b.Opponent) stones.push_back(Pack(x, y));
    BoardMap vias;
    // These links belong to the side to move, the opponent of the stones collected above; a line
    // that crosses one of their via points does not count.
    const LinkTable& links = b.SideToMove == Black ? an.BlackLinks : an.WhiteLinks;
    int linkCount = b.SideToMove == Black ? an.BlackLinkCountCopy : an.WhiteLinkCountCopy;
    for (int j = 1; j <= linkCount; ++j)
        for (int k = 1; k <= 4; ++k)
            if (links[j].Vias[k].X != 'x') {
                int16_t x, y;
                UnpackPoint(links[j].Vias[k], x, y);
                vias(x, y) = MarkM;
            }
    std::vector<LineRec> want;
    // Writing i + 1 < size keeps the unsigned arithmetic from wrapping round when there are no
    // stones.
    for (size_t i = 0; i + 1 < stones.size(); ++i)
        for (size_t j = i + 1; j < stones.size(); ++j) {
            LineRec l;
            if (!Calc_line(g, stones[i], stones[j], b.BanMap, l)) continue;
            // Lines longer than 4 count whatever their direction, those of exactly 4 only when DX
            // equals DY, and shorter ones not at all.
            if (!(l.Len > 4 || (l.Len == 4 && l.DX == l.DY))) continue;
            bool free = true;
            // Only the points between the two ends are tested: for a Len of 5 these are points 1
            // to 4.
            for (int k = 1; k < l.Len; ++k) {
                int16_t x, y;
                UnpackPoint(l.Points[k], x, y);
                free = free && vias(x, y) == Empty;
            }
            if (!free) continue;
            l.Owner = b.Opponent;
            // Once the table is full, each further line replaces the last one, so the final slot
            // must hold the last line found and not the first that reached it.
            if (want.size() < MaxSectorLines)
                want.push_back(l);
            else
                want.back() = l;
        }
    std::ostringstream out;
    for (int i = 1; i <= MaxSectorLines; ++i) {
        const LineRec& got = an.SectorLines[i];
        // Slots beyond the lines found must equal a default LineRec, so lines left over from an
        // earlier pass are noticed too.
        LineRec w = i <= static_cast<int>(want.size()) ? want[i - 1] : LineRec{};
        bool same = got.Owner == w.Owner && got.From == w.From && got.To == w.To &&
                    got.Len == w.Len && got.DX == w.DX && got.DY == w.DY;
        // The points are compared only while everything else agrees, so both lines have the same
        // length here.
        for (int k = 1; k < w.Len && same; ++k) same = got.Points[k] == w.Points[k];
        if (!same)
            out << "sector line " << i << ": " << got.From.Str() << "-" << got.To.Str()
                << " instead of " << w.From.Str() << "-" << w.To.Str() << "\n";
    }
    return out.str();
}

TEST(AnalysisOfRandomGames, TablesAgreeWithTheBoardAfterEveryMove) {
    int passes = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        TestGame tg;
        Game& g = *tg;
        std::mt19937 rng(seed);
        // Seeds 3, 6 and 9 fill eyes; the other seven games do not.
        bool fillEyes = seed % 3 == 0; // some games keep capturing their own eyes
        int passesInARow = 0;
        // A game ends after 260 moves or two passes in a row, whichever comes first.
        for (int move = 1; move <= 260 && passesInARow < 2; ++move) {
            passesInARow = RandomMove(g, rng, fillEyes) ? 0 : passesInARow + 1;
            // Read before GoEnvir, because the pass leaves a new Game_stage for the position after
            // the move.
            bool linesRun = g.an.Game_stage > 80;
            try {
                GoEnvir(g);
            } catch (const ProgramExit& e) {
                // FAIL leaves the whole test, as the ASSERT checks below do, so the remaining
                // seeds are not played after a failure.
                FAIL() << "seed " << seed << " move " << move << ": the pass waited for a key\n"
                       << ScreenText(g) << BoardDiagram(g);
            }
            ++passes;
            std::string screen = ScreenText(g);
            for (const char* text : ConsistencyTexts)
                ASSERT_EQ(screen.find(text), std::string::npos)
                    << "seed " << seed << " move " << move << "\n"
                    << screen << BoardDiagram(g);
            std::string problems = TableProblems(g);
            ASSERT_TRUE(problems.empty()) << "seed " << seed << " move " << move << "\n"
                                          << problems << BoardDiagram(g);
            // The plain search tries every pair, 4950 of them for 100 stones, so it runs only on
            // moves 7, 14, 21 and so on.
            if (linesRun && move % 7 == 0) {
                std::string lines = SectorLineProblems(g);
                ASSERT_TRUE(lines.empty()) << "seed " << seed << " move " << move << "\n"
                                           << lines << BoardDiagram(g);
            }
        }
    }
    // Ten games of 260 moves give at most 2600 passes. Needing more than 1500, over 150 a game on
    // average, makes the test fail if the games end too early to try the analysis on crowded
    // boards.
    EXPECT_GT(passes, 1500);
}

} // namespace
} // namespace go::test
