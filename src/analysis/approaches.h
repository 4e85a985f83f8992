// The group analysis of the side to move: inside and border of each group,
// its enemies and vacancies, its safety, border merit, and the approaches of
// its border stones to the opponent's sector lines with the push-through
// merit.
#pragma once

#include <string>

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;

void Analyze(AnalysisEngine& g);
void GroupAnalysis(AnalysisEngine& g, GroupRec& grp);
void OutsideFill(AnalysisEngine& g, int16_t n, const GroupRec& grp);
void MarkBorder(AnalysisEngine& g);
void FindApproaches(AnalysisEngine& g, const BoardMap& map);
void ScrubApproaches(AnalysisEngine& g);
void ShowApproaches(AnalysisEngine& g, const std::string& title);
// The columns of approach k as the approach table shows them.
std::string ApproachColumns(int k, const ApproachRec& a);
void PushThru(AnalysisEngine& g);
void ResetApproaches(AnalysisEngine& g);

} // namespace go
