// "gogame --gtp [--seed N]": the machine player speaking GTP on standard
// input and output.
#pragma once

#include <cstdint>

namespace go {

// A seed that differs from run to run.
uint32_t VaryingSeed();

// Runs the GTP engine with the options after "--gtp"; returns the exit status.
int GtpMain(int argc, char** argv);

} // namespace go
