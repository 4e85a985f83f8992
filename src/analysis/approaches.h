// The group analysis of the side to move: inside and border of each group,
// its enemies and vacancies, its safety, border merit, and the approaches of
// its border stones to the opponent's sector lines with the push-through
// merit.
#pragma once

#include <string>

#include "analysis/analysis_state.h"

namespace go {

struct Game;

void Analyze(Game& g);
void GroupAnalysis(Game& g, GroupRec& grp);
void OutsideFill(Game& g, int16_t n, const GroupRec& grp);
void MarkBorder(Game& g);
void FindApproaches(Game& g, const BoardMap& map);
void ScrubApproaches(Game& g);
void ShowApproaches(Game& g, const std::string& title);
void PushThru(Game& g);
void ResetApproaches(Game& g);

} // namespace go
