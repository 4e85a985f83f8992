// "gogame --analyse FILE.GAM [--move N]": loads a stored game, runs one
// analysis pass as the machine would before its next move and prints the
// tables as plain text.  "gogame --bench": times the pass on fixed positions.
#pragma once

#include <filesystem>
#include <vector>

#include "records/command_line.h"

#include "analysis/analysis_state.h"

namespace go {

struct AnalysisEngine;
struct Session;

// "--analyse": the record of the command line checked, its moves played and
// the tables printed; the exit status.
int RunAnalyse(const CommandLine& cl);
// The timing of the analysis pass at every 40th move of the games (the
// shipped sample games), printed before the machine move's bench; 1, with
// no signature, when no game reaches move 40.
int RunBench(const std::vector<std::filesystem::path>& files);

} // namespace go
