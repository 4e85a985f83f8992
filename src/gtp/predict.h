// "gogame --predict PATH... [--every K] [--seed S]": how often the machine's
// view of a stored game's positions holds the move the record played.  Every
// K-th position of each record is loaded and chosen exactly as
// "--explain --move N --seed S" does it, and the figures are printed per
// record and overall, with a signature line.
#pragma once

#include "records/command_line.h"

namespace go {

// Runs the prediction over the records named (or the records of the folders
// named) and prints its figures; the exit status (1 when a file was no
// record or could not be read to its end, or the output failed).
int RunPredict(const CommandLine& cl);

} // namespace go
