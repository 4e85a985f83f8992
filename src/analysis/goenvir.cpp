// The analysis pass: rebuilds units, links, sector lines, safety, regions,
// groups and edge owners from the position, and counts the game stage.
#include "analysis/goenvir.h"

#include "analysis/approaches.h"
#include "analysis/groups.h"
#include "analysis/links.h"
#include "analysis/sector_lines.h"
#include "analysis/units.h"
#include "display/keys.h"
#include "records/game_log.h"
#include "shell/game.h"

namespace go {

// Rebuilds every table of the position analysis, step by step, showing the
// step being run.
void GoEnvir(Game& g) {
    AnalysisState& an = g.an;
    CountNeighbours(g);
    ShowProgress(g, "B units ");
    BuildUnits(g, Black);
    ShowProgress(g, "W units ");
    BuildUnits(g, White);
    ShowProgress(g, "Links   ");
    LinksStep(g);
    // Game_stage is still the count of the previous pass here.
    if (an.Game_stage > 80) {
        ShowProgress(g, "Lines   ");
        SectorLineStep(g);
    } else {
        // The lines of an older position may cross stones played since.
        for (LineRec& l : an.SectorLines) l = LineRec{};
    }
    ShowProgress(g, "Safety  ");
    UnitSafety(g, an.BlackUnits, an.BlackUnitCount, an.BlackLinks, an.BlackLinkCount);
    UnitSafety(g, an.WhiteUnits, an.WhiteUnitCount, an.WhiteLinks, an.WhiteLinkCount);
    ShowProgress(g, "Groups  ");
    GroupsStep(g);
    EdgeOwners(g);
    ShowProgress(g, "        ");
}

// Rebuilds regions and the groups of both colours, then counts the points
// that no group claims.
void GroupsStep(Game& g) {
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
    if (g.LogOn) LogLine(g, "Game stage is " + std::to_string(stage));
    if (g.DebugOn) {
        g.scr().GotoXY(25, 24);
        g.scr().Write("Game_stage: " + std::to_string(stage));
    }
}

} // namespace go
