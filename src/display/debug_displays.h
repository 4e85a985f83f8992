// The text displays of the internal tables that the debug menu and the
// traces show.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis/analysis_state.h"
#include "board/board_state.h"
#include "movegen/movegen_state.h"

namespace go {

// Text views of the engine's tables, drawn on the screen of the Game passed in, with pauses that
// store a typed key in its LastKey.
struct Game;

void ShowCaptures(Game& g);
void ShowMeritMatrix(Game& g, CandArray candX, CandArray candY, CandArray candScore,
                     CandArray candMerit);
void ShowGroup(Game& g, const GroupTable& groups, int16_t group, const LinkTable& links,
               int16_t linkCount, const UnitTable& units, int16_t unitCount);
void ShowUnits(Game& g, const UnitTable& units, int16_t count);
// Returns at once, with no drawing or pause, unless DebugOn is set.
void ShowLinks(Game& g, const LinkTable& links, const std::string& title);
void ShowPointList(Game& g, const std::string& title, int16_t count, const PointList& list);
void ShowUnitTables(Game& g);
void PrintPosition(Game& g, const BoardMap& map, bool toLog);
void SeeLog(Game& g);
// Reads all 361 numbers into a local map first, so a missing or out-of-range value leaves UnitMap
// and BanMap as they were.
void ReadBanmap(Game& g);

} // namespace go
