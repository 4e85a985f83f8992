// The group analysis and the approaches (being built).
#include "analysis/approaches.h"

#include "shell/game.h"

namespace go {

void Analyze(Game&) {}
void GroupAnalysis(Game&, GroupRec&) {}
void OutsideFill(Game&, int16_t, const GroupRec&) {}
void MarkBorder(Game&) {}
void FindApproaches(Game&, const BoardMap&) {}
void ScrubApproaches(Game&) {}
void ShowApproaches(Game&, const std::string&) {}
void PushThru(Game&) {}
void ResetApproaches(Game&) {}

} // namespace go
