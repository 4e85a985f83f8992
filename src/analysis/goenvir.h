// The analysis pass: rebuilds every table of the position and counts the
// game stage.
#pragma once

namespace go {

struct Game;

void GoEnvir(Game& g);
void GroupsStep(Game& g);

} // namespace go
