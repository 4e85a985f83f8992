// The analysis tables as plain text (what "gogame --analyse" and GTP's
// gogame-analyse print), the pass run as the machine runs it before its next
// move, and a signature of the tables for the bench.
#pragma once

#include <cstdint>
#include <string>

namespace go {

struct AnalysisEngine;

// Runs the analysis pass as the machine would before its next move: a first
// pass gives Game_stage the value a pass on this position leaves.
void AnalysePosition(AnalysisEngine& g);
// The analysis tables as plain text, one record a line.
std::string AnalysisReport(AnalysisEngine& g);
// A hash of Game_stage and the table counts.
uint32_t AnalysisSignature(const AnalysisEngine& g, uint32_t seed);

} // namespace go
