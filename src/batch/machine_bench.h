// The machine player's bench: a fixed set of positions, a fixed seed, the
// time per machine move and a signature of the chosen points.
#pragma once

#include <string>

#include "platform/command_line.h"

namespace go {

// Runs the bench on the games of dir (the shipped sample games when empty).
int RunMachineBench(const std::string& dir);
// "--bench [DIR]": without DIR the analysis pass's timing first, then the
// machine move's bench; the exit status.
int RunBenchMode(const CommandLine& cl);

} // namespace go
