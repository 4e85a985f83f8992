// The engine's reset for a new game.
#include "movegen/engine.h"

namespace go {

// Sets every value a start-up lists for the engine to its start value.
void ResetEngine(Engine& e) {
    BoardState& b = e.b;
    AnalysisState& an = e.an;
    OpeningState& op = e.op;
    b.MoveListNext = 1;
    b.MoveNum = 0;
    b.BlackMoveNo = 0;
    b.WhiteMoveNo = 0;
    b.SideToMove = Black;
    b.Opponent = White;
    b.LastMove = MoveRec{};
    b.LastMove.Text = "N";
    b.LastMove.MoveNo = 0;
    b.LastMove.ColourCh = ' ';
    b.LastMove.ColCh = ' ';
    b.LastMove.Row = 0;
    b.CapByBlack = 0;
    b.CapByWhite = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            b.UnitMap(x, y) = -1;
            b.BanMap(x, y) = Empty;
        }
    an.BlackLinkCount = an.WhiteLinkCount = 0;
    an.BlackUnitCount = an.WhiteUnitCount = 0;
    b.Captures.assign(1, CaptureRec{});
    b.CapCount = 0;
    b.LoadedPosition = false;
    for (LineRec& l : an.SectorLines) l = LineRec{};
    op.JosekiLoaded = op.ShowJoseki = op.Beginning = op.Sides_done = false;
    for (CornerFlags& c : op.Corners) c = CornerFlags{};
    e.DebugOn = false;
    e.LogOn = false;
    an.HighWater = 0;
}

// Builds the engine anew in place and puts back what a session keeps.
void RenewEngine(Engine& e) {
    const MachineSettings settings = e.Settings;
    const EngineRandom random = e.Random;
    const std::shared_ptr<const JosekiLibrary> joseki = e.mv.Joseki;
    const bool josekiLoaded = e.op.JosekiLoaded;
    e = Engine(e.trace());
    e.Settings = settings;
    e.Random = random;
    e.mv.Joseki = joseki;
    e.op.JosekiLoaded = josekiLoaded;
}

} // namespace go
