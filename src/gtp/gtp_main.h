// "gogame --gtp [--seed N]": the machine player speaking GTP on standard
// input and output.
#pragma once

#include <cstdint>

#include "records/command_line.h"

namespace go {

// A seed that differs from run to run.
uint32_t VaryingSeed();

// Runs the GTP engine with the options of the command line; returns the exit
// status.
int GtpMain(const CommandLine& cl);

} // namespace go
