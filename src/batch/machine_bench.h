// The machine player's bench: a fixed set of positions, a fixed seed, the
// time per machine move and a signature of the chosen points.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/command_line.h"

namespace go {

// Runs the machine move at every 10th position of the games with the joseki
// library at josekiPath, read once, and the machine's settings; 1, with no
// signature, when no position was timed.
int RunMachineBench(const std::vector<std::filesystem::path>& files, const std::string& josekiPath,
                    const MachineSettings& settings = {});
// "--bench [DIR]": a header naming the games (the shipped sample games
// without DIR) and the shipped joseki library; without DIR the analysis
// pass's timing, then the machine move's bench; the exit status.
int RunBenchMode(const CommandLine& cl);

} // namespace go
