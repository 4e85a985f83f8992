// The analysis pass: rebuilds units, links, sector lines, safety, regions,
// groups and edge owners from the position, and counts the game stage.
#include "analysis/goenvir.h"

#include "analysis/analysis_engine.h"
#include "analysis/approaches.h"
#include "analysis/groups.h"
#include "analysis/links.h"
#include "analysis/sector_lines.h"
#include "analysis/units.h"

namespace go {

// Rebuilds every table of the position analysis, step by step, showing the
// step being run.
void GoEnvir(AnalysisEngine& g) {
    AnalysisState& an = g.an;
    CountNeighbours(g);
    g.trace().Progress("B units ");
    BuildUnits(g, Black);
    g.trace().Progress("W units ");
    BuildUnits(g, White);
    g.trace().Progress("Links   ");
    LinksStep(g);
    // Game_stage is still the count of the previous pass here.
    if (an.Game_stage > 80) {
        g.trace().Progress("Lines   ");
        SectorLineStep(g);
    } else {
        // The lines of an older position may cross stones played since.
        for (LineRec& l : an.SectorLines) l = LineRec{};
    }
    g.trace().Progress("Safety  ");
    UnitSafety(g, an.BlackUnits, an.BlackUnitCount, an.BlackLinks, an.BlackLinkCount);
    UnitSafety(g, an.WhiteUnits, an.WhiteUnitCount, an.WhiteLinks, an.WhiteLinkCount);
    g.trace().Progress("Groups  ");
    GroupsStep(g);
    EdgeOwners(g);
    g.trace().Progress("        ");
}

// Rebuilds regions and the groups of both colours, then counts the points
// that no group claims.
void GroupsStep(AnalysisEngine& g) {
    BoardState& b = g.b;
    AnalysisState& an = g.an;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            b.GroupMap(x, y) = Empty;
            b.GroupNumMap(x, y) = 0;
        }
    ResetApproaches(g);
    FindRegions(g);
    BuildGroups(g, Black, an.BlackUnits, an.BlackUnitCount, an.BlackLinks, an.BlackLinkCount,
                an.BlackGroups, an.BlackGroupCount);
    BuildGroups(g, White, an.WhiteUnits, an.WhiteUnitCount, an.WhiteLinks, an.WhiteLinkCount,
                an.WhiteGroups, an.WhiteGroupCount);
    int stage = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (b.GroupMap(x, y) == Empty) ++stage;
    an.Game_stage = static_cast<int16_t>(stage);
    if (g.LogOn) g.trace().Log("Game stage is " + std::to_string(stage));
    if (g.DebugOn) g.trace().GameStage(stage);
}

} // namespace go
