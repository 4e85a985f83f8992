// "gogame --analyse FILE.GAM [--move N]": loads a stored game, runs one
// analysis pass as the machine would before its next move and prints the
// tables as plain text.  "gogame --bench": times the pass on fixed positions.
#pragma once

#include <string>

namespace go {

struct Session;

int RunAnalyse(const std::string& file, int moves);
int RunBench();

} // namespace go
