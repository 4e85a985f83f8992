// "gogame --analyse FILE.GAM [--move N]": loads a stored game, runs one
// analysis pass as the machine would before its next move and prints the
// tables as plain text.  "gogame --bench": times the pass on fixed positions.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;
struct Session;

int RunAnalyse(const std::string& file, int moves);
int RunBench();

// Runs the analysis pass as the machine would before its next move: a first
// pass gives Game_stage the value a pass on this position leaves.
void AnalysePosition(Session& g);
// The analysis tables as plain text, one record a line.
std::string AnalysisReport(const AnalysisEngine& g);
// The fields of one link in record order, as the link tables print them.
std::string LinkText(const LinkRec& l);
// A group table with its heading, as the analysis tables print it.
std::string GroupTableText(const char* name, const GroupTable& groups, int count);
// A hash of Game_stage and the table counts.
uint32_t AnalysisSignature(const Session& g, uint32_t seed);

} // namespace go
