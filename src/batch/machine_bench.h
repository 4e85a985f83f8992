// The machine player's bench: a fixed set of positions, a fixed seed, the
// time per machine move and a signature of the chosen points.
#pragma once

#include <string>

namespace go {

// Runs the bench on the games of dir (the shipped sample games when empty).
int RunMachineBench(const std::string& dir);

} // namespace go
