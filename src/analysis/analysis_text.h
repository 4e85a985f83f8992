// The analysis tables as plain text (what "gogame --analyse" and GTP's
// gogame-analyse print), the pass run as the machine runs it before its next
// move, and a signature of the tables for the bench.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;

// The fields of one link in record order, as the link tables print them.
std::string LinkText(const LinkRec& l);
// A group table with its heading, as the analysis tables print it.
std::string GroupTableText(const char* name, const GroupTable& groups, int count);

// Runs the analysis pass as the machine would before its next move: a first
// pass gives Game_stage the value a pass on this position leaves.
void AnalysePosition(AnalysisEngine& g);
// The analysis tables as plain text, one record a line.
std::string AnalysisReport(AnalysisEngine& g);
// A hash of Game_stage and the table counts.
uint32_t AnalysisSignature(const AnalysisEngine& g, uint32_t seed);

} // namespace go
