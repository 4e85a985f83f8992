// The analysis pass: rebuilds every table of the position and counts the
// game stage.
#pragma once

namespace go {

struct AnalysisEngine;

void GoEnvir(AnalysisEngine& g);
void GroupsStep(AnalysisEngine& g);

} // namespace go
